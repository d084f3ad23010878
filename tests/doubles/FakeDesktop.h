#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/Cursor.h"
#include "platform/Screen.h"

class FakeScreen : public platform::Screen {
public:
    int width() const override { return size.width(); }
    int height() const override { return size.height(); }
    QRect workArea() const override { return work.isNull() ? QRect(QPoint(), size) : work; }

    QSize size{1024, 768};
    QRect work;  // null: the whole screen
};

class FakeCursor : public platform::Cursor {
public:
    QPoint pos() const override { return at; }
    QPoint at;
};
