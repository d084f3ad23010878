#pragma once

#include <QObject>

#include "platform/Cursor.h"
#include "platform/Screen.h"

class QScreen;

namespace platform {

// Needs the application object.
class SystemScreen : public Screen {
public:
    SystemScreen();

    QPoint origin() const override;
    int width() const override;
    int height() const override;
    QRect workArea() const override;
    QRegion desktop() const override;
    void onChange(std::function<void()> handler) const override;

private:
    void watch(QScreen* screen);
    void changed() const;

    QObject watcher_;  // the connections to the system's screens end with it
    mutable std::function<void()> handler_;
};

class SystemCursor : public Cursor {
public:
    QPoint pos() const override;
};

}  // namespace platform
