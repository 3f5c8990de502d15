// SPDX-License-Identifier: MIT
// The program entry. What it sets up for the whole application is listed
// here and in InitialiseProgram, one line each.
#include <QApplication>

#include "forms/Program.h"
#include "forms/Unit1.h"
#include "platform/startup/DisplayConnection.h"
#include "platform/startup/FontsAhead.h"
#include "platform/startup/SessionBus.h"

int main(int argc, char* argv[])
{
    // No session bus of its own where none runs: it would outlive the program.
    platform::DoNotStartSessionBus();
    // The font configuration read on a thread of its own while the program
    // connects to the display, instead of by the main window's first text.
    platform::FontsAhead fonts;
    // One plain line instead of Qt's advice and a core file where no display
    // answers, and instead of no window where no screen has a scale to show one at.
    platform::DisplayConnection display(argc, argv);
    QApplication app(argc, argv);
    display.connected();
    fonts.ready();
    // Names, icon, regional settings, language, fonts, screen readers, painting, style.
    InitialiseProgram(app);
    // Every window, in its order; only the main window is built now.
    CreateForms();
    // And one where the main window is beyond every screen at the scale.
    display.requireScreenFor(Form1);
    // The hidden windows built and painted while the user is about to open one.
    BuildFormsAhead();
    Form1->show();
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
