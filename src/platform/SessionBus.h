#pragma once

namespace platform {

// Qt's accessibility asks the desktop session's bus where the accessibility bus is. Where the environment
// names no session bus and the user's runtime folder holds none, libdbus would start one for the display
// (dbus-launch --autolaunch) that stays after the pet has ended; the pet is told that there is none
// instead. A session bus that is there is used as before. Call before the application object exists.
void startNoSessionBus();

}  // namespace platform
