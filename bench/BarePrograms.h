// SPDX-License-Identifier: MIT
// What the bare programs the program is measured against share: the shape of
// its main window, and its band picture painted the plain way, with QPainter
// fills and lines, no surface of our own and no border fills.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QRect>
#include <QWidget>

// A main window of the program's title, menu bar, client size and place,
// shown with `client` as its client area.
inline void ShowBareMainWindow(QMainWindow& window, QWidget* client)
{
    window.setWindowTitle(QStringLiteral("Telwik rezystorów"));
    window.menuBar()->addMenu(QStringLiteral("Plik"));
    window.menuBar()->addMenu(QStringLiteral("Pomoc"));
    client->setFixedSize(539, 358);
    window.setCentralWidget(client);
    window.move(297, 162);
    window.show();
}

// The band picture over `area`, on the background colour.
inline void PaintPlainPicture(QPainter& painter, const QRect& area, QColor background)
{
    painter.fillRect(area, background);
    const QRgb cells[] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(255, 255, 0), qRgb(0, 0, 255),
                          qRgb(255, 255, 255)};
    for (int i = 0; i < 5; ++i)
        painter.fillRect(51 + 90 * i, 151, 89, 109, QColor::fromRgb(cells[i]));
    painter.setPen(Qt::black);
    painter.drawRect(50, 150, 450, 110);
    for (int x = 140; x < 500; x += 90)
        painter.drawLine(x, 150, x, 260);
}
