// SPDX-License-Identifier: MIT
// The bare program the program is measured against, in every benchmark: the
// shape of its main window with one label, and its band picture painted the
// plain way, with QPainter fills and lines, no surface of our own and no
// border fills.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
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

// The one label of a bare window: 11 pixels high, as the program's text is;
// it brings in the font system, as any window with text does.
inline QLabel* AddBareLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    label->move(32, 40);
    return label;
}

// The bare program's client area: nothing but its label.
inline QWidget* BareClient()
{
    auto* client = new QWidget;
    AddBareLabel(client, QStringLiteral("Telwik rezystorów"));
    return client;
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

// The band picture as a widget, painted plainly over what each repaint asks
// for. One that follows the mouse asks for the picture's rectangle again on
// every movement, as the program does.
class PlainPicture : public QWidget {
public:
    explicit PlainPicture(bool followsMouse = false) { setMouseTracking(followsMouse); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        PaintPlainPicture(painter, event->rect(), palette().color(QPalette::Window));
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The outline's pixels, x 50 to 500 and y 150 to 260.
        update(QRect(QPoint(50, 150), QPoint(500, 260)));
        QWidget::mouseMoveEvent(event);
    }
};
