// SPDX-License-Identifier: MIT
// The bare program the program is measured against, in every benchmark: the
// shape of its main window with one label, its band picture painted the
// plain way, with QPainter fills and lines, no surface of our own and no
// border fills, and the first page of its band-code window made of plain Qt
// controls.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <array>
#include <cmath>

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

// A label of bold text of `pixels` height at `place`.
inline QLabel* AddBareBoldLabel(QWidget* parent, const QString& text, int pixels, QPoint place)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(true);
    label->setFont(font);
    label->move(place);
    label->adjustSize();
    return label;
}

// The band-code window's first page, three bands, as plain Qt controls at
// the places the window's have, on the first of four pages of a plain tab
// control of the window's: three editable lists of the same sizes and
// entries, which complete what is typed with QComboBox's own completer,
// inline; an OK button that writes the reading into two labels; their
// captions. The focus starts on OK, a Tab before the first list.
inline void AddBareBandPage(QWidget* dialog)
{
    auto* tabs = new QTabWidget(dialog);
    tabs->setGeometry(0, 0, 641, 441);
    // Tab goes from OK to the first list, as the key bench has it.
    tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    auto* window = new QWidget;
    tabs->addTab(window, QStringLiteral("Trzy paski"));
    for (const char* name : {"Cztery paski", "Pięc pasków", "Szesc pasków"})
        tabs->addTab(new QWidget, QString::fromUtf8(name));
    const QStringList digits{"czarny",  "brazowy",   "czerwony",  "pomaranczowy", "zolty",
                             "zielony", "niebieski", "fioletowy", "szary",        "bialy"};
    const QStringList multipliers = QStringList{"srebrny", "zloty"} + digits;
    const char* prompts[] = {
        "Wybierz kolor pierwszego paska:", "Wybierz kolor drugiego paska:", "Wybierz kolor trzeciego paska:"};
    const int prompted[] = {16, 224, 432}, listed[] = {40, 240, 448};
    std::array<QComboBox*, 3> lists{};
    for (int i = 0; i < 3; ++i) {
        AddBareBoldLabel(window, QString::fromUtf8(prompts[i]), 11, QPoint(prompted[i], 48));
        auto* list = new QComboBox(window);
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->addItems(i < 2 ? digits : multipliers);
        list->setCurrentIndex(-1);
        list->setGeometry(QRect(QPoint(listed[i], 80), QSize(145, 21)));
        lists[i] = list;
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), window);
    ok->setGeometry(QRect(QPoint(272, 160), QSize(75, 25)));
    AddBareBoldLabel(window, QStringLiteral("Obliczona rezystancja to:"), 13, QPoint(48, 208));
    AddBareBoldLabel(window, QStringLiteral("Tolerancja: +/-20%"), 13, QPoint(48, 248));
    QLabel* value = AddBareBoldLabel(window, QString(), 13, QPoint(224, 208));
    QLabel* unit = AddBareBoldLabel(window, QString(), 13, QPoint(280, 208));
    value->resize(56, 16);
    unit->resize(56, 16);
    QObject::connect(ok, &QPushButton::clicked, window, [lists, value, unit] {
        // The entry each list shows in full, its completed rest included.
        std::array<int, 3> at{};
        for (int i = 0; i < 3; ++i)
            at[i] = lists[i]->findText(lists[i]->currentText(), Qt::MatchFixedString);
        const bool read = at[0] >= 0 && at[1] >= 0 && at[2] >= 0;
        value->setText(read ? QString::number((10 * at[0] + at[1]) * std::pow(10.0, at[2] - 2)) : QString());
        unit->setText(read ? QStringLiteral("ohm") : QString());
    });
    ok->setFocus();
}
