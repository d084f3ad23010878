#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

// The application's one task-bar entry. The program's windows are tool windows that have none of their
// own, so this small normal window stands for them all: it always lies iconified, carrying the
// application's title and icon. Minimising hides every other top-level window; restoring or activating
// the entry shows again those that were shown, and the entry goes back to its iconified state. A modal box
// waits for its answer on the screen: one shown while minimised restores the program, one shown before
// stays.
class TaskbarEntry : public QWidget {
    Q_OBJECT

public:
    TaskbarEntry();
    ~TaskbarEntry() override;

    void minimize();
    void restore();
    bool minimized() const { return minimized_; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeOffScreen(QWidget* window);

    bool minimized_ = false;
    QList<QPointer<QWidget>> hidden_;
};

}  // namespace platform
