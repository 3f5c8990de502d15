// SPDX-License-Identifier: MIT
// The bare program start-up is measured against (startup-under-x.sh).
#include <QApplication>

#include "BarePrograms.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    ShowBareMainWindow(window, BareClient());
    return QApplication::exec();
}
