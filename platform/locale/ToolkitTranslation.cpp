// SPDX-License-Identifier: MIT
#include "platform/locale/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool UseToolkitLanguage(QCoreApplication* app, const QLocale& language)
{
    // "qtbase" holds the texts of the widgets themselves; Qt's other
    // catalogues are for modules the program does not use.
    auto* translator = new QTranslator(app);
    if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace platform
