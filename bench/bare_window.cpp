// SPDX-License-Identifier: MIT
// The bare program start-up is measured against: a Qt main window of the
// program's size with a menu bar and one 11-pixel label, nothing else.
#include <QApplication>
#include <QLabel>

#include "BarePrograms.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* client = new QWidget;
    auto* label = new QLabel(QStringLiteral("Telwik rezystorów"), client);
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    label->move(32, 40);
    ShowBareMainWindow(window, client);
    return QApplication::exec();
}
