#pragma once

#include <QColor>
#include <QImage>

namespace artgen {

// A 24-bit picture for a window or control with a see-through colour. A pixel at least half covered
// keeps its own colour in full, never mixed with the key; every other pixel becomes exactly the key.
// So no edge is tinted towards the key colour, which would show as a fringe on the desktop.
QImage keyed(const QImage& reduced, const QColor& key);

// The same picture in light greys, for a control that is disabled; alpha is kept.
QImage greyed(const QImage& reduced);

}  // namespace artgen
