#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <functional>

#include "platform/Cursor.h"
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
// a test draws one.
class FakeWindowFrames : public platform::WindowFrames {
public:
    std::optional<QMargins> frameOf(const QWidget&) const override { return frame; }
    QPoint clientOrigin(const QWidget& window) const override { return window.geometry().topLeft(); }
    QMargins frame;
};
