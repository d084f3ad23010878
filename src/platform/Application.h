#pragma once

#include <QString>

namespace platform {

// The application as a whole: its title (the text of its task-bar entry) and where its executable lives.
class Application {
public:
    virtual ~Application() = default;
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    // The directory that holds the running executable, without a trailing separator.
    virtual QString exeDir() const = 0;
    // The full path of the running executable.
    virtual QString exePath() const = 0;
};

}  // namespace platform
