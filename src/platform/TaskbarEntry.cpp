#include "platform/TaskbarEntry.h"

#include <QApplication>
#include <QMetaObject>
#include <QTimer>
#include <utility>

#include "platform/Iconify.h"
#include "platform/Workspaces.h"

namespace platform {
namespace {

// How long a window manager may take to iconify the main window before it counts as one that cannot.
constexpr int kIconifyGraceMs = 3000;

}  // namespace

TaskbarEntry::TaskbarEntry() = default;

TaskbarEntry::~TaskbarEntry() {
    qApp->removeEventFilter(this);
}

void TaskbarEntry::setWindow(QWidget* window) {
    if (window_) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    window_->installEventFilter(this);
}

// Neither the entry's own window nor a box that waits for its answer: hidden, it would give up waiting.
bool TaskbarEntry::stands(const QWidget* window) const {
    return window != window_ && window->isWindow() && !window->isModal();
}

void TaskbarEntry::minimize() {
    if (!minimized_) {
        minimized_ = true;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (stands(window) && window->isVisible()) {
                takeOffScreen(window);
            }
        }
        // A window that a timer shows meanwhile must not come up on its own either.
        qApp->installEventFilter(this);
    }
    if (window_ && window_->isVisible() && !window_->isMinimized()) {
        // Not showMinimized(): a show of a minimised window of the program's brings it back.
        window_->setWindowState(window_->windowState() | Qt::WindowMinimized);
        QTimer::singleShot(kIconifyGraceMs, this, &TaskbarEntry::withdrawIfStillShown);
    }
}

void TaskbarEntry::withdrawIfStillShown() {
    if (minimized_ && window_ && window_->isVisible() && !iconified(window_)) {
        takeOffScreen(window_);
    }
}

// Checked when it runs: a minimise may have come between the news and now.
void TaskbarEntry::comeBackWithWindow() {
    if (window_ && window_->isVisible() && !window_->isMinimized()) {
        restore();
    }
}

void TaskbarEntry::takeOffScreen(QWidget* window) {
    // A window may come here again after another show; one record is enough.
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
    // The main window comes back from its icon. Some window managers keep an iconified window mapped, so
    // that only a request to activate it brings it back.
    if (window_ && window_->isVisible() && window_->isMinimized()) {
        window_->showNormal();
        window_->activateWindow();
    }
    // A window that the window manager has minimised meanwhile comes back too, but not one on another
    // workspace, which would be taken there.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isWindow() && window->isVisible() && window->isMinimized() &&
            onCurrentWorkspace(window)) {
            window->showNormal();
        }
    }
}

bool TaskbarEntry::eventFilter(QObject* watched, QEvent* event) {
    // Back from its icon: the others come back with it.
    if (watched == window_ && event->type() == QEvent::WindowStateChange && minimized_) {
        QMetaObject::invokeMethod(this, &TaskbarEntry::comeBackWithWindow, Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::Show && watched->isWidgetType() && minimized_) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isModal() && window->isWindow()) {
            // A box waits for its answer: the program comes back for it, before the box is mapped, so that
            // the box lies in front.
            restore();
        } else if (stands(window)) {
            // Hiding inside the show itself would leave Qt's state and the screen apart.
            QMetaObject::invokeMethod(
                window, [this, window] { takeOffScreen(window); }, Qt::QueuedConnection);
        }
    }
    return false;
}

}  // namespace platform
