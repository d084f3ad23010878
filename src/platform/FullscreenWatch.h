#pragma once

#include <QObject>

namespace platform {

// Whether the active window is fullscreen: another program's film or game, which windows that stay on top
// would cover on some window managers.
class FullscreenWatch : public QObject {
    Q_OBJECT

public:
    virtual bool fullscreenActive() const = 0;

signals:
    // fullscreenActive() has changed.
    void changed();
};

// For systems where the program does not look: never fullscreen.
class NoFullscreenWatch final : public FullscreenWatch {
public:
    bool fullscreenActive() const override { return false; }
};

}  // namespace platform
