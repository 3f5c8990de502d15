# SPDX-License-Identifier: MIT
# The private X session of with-x-session.sh, for any folder whose tests run
# in one: include() this, then run a test's command through
# ${TELWIK_X_SESSION} when it is set. It is unset, with a note saying so,
# where a tool the session needs is missing.
find_program(TELWIK_XVFB Xvfb)
find_program(TELWIK_OPENBOX openbox)
find_program(TELWIK_XPROP xprop)
find_program(TELWIK_DBUS_RUN_SESSION dbus-run-session)
if(TELWIK_XVFB AND TELWIK_OPENBOX AND TELWIK_XPROP AND TELWIK_DBUS_RUN_SESSION)
    set(TELWIK_X_SESSION ${CMAKE_CURRENT_LIST_DIR}/with-x-session.sh)
else()
    unset(TELWIK_X_SESSION)
    message(STATUS "Xvfb, openbox, xprop or dbus-run-session missing: no tests in a private X session"
                   " from ${CMAKE_CURRENT_SOURCE_DIR}")
endif()
