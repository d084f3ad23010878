#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <vector>

#include "Picture.h"

namespace artgen {

// Where a keyed picture must show its see-through colour.
enum class KeyedEdge {
    Ring,        // the whole outer ring of pixels, so nothing is cut off at the window's edge
    BottomLeft,  // the bottom-left pixel, from which a glyph button takes its see-through colour
};

// Checks a 24-bit picture on a see-through key colour: its size and format, the key where the edge rule
// wants it, and no pixel that could be the key or a blend between the key and a neighbour (a fringe).
void checkKeyed(const Picture& picture, const QSize& size, const QColor& key, KeyedEdge edge,
                Problems& problems);

// Checks a 24-bit picture that is drawn whole, without a see-through colour.
void checkPlain(const Picture& picture, const QSize& size, Problems& problems);

// Checks that a clip's pictures all differ from each other clearly enough for its motion to read.
void checkDistinct(const QString& clip, const std::vector<const Picture*>& steps, Problems& problems);

}  // namespace artgen
