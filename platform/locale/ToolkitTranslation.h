// SPDX-License-Identifier: MIT
// The toolkit's own texts (the edit fields' context menus, the scroll bars'
// menus, standard buttons and dialogs) in the program's language rather
// than in the user's locale, which may well be English or C.
#pragma once

class QCoreApplication;
class QLocale;

namespace platform {

// Installs Qt's translation into `language` on `app`, from the directory
// where Qt keeps its translations. Returns false, and the toolkit speaks
// English, when that translation is not installed.
bool UseToolkitLanguage(QCoreApplication* app, const QLocale& language);

}  // namespace platform
