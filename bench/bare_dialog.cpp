// SPDX-License-Identifier: MIT
// The bare program window openings and keys in a window are measured
// against: the main window of the bare start-up program, whose "Plik" menu
// opens, by the keys 1 to 6, bare dialogs, created at start-up, each of the
// title and client size given for it. A dialog holds one label, or, given
// "bands", the band-code window's first page of plain controls.
//   bare_dialog TITLE|WIDTH|HEIGHT[|bands]...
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
        const bool bands = design.size() == 4 && design[3] == u"bands";
        if (design.size() != 3 && !bands)
            qFatal("bare_dialog: TITLE|WIDTH|HEIGHT[|bands], not %s", argv[i]);
        auto* dialog = new QDialog(&window);
        dialog->setWindowTitle(design[0]);
        dialog->setFixedSize(design[1].toInt(), design[2].toInt());
        if (bands)
            AddBareBandPage(dialog);
        else
            AddBareLabel(dialog, design[0]);
        menu->addAction(QStringLiteral("&%1").arg(i), dialog, &QDialog::exec);
    }
    return QApplication::exec();
}
