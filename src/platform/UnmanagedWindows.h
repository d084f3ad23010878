#pragma once

#include <Qt>

namespace platform {

// Some window managers put every window they manage where they like and ignore its own moves: sway, through
// XWayland, centres each floating window. A frameless window that moves itself goes unmanaged there,
// drawn above the others, which is how it is meant to be seen anyway; elsewhere nothing changes.
Qt::WindowFlags unmanagedFlags();

}  // namespace platform
