// SPDX-License-Identifier: MIT
// The program's font face. The windows are designed in "MS Sans Serif";
// where the system lacks a usable face of that name, a stand-in with narrow
// enough metrics takes its place, so that no text overruns the room its
// window gives it (FormDesign applies it to every font of a design).
#pragma once

#include <QString>

namespace platform {

inline constexpr char DesignFontFace[] = "MS Sans Serif";

// The face that text designed in "MS Sans Serif" is set in on this system:
// that face itself where an outline version is installed (the bitmap one
// has none of the sizes the windows use), else the first installed
// stand-in. Looked up once; needs the application object.
const QString& ProgramFontFace();

// From now on a font asking for the design's face gets ProgramFontFace from
// Qt: some controls measure their text in the design's face as soon as their
// design gives them a font, before FormDesign puts the program's face in its
// place (a text box lays out its text at once), and the system would
// otherwise load its own answer for that face just for them, a face nothing
// shows.
void SubstituteProgramFontFace();

}  // namespace platform
