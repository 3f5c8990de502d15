#include "platform/ProgramFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform {
namespace {

// Liberation Sans shares Arial's metrics and so fits every label of the
// design; the system's usual answer for "MS Sans Serif" (DejaVu Sans on many
// Linux desktops) is wider and does not.
constexpr const char* StandIns[] = {"Liberation Sans", "Tahoma", "Arial"};

}  // namespace

QString ProgramFontFace()
{
    // The installed families only: QFontDatabase::hasFamily would also ask
    // fontconfig to resolve aliases, which costs start-up time and answers
    // yes for faces that are only substitutes.
    const QStringList installed = QFontDatabase::families();
    const auto has = [&installed](const char* face) {
        return installed.contains(QLatin1String(face), Qt::CaseInsensitive);
    };
    if (has(DesignFontFace))
        return DesignFontFace;
    for (const char* face : StandIns) {
        if (has(face))
            return face;
    }
    return DesignFontFace;
}

void UseProgramFontFace()
{
    const QString face = ProgramFontFace();
    if (face != DesignFontFace)
        QFont::insertSubstitution(DesignFontFace, face);
}

}  // namespace platform
