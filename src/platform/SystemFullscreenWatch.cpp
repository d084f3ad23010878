/*
 * Picks the X11 watch where an EWMH connection is to be had, and otherwise, as on Windows, the one
 * that sees nothing.
 */
#include "platform/SystemFullscreenWatch.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include "platform/x11/ActiveWindowWatch.h"
#include "platform/x11/Xcb.h"
#endif

namespace platform {

std::unique_ptr<FullscreenWatch> makeSystemFullscreenWatch() {
#ifndef Q_OS_WIN
    if (xcb_ewmh_connection_t* e = x11::ewmh()) {
        return std::make_unique<x11::ActiveWindowWatch>(*e);
    }
#endif
    return std::make_unique<NoFullscreenWatch>();
}

}  // namespace platform
