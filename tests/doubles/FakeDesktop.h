#pragma once

#include <QCoreApplication>
#include <QMargins>
#include <QMoveEvent>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <functional>

#include <initializer_list>
#include <optional>

#include "platform/Cursor.h"
#include "platform/FullscreenWatch.h"
#include "platform/Screen.h"
#include "platform/WindowFrames.h"

class FakeScreen : public platform::Screen {
public:
    QPoint origin() const override { return topLeft; }
    int width() const override { return size.width(); }
    int height() const override { return size.height(); }
    QRect workArea() const override { return work.isNull() ? QRect(QPoint(), size) : work; }
    QRegion desktop() const override { return QRegion(QRect(QPoint(), size)) + others; }
    void onChange(std::function<void()> handler) const override { changed = std::move(handler); }

    // The primary monitor takes a new size, and the program hears of it.
    void resize(QSize to) {
        size = to;
        if (changed) {
            changed();
        }
    }

    QPoint topLeft;
    QSize size{1024, 768};
    QRect work;      // from the monitor's top-left corner; null: the whole monitor
    QRegion others;  // the other monitors, from the primary one's top-left corner
    mutable std::function<void()> changed;
};

class FakeCursor : public platform::Cursor {
public:
    QPoint pos() const override { return at; }
    QPoint at;
};

// Every framed window gets the same frame, known from the start; none, as on the offscreen platform, unless
// a test draws one. A test may leave it unknown (nullopt) and tell it later, as a window manager does once a
// window is on the screen.
class FakeWindowFrames : public platform::WindowFrames {
public:
    std::optional<QMargins> frameOf(const QWidget& window) const override {
        return knownOnceShown && !window.isVisible() ? std::nullopt : frame;
    }
    std::optional<QPoint> clientOrigin(const QWidget& window) const override {
        if (framing || !frameOf(window)) {
            return std::nullopt;
        }
        return reportedOrigin.value_or(window.geometry().topLeft());
    }
    bool tellsNewFrame(const QByteArray&, const void*) const override { return false; }
    // The frame becomes known, and the windows hear of it in this order, as from the window manager: by a
    // configure event.
    void tell(const QMargins& drawn, std::initializer_list<QWidget*> windows) {
        frame = drawn;
        for (QWidget* window : windows) {
            QMoveEvent told(window->pos(), window->pos());
            QCoreApplication::sendEvent(window, &told);
        }
    }
    std::optional<QMargins> frame = QMargins();
    // As on Windows: the frame is known once the window is on the screen, and no event tells it.
    bool knownOnceShown = false;
    // Where the window system says a client is, when a test has it lag behind the program's last request.
    std::optional<QPoint> reportedOrigin;
    // The window manager has told the frame but not yet put the window in it.
    bool framing = false;
};

// Another program's window goes fullscreen and back as a test says.
class FakeFullscreenWatch : public platform::FullscreenWatch {
public:
    bool fullscreenActive() const override { return active; }
    void set(bool on) {
        active = on;
        emit changed();
    }
    bool active = false;
};
