// SPDX-License-Identifier: MIT
// The program entry: initialise the application, set the task-bar title,
// create the windows in their order, have the hidden ones built ahead of
// their opening, and run the event loop until the main window closes.
#include <QApplication>

#include "forms/Program.h"
#include "forms/Unit1.h"
#include "platform/startup/DisplayConnection.h"
#include "platform/startup/SessionBus.h"

int main(int argc, char* argv[])
{
    platform::DoNotStartSessionBus();
    platform::DisplayConnection display(argc, argv);
    QApplication app(argc, argv);
    display.connected();
    InitialiseProgram(app);
    CreateForms();
    BuildFormsAhead();
    Form1->show();
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
