/*
 * Measures the primary screen, the whole desktop and the cursor, with the primary screen's top
 * left corner as 0,0 for all but origin(). Qt is asked afresh at each call, so no geometry is
 * stored. The connected screen signals all end in changed(), which calls the one handler set.
 */
#include "platform/SystemScreen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

QRect primaryGeometry(bool available) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, callers still get a size that is not empty.
    if (!screen) {
        return {0, 0, 1024, 768};
    }
    return available ? screen->availableGeometry() : screen->geometry();
}

}  // namespace

SystemScreen::SystemScreen() {
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &watcher_, [this](QScreen* screen) {
        watch(screen);
        changed();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &watcher_, [this] { changed(); });
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, &watcher_, [this] { changed(); });
}

void SystemScreen::watch(QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, &watcher_, [this] { changed(); });
}

void SystemScreen::changed() const {
    if (handler_) {
        handler_();
    }
}

// A later handler replaces the earlier one; an empty one ends the calls.
void SystemScreen::onChange(std::function<void()> handler) const {
    handler_ = std::move(handler);
}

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

// With the primary screen at 1920,0, a screen at 0,0 lies at -1920,0 here.
QRegion SystemScreen::desktop() const {
    QRegion all;
    for (const QScreen* screen : QGuiApplication::screens()) {
        all += screen->geometry();
    }
    return all.translated(-origin());
}

QPoint SystemCursor::pos() const {
    return QCursor::pos() - primaryGeometry(false).topLeft();
}

}  // namespace platform
