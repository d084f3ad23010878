#include "platform/LostDisplay.h"

#ifndef _WIN32
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/x11/Xcb.h"
#endif

namespace platform {

#ifndef _WIN32
namespace {

// Xlib's report of a connection it cannot use any more, in the words of Qt's own; Xlib would end the
// program with status 1 once this returned, as Qt does.
int reportLikeQt(Display*) {
    xcb_connection_t* c = x11::connection();
    std::fprintf(stderr, "The X11 connection broke (error %d). Did the X11 server die?\n",
                 c ? xcb_connection_has_error(c) : XCB_CONN_ERROR);
    std::exit(1);
}

}  // namespace
#endif

void endInOneLineWhenTheDisplayGoes() {
#ifndef _WIN32
    XSetIOErrorHandler(&reportLikeQt);
    // A write to a connection the server has just closed would end the program by SIGPIPE, silently and with
    // another status, before the toolkit finds the connection broken.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

}  // namespace platform
