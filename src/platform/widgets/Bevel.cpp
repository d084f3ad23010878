/*
 * Draws a sunken one-pixel panel edge; the null brush leaves the interior unpainted.
 */
#include "platform/widgets/Bevel.h"

#include <qdrawutil.h>
#include <QPainter>

namespace platform {

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, 1, nullptr);
}

}  // namespace platform
