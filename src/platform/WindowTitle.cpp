/*
 * Replaces a window's _NET_WM_NAME directly on X11, and returns false when the title has to go
 * through Qt instead.
 */
#include "platform/WindowTitle.h"

#include <QString>
#include <QWidget>

#ifdef Q_OS_WIN
namespace platform {

bool retitleShownWindow(QWidget&, const QString&) {
    return false;
}

}  // namespace platform
#else
#include "platform/x11/Xcb.h"

namespace platform {

bool retitleShownWindow(QWidget& window, const QString& title) {
    xcb_ewmh_connection_t* e = x11::ewmh();
    if (!e || !window.testAttribute(Qt::WA_WState_Created) || window.windowTitle().isEmpty()) {
        return false;
    }
    const QByteArray utf8 = title.toUtf8();
    // The length counts UTF-8 bytes without a terminating zero: "Жук" is 3 characters but 6 bytes.
    xcb_ewmh_set_wm_name(e, x11::windowOf(&window), static_cast<std::uint32_t>(utf8.size()),
                         utf8.constData());
    xcb_flush(e->connection);
    return true;
}

}  // namespace platform
#endif
