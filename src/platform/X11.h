#pragma once

#include <xcb/xcb.h>

namespace platform::x11 {

// The toolkit's own connection to the X server; null where the program does not run on X11.
xcb_connection_t* connection();

// The atom of that name, made if need be; XCB_ATOM_NONE without a connection or an answer.
xcb_atom_t atom(xcb_connection_t* c, const char* name);

}  // namespace platform::x11
