#pragma once

#include <QColor>
#include <optional>

class QWidget;

namespace platform {

// Windows keys a colour out of a layered window itself: the key's pixels are neither drawn nor hit by the
// mouse, while the frame and the caption bar stay whole and the window can still be dragged by it. Cut to
// shape instead, a framed window would lose its frame with the key's pixels. Elsewhere every window is cut
// to shape: the window managers of X11 draw the frames outside the window.
#ifdef Q_OS_WIN
constexpr bool kSystemKeysFramedWindows = true;
#else
constexpr bool kSystemKeysFramedWindows = false;
#endif

// The key of a created window, or none, with its whole-window opacity 0..255 (which shares the system's
// call); to be given again after every change of the opacity, as the toolkit sets that alone.
void applySystemColourKey(QWidget& window, std::optional<QColor> key, int opacity);

}  // namespace platform
