#include "platform/ProgramFont.h"

#include <QFont>
#include <QFontDatabase>

namespace platform {
namespace {

// Liberation Sans shares Arial's metrics and so fits every label of the
// design; the system's usual answer for "MS Sans Serif" (DejaVu Sans on many
// Linux desktops) is wider and does not.
constexpr const char* StandIns[] = {"Liberation Sans", "Tahoma", "Arial"};

}  // namespace

QString ProgramFontFace()
{
    if (QFontDatabase::hasFamily(DesignFontFace))
        return DesignFontFace;
    for (const char* face : StandIns) {
        if (QFontDatabase::hasFamily(face))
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
