// SPDX-License-Identifier: MIT
#include "platform/startup/SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The user bus as libdbus looks for it: a socket named "bus" in the runtime
// directory, owned by the user.
bool UserBusExists()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat status {};
    const QByteArray socket = runtime + "/bus";
    return stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == getuid();
}

}  // namespace

void DoNotStartSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || UserBusExists())
        return;
    // An address of no transport: libdbus answers that the bus cannot be
    // reached, where with no address at all it would launch one, and Qt goes
    // on without the bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace platform
