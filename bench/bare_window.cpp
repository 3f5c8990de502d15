// SPDX-License-Identifier: MIT
// The bare program start-up is measured against: a Qt main window of the
// program's size with a menu bar and one 11-pixel label, nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Telwik rezystorów"));
    window.menuBar()->addMenu(QStringLiteral("Plik"));
    window.menuBar()->addMenu(QStringLiteral("Pomoc"));
    auto* client = new QWidget;
    client->setFixedSize(539, 358);
    auto* label = new QLabel(QStringLiteral("Telwik rezystorów"), client);
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    label->move(32, 40);
    window.setCentralWidget(client);
    window.move(297, 162);
    window.show();
    return QApplication::exec();
}
