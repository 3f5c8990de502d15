// SPDX-License-Identifier: MIT
#include "platform/windows/WindowSystem.h"

#include <QGuiApplication>

namespace platform {

bool UnderWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool OnNobodysScreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

}  // namespace platform
