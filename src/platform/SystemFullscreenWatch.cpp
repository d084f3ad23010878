#include "platform/SystemFullscreenWatch.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include "platform/x11/ActiveWindowWatch.h"
#include "platform/x11/Xcb.h"
#endif

namespace platform {

std::unique_ptr<FullscreenWatch> makeSystemFullscreenWatch() {
#ifndef Q_OS_WIN
    if (xcb_connection_t* c = x11::connection()) {
        return std::make_unique<x11::ActiveWindowWatch>(c);
    }
#endif
    return std::make_unique<NoFullscreenWatch>();
}

}  // namespace platform
