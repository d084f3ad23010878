/*
 * Turns screen points into Qt mouse events. Each gesture begins with a move, which updates the
 * cursor double, then searches the window list from the front and sends its event to the window
 * found. A press leaves that window in grab_ and a release empties it, so the two belong in pairs.
 */
#include "Pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

bool hits(const QWidget* window, QPoint global) {
    // A minimised window is off the screen, where Qt still counts it as shown.
    if (!window->isVisible() || window->isMinimized() || !window->windowHandle()) {
        return false;
    }
    const QPoint at = window->mapFromGlobal(global);
    // An empty mask means that no shape was set, so the whole rectangle counts.
    return window->rect().contains(at) && (window->mask().isEmpty() || window->mask().contains(at));
}

}  // namespace

QWidget* Pointer::windowAt(QPoint global) const {
    for (QWidget* window : windows_) {
        if (hits(window, global)) {
            return window;
        }
    }
    return nullptr;
}

std::string Pointer::describe(QPoint global) const {
    const QWidget* window = windowAt(global);
    if (!window) {
        return "desktop";
    }
    const QWidget* under = window->childAt(window->mapFromGlobal(global));
    std::string text = window->objectName().toStdString() + '/';
    if (!under) {
        return text + "background";
    }
    return text + (under->objectName().isEmpty() ? under->metaObject()->className()
                                                 : under->objectName().toStdString());
}

void Pointer::send(QWidget* window, QEvent::Type type, QPoint global, Qt::MouseButton button,
                   Qt::MouseButtons held) const {
    // The grabbed window may have been hidden since the press; its events are then dropped.
    if (!window || !window->isVisible() || !window->windowHandle()) {
        return;
    }
    const QPointF at = window->mapFromGlobal(global);
    // The buttons held are those after the event: left for a press, none for a release.
    QMouseEvent event(type, at, at, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &event);
}

void Pointer::moveTo(QPoint global) {
    cursor_.at = global;
    if (grab_) {
        send(grab_, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
    } else {
        send(windowAt(global), QEvent::MouseMove, global, Qt::NoButton, Qt::NoButton);
    }
}

void Pointer::press(QPoint global) {
    moveTo(global);
    grab_ = windowAt(global);
    send(grab_, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
}

void Pointer::release(QPoint global) {
    moveTo(global);
    // The move above still goes to the grabbed window. The grab ends before the release is sent,
    // so moves made by its handlers are free again.
    QWidget* window = std::exchange(grab_, nullptr);
    send(window, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
}

void Pointer::doubleClick(QPoint global) {
    press(global);
    release(global);
    // Looked up anew, since the first click may have changed which window is here.
    grab_ = windowAt(global);
    send(grab_, QEvent::MouseButtonDblClick, global, Qt::LeftButton, Qt::LeftButton);
    release(global);
}
