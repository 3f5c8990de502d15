// SPDX-License-Identifier: MIT
// The program entry: initialise the application, set the task-bar title,
// create the windows in their order, have the hidden ones built ahead of
// their opening, and run the event loop until the main window closes. The
// font configuration is read while the program connects to the display.
#include <QApplication>

#include "forms/Program.h"
#include "forms/Unit1.h"
#include "platform/startup/DisplayConnection.h"
#include "platform/startup/FontsAhead.h"
#include "platform/startup/SessionBus.h"

int main(int argc, char* argv[])
{
    platform::DoNotStartSessionBus();
    platform::FontsAhead fonts;
    platform::DisplayConnection display(argc, argv);
    QApplication app(argc, argv);
    display.connected();
    fonts.ready();
    InitialiseProgram(app);
    CreateForms();
    BuildFormsAhead();
    Form1->show();
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
