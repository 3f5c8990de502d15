// The program's font face. The windows are designed in "MS Sans Serif";
// where the system lacks that face, a stand-in with narrow enough metrics
// takes its place, so that no text overruns the room its window gives it.
#pragma once

#include <QString>

namespace platform {

inline constexpr char DesignFontFace[] = "MS Sans Serif";

// The face that text in "MS Sans Serif" is set in on this system: the face
// itself where it is installed, else the first installed stand-in.
QString ProgramFontFace();

// Makes Qt use ProgramFontFace() wherever a widget asks for "MS Sans Serif".
// Needs the application object.
void UseProgramFontFace();

}  // namespace platform
