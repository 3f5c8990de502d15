// SPDX-License-Identifier: MIT
// What a screen reader hears of the program's windows, beyond what Qt's own
// accessibility gives its widgets:
// - a drawing surface with a table ruling (FormCanvas::setTableRuling) is
//   a table of its captions, and labels that continue another on screen
//   are read as one with it (AccessibleCanvas);
// - the tabs of a tab bar say which one is selected (AccessibleTabs);
// - a label whose design gives it "captionedBy" (the name of the caption
//   beside it) is named by what it shows and labelled by that caption
//   (AccessibleCaptions);
// - the page of a tab control is a panel named by its tab, which a screen
//   reader says as the focus enters it;
// - a stretched picture is an image, a bevelled panel a panel named by its
//   window's caption.
// Interfaces are made when Qt asks for them: when a screen reader reads a
// control, and, in Qt 6.4, whenever a label's text is set, screen reader
// or not.
#pragma once

class QWidget;

namespace platform {

// Once, after the application object is made.
void InstallAccessibleInterfaces();

// Gives every control of `form` that takes the focus or holds text and has
// no accessible name yet the name a screen reader should say: the open list
// of a drop-down list the list's own name (its field is read as part of it), a scroll bar
// the name of what it scrolls, any other its window's caption. Run after
// the labels have named their buddies. A band list's open list not built
// yet is named as it is built.
void NameUnnamedControls(QWidget* form);

}  // namespace platform
