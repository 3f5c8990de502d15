// SPDX-License-Identifier: MIT
// The bare program the main window's repaint per mouse movement is measured
// against (repaint-under-x.sh): the bare main window whose client area paints
// the band picture with plain QPainter calls and asks for the picture's
// rectangle again on every mouse movement, as the program does.
#include <QApplication>

#include "BarePrograms.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    ShowBareMainWindow(window, new PlainPicture(true));
    return QApplication::exec();
}
