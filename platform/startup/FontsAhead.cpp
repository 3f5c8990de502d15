// SPDX-License-Identifier: MIT
#include "platform/startup/FontsAhead.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <system_error>

namespace platform {

FontsAhead::FontsAhead()
{
    // fontconfig reads the environment as it loads, and the C library does
    // not guard reading it against changing it. Qt's X11 connection takes
    // DESKTOP_STARTUP_ID out of the environment as the application object is
    // made: where a desktop started the program with it, the configuration
    // is read when the first font is used, as without this.
    if (std::getenv("DESKTOP_STARTUP_ID"))
        return;
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: read when the first font is used, as ever.
    }
}

FontsAhead::~FontsAhead()
{
    ready();
}

void FontsAhead::ready()
{
    if (reader_.joinable())
        reader_.join();
}

}  // namespace platform
