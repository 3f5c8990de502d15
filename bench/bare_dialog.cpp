// SPDX-License-Identifier: MIT
// The bare program window openings are measured against: the main window of
// the bare start-up program, whose "Plik" menu opens, by the keys 1 to 6,
// bare dialogs of one label each, created at start-up, each of the title and
// client size given for it.
//   bare_dialog TITLE|WIDTH|HEIGHT...
#include <QApplication>
#include <QDialog>
#include <QMenu>

#include "BarePrograms.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    ShowBareMainWindow(window, BareClient());
    QMenu* menu = window.menuBar()->actions().constFirst()->menu();
    menu->setTitle(QStringLiteral("&Plik"));
    for (int i = 1; i < argc && i <= 6; ++i) {
        const QStringList design = QString::fromLocal8Bit(argv[i]).split(u'|');
        if (design.size() != 3)
            qFatal("bare_dialog: TITLE|WIDTH|HEIGHT, not %s", argv[i]);
        auto* dialog = new QDialog(&window);
        dialog->setWindowTitle(design[0]);
        dialog->setFixedSize(design[1].toInt(), design[2].toInt());
        AddBareLabel(dialog, design[0]);
        menu->addAction(QStringLiteral("&%1").arg(i), dialog, &QDialog::exec);
    }
    return QApplication::exec();
}
