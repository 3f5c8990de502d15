// SPDX-License-Identifier: MIT
// Start-up of the program, shared by its entry and the window tests.
#pragma once

class QApplication;

// What the program sets up for the whole application once the application
// object stands, listed one line each: the task-bar title, the icon, the
// decimal separator, the toolkit's texts in Polish, the font face, what a
// screen reader hears, Qt's painting threads and the style.
void InitialiseProgram(QApplication& app);

// Creates every window once, in the program's order; the first is the main
// window. DestroyForms frees them in reverse order, and has the window
// system's answers to that before it returns.
void CreateForms();
void DestroyForms();

// Builds the controls of every window not yet shown, as its first showing
// would: for the tests, which look into windows before they open.
void BuildForms();

// Builds the hidden windows' controls ahead, while the user is about to open
// one (a menu open, the pointer over the OK button), one window a pass of
// the event loop, so that their first openings cost no more than later ones.
void BuildFormsAhead();
