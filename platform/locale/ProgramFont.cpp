// SPDX-License-Identifier: MIT
#include "platform/locale/ProgramFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform {
namespace {

// Microsoft Sans Serif is the outline successor with the same metrics.
// Liberation Sans shares Arial's metrics and fits every label of the design;
// the system's usual answer for "MS Sans Serif" (DejaVu Sans on many Linux
// desktops) is wider and does not.
constexpr const char* StandIns[] = {"Microsoft Sans Serif", "Liberation Sans", "Tahoma", "Arial"};

QString FindProgramFontFace()
{
    // The installed families only: QFontDatabase::hasFamily would also ask
    // fontconfig to resolve aliases, which costs start-up time and answers
    // yes for faces that are only substitutes.
    const QStringList installed = QFontDatabase::families();
    const auto usable = [&installed](const char* face) {
        return installed.contains(QLatin1String(face), Qt::CaseInsensitive) &&
               QFontDatabase::isSmoothlyScalable(QLatin1String(face));
    };
    if (usable(DesignFontFace))
        return DesignFontFace;
    for (const char* face : StandIns) {
        if (usable(face))
            return face;
    }
    return DesignFontFace;  // let the system choose
}

}  // namespace

const QString& ProgramFontFace()
{
    static const QString face = FindProgramFontFace();
    return face;
}

void SubstituteProgramFontFace()
{
    if (ProgramFontFace() != QLatin1String(DesignFontFace))
        QFont::insertSubstitution(QLatin1String(DesignFontFace), ProgramFontFace());
}

}  // namespace platform
