/*
 * Chooses the lock class at compile time, MutexLock on Windows and SelectionLock elsewhere; the
 * caller owns the result.
 */
#include "platform/SessionLock.h"

#ifdef _WIN32
#include "platform/lock/MutexLock.h"
#else
#include "platform/lock/SelectionLock.h"
#endif

namespace platform {

std::unique_ptr<SessionLock> makeSessionLock() {
#ifdef _WIN32
    return std::make_unique<MutexLock>();
#else
    return std::make_unique<SelectionLock>();
#endif
}

}  // namespace platform
