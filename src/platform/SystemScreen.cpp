#include "platform/SystemScreen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

QRect primaryGeometry(bool available) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return {0, 0, 1024, 768};
    }
    return available ? screen->availableGeometry() : screen->geometry();
}

}  // namespace

QPoint SystemScreen::origin() const {
    return primaryGeometry(false).topLeft();
}
int SystemScreen::width() const {
    return primaryGeometry(false).width();
}
int SystemScreen::height() const {
    return primaryGeometry(false).height();
}
QRect SystemScreen::workArea() const {
    return primaryGeometry(true).translated(-origin());
}

QPoint SystemCursor::pos() const {
    return QCursor::pos() - primaryGeometry(false).topLeft();
}

}  // namespace platform
