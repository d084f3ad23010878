/*
 * Sets a window's colour key and opacity together through the Windows layered-window call; on
 * other systems it does nothing.
 */
#include "platform/SystemColourKey.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>

namespace platform {

void applySystemColourKey(QWidget& window, std::optional<QColor> key, int opacity) {
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    const auto alpha = static_cast<BYTE>(opacity);
    if (!key) {
        // Layered by the toolkit for its opacity, or by the key just taken away.
        if (style & WS_EX_LAYERED) {
            SetLayeredWindowAttributes(handle, 0, alpha, LWA_ALPHA);
        }
        return;
    }
    // The attributes can be set only on a layered window, so the style is added first, keeping the
    // other bits.
    if (!(style & WS_EX_LAYERED)) {
        SetWindowLongPtrW(handle, GWL_EXSTYLE, style | WS_EX_LAYERED);
    }
    // Both flags are given, as without LWA_ALPHA the opacity would be ignored.
    SetLayeredWindowAttributes(handle, RGB(key->red(), key->green(), key->blue()), alpha,
                               LWA_COLORKEY | LWA_ALPHA);
}

}  // namespace platform
#else
namespace platform {

void applySystemColourKey(QWidget&, std::optional<QColor>, int) {}

}  // namespace platform
#endif
