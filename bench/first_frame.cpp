// SPDX-License-Identifier: MIT
// Time from the start of main() to the first frame of the main window, in a
// fresh process, so that everything a user waits for at start-up counts:
// platform plugin, font database, glyphs. "bare" shows the bare program
// instead (BarePrograms.h), the baseline. Prints milliseconds.
#include <chrono>
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QMainWindow>

#include "BarePrograms.h"
#include "forms/Program.h"
#include "forms/Unit1.h"

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    const char* mode = argc > 1 ? argv[1] : "program";
    const bool bare = std::strcmp(mode, "bare") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow bareWindow;
    QWidget* window = &bareWindow;
    if (bare) {
        ShowBareMainWindow(bareWindow, BareClient());
    } else {
        InitialiseProgram(app);
        CreateForms();
        window = Form1;
        window->show();
    }
    QCoreApplication::processEvents();
    window->repaint();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%s: first frame after %.2f ms\n", mode, elapsed.count());
    if (!bare)
        DestroyForms();
    return 0;
}
