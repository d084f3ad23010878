#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

// The application's one task-bar entry is its main window's own: the other windows are tool windows that
// have none. Minimising iconifies the main window, which keeps its entry, and withdraws the others; when
// the main window comes back from its icon (the task bar, a window list, the system), the others that were
// shown come back with it. Nothing is left iconified for a window manager to treat its own way, and a
// window manager that cannot iconify at all gets the main window withdrawn too, so that "_" still clears
// the screen: a restore (a second start) brings everything back. A modal box waits for its answer on the
// screen: one shown while minimised restores the program, one shown before stays.
class TaskbarEntry : public QObject {
    Q_OBJECT

public:
    TaskbarEntry();
    ~TaskbarEntry() override;

    // The window that carries the entry; the others are the ones it stands for.
    void setWindow(QWidget* window);
    void minimize();
    void restore();
    bool minimized() const { return minimized_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeOffScreen(QWidget* window);
    void withdrawIfStillShown();
    void comeBackWithWindow();
    bool stands(const QWidget* window) const;

    QPointer<QWidget> window_;
    bool minimized_ = false;
    QList<QPointer<QWidget>> hidden_;
};

}  // namespace platform
