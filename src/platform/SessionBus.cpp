#include "platform/SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

#ifndef _WIN32
namespace {

// Where libdbus looks when the environment names no bus: a socket of the user's own in the runtime folder.
bool runtimeFolderHoldsABus() {
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    return !folder.isEmpty() && stat((folder + "/bus").constData(), &status) == 0 &&
           S_ISSOCK(status.st_mode) && status.st_uid == getuid();
}

}  // namespace
#endif

void startNoSessionBus() {
#ifndef _WIN32
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !runtimeFolderHoldsABus()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
#endif
}

}  // namespace platform
