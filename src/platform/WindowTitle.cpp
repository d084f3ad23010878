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
    xcb_connection_t* c = x11::connection();
    if (!c || !window.testAttribute(Qt::WA_WState_Created) || window.windowTitle().isEmpty()) {
        return false;
    }
    // Asked once: each would be a round trip to the X server.
    static const xcb_atom_t name = x11::atom(c, "_NET_WM_NAME");
    static const xcb_atom_t utf8String = x11::atom(c, "UTF8_STRING");
    const QByteArray utf8 = title.toUtf8();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, x11::windowOf(&window), name, utf8String, 8,
                        static_cast<std::uint32_t>(utf8.size()), utf8.constData());
    xcb_flush(c);
    return true;
}

}  // namespace platform
#endif
