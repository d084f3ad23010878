#pragma once

#include <stdexcept>

namespace platform {

// Starting the program together with the system. Each call writes its setting anew; nothing is read back,
// and switching off overwrites the setting rather than removing it.
class Autostart {
public:
    virtual ~Autostart() = default;
    // From now on the system starts the running executable.
    virtual void enable() = 0;
    // From now on the system starts nothing of the program's.
    virtual void disable() = 0;
};

// A setting that could not be written: the place for it could not be made or opened, or the setting
// itself could not be written. Its text is what the default error report shows, before the full stop.
class AutostartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
inline constexpr const char* kCannotCreatePlace = "Failed to create key Run";
inline constexpr const char* kCannotWriteSetting = "Failed to set data for 'frund.exe'";

}  // namespace platform
