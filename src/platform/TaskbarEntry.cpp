#include "platform/TaskbarEntry.h"

#include <QApplication>
#include <QMetaObject>
#include <utility>

namespace platform {

TaskbarEntry::TaskbarEntry() {
    setObjectName(QStringLiteral("TaskbarEntry"));
    resize(1, 1);
    showMinimized();
}

TaskbarEntry::~TaskbarEntry() {
    qApp->removeEventFilter(this);
}

void TaskbarEntry::minimize() {
    if (!minimized_) {
        minimized_ = true;
        // A box that waits for its answer stays: hidden, it would give up waiting.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != this && window->isWindow() && window->isVisible() && !window->isModal()) {
                takeOffScreen(window);
            }
        }
        // A window that a timer shows meanwhile must not come up on its own either.
        qApp->installEventFilter(this);
    }
    if (!isMinimized()) {
        showMinimized();
    }
}

void TaskbarEntry::takeOffScreen(QWidget* window) {
    if (!hidden_.contains(window)) {
        hidden_.append(window);
    }
    window->hide();
}

void TaskbarEntry::restore() {
    if (minimized_) {
        minimized_ = false;
        qApp->removeEventFilter(this);
        for (const QPointer<QWidget>& window : std::exchange(hidden_, {})) {
            if (window) {
                window->show();
            }
        }
    }
    // A window that the window manager has minimised meanwhile is shown again too: the program's windows
    // come back normal from a show.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) {
            window->show();
        }
    }
    // The entry itself never stays on the screen.
    QMetaObject::invokeMethod(this, &QWidget::showMinimized, Qt::QueuedConnection);
}

void TaskbarEntry::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    const bool restored =
        event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized);
    const bool activated = event->type() == QEvent::ActivationChange && isActiveWindow();
    if (restored || activated) {
        restore();
    }
}

bool TaskbarEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window == this || !window->isWindow()) {
            return false;
        }
        if (window->isModal()) {
            // A box waits for its answer: the program comes back for it, before the box is mapped, so that
            // the box lies in front.
            restore();
        } else {
            // Hiding inside the show itself would leave Qt's state and the screen apart.
            QMetaObject::invokeMethod(
                window, [this, window] { takeOffScreen(window); }, Qt::QueuedConnection);
        }
    }
    return false;
}

}  // namespace platform
