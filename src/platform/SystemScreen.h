#pragma once

#include "platform/Cursor.h"
#include "platform/Screen.h"

namespace platform {

class SystemScreen : public Screen {
public:
    QPoint origin() const override;
    int width() const override;
    int height() const override;
    QRect workArea() const override;
};

class SystemCursor : public Cursor {
public:
    QPoint pos() const override;
};

}  // namespace platform
