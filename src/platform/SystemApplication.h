/*
 * Holds the program's title and executable path, and passes the main window, minimising and
 * restoring on to the task-bar entry it owns.
 */
#pragma once

#include <memory>

#include "platform/Application.h"

namespace platform {

class TaskbarEntry;

// Needs a QApplication: the task-bar entry watches the windows.
class SystemApplication : public Application {
public:
    SystemApplication();
    // Defined in the source file, because unique_ptr needs the complete TaskbarEntry to delete it.
    ~SystemApplication() override;

    QString title() const override { return title_; }
    void setTitle(const QString& title) override;
    QString exeDir() const override;
    QString exePath() const override;
    void setMainWindow(QWidget* window) override;
    void minimize() override;
    void restore() override;
    bool minimized() const;

private:
    QString title_;
    QString exePath_;
    std::unique_ptr<TaskbarEntry> entry_;
};

}  // namespace platform
