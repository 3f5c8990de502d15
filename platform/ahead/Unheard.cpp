// SPDX-License-Identifier: MIT
#include "platform/ahead/Unheard.h"

namespace platform {
namespace {

void Drop(QAccessibleEvent*) {}

}  // namespace

// Qt hands every event to the installed handler instead of the platform's
// screen-reader bridge; an Unheard within another leaves Drop installed.
Unheard::Unheard() : heard_(QAccessible::installUpdateHandler(Drop)) {}

Unheard::~Unheard()
{
    QAccessible::installUpdateHandler(heard_);
}

}  // namespace platform
