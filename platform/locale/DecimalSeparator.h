// SPDX-License-Identifier: MIT
// The decimal separator of the user's regional settings, handed to the
// colour-code model with every number it formats.
#pragma once

#include <string>

class QCoreApplication;

namespace platform {

// Reads the separator afresh: the first character of the decimal symbol of
// the user's numeric locale (LC_ALL, else LC_NUMERIC, else LANG, as the C
// library orders them), "." when none can be read.
std::string ReadDecimalSeparator();

// The separator as last read, UTF-8; "." before anything was read.
const std::string& DecimalSeparator();

// Reads the separator now and again whenever `app` or one of its windows
// receives a locale change; texts shown before keep their separator.
void FollowDecimalSeparator(QCoreApplication* app);

}  // namespace platform
