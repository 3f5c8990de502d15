// The letter-code window: its captions on their grid, its ruling drawn pixel
// for pixel with the captions clear of it, and the keys and menu entry that
// reach and close it.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <array>

#include "ChartTesting.h"
#include "WindowTesting.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit4.h"
#include "platform/FormCanvas.h"

using windowtesting::WhileModal;

namespace {

// Neighbouring points share an x or a y, so the list reads as one path of level and upright
// strokes. It doubles back on itself: the top edge from 10 to 155 is covered again by the stroke
// from 10 to 680. Dropping a point that seems redundant can turn a stroke into a slanted one.
constexpr std::array<QPoint, 21> Ruling{
    {{10, 10},   {155, 10}, {155, 355}, {10, 355},  {10, 10},  {680, 10}, {680, 355},
     {150, 355}, {10, 355}, {10, 40},   {680, 40},  {680, 10}, {640, 10}, {640, 355},
     {640, 10},  {425, 10}, {425, 355}, {335, 355}, {335, 10}, {250, 10}, {250, 355}}};

// Each column starts 5 to 9 pixels to the right of an upright rule, for example 160 after the rule
// at 155 and 344 after the one at 335. A change here or in Ruling can bring captions onto the
// rules.
constexpr std::array<int, 6> ColumnLefts{16, 160, 256, 344, 432, 648};

// Row by row: a resistance with its IEC and MIL codes, then a tolerance
// letter, then a temperature coefficient with its code; null for no label.
constexpr std::array<std::array<const char*, 6>, 13> Rows{{
    {"0,22ohma", "R22", "-", "N=+/-30%", "100ppm/K", "TO"},
    {"3,9ohma", "3R9", "3R9", "M=+/-20%", "50ppm/K", "T2"},
    {"75ohma", "75R", "750", "K=+/-10%", "25ppm/K", "T9"},
    {"910ohma", "910R", "911", "J=+/-5%", "15ppm/K", "T10"},
    {"1,8kohma", "1K8", "182", "G=+/-2%", "10ppm/K", "T13"},
    {"62kohma", "62K", "623", "F+=/-1%", "5ppm/K", "T16"},
    {"470kohma", "M47", "474", "D=+/-0,5%", "2ppm/K", "T18"},
    {"5,6Mohma", "5M6", "565", "C=+/-0,25%", nullptr, nullptr},
    {"36Mohma", "36M", "366", "B=+/-0,1%", nullptr, nullptr},
    {"1,54kohma", "1K54", "1541", "W=+/-0,05%", nullptr, nullptr},
    {"43,2kohma", "43K2", "4322", "P=+/-0,002%", nullptr, nullptr},
    {"931kohma", "931K", "9313", "L=+/-0,001%", nullptr, nullptr},
    {"1,24Mohma", "1M24", "1244", "E=+/-0,0005%", nullptr, nullptr},
}};

}  // namespace

// Qt Test runs private slots as tests, in the order of their declaration. canvas() and labelAt()
// stand above that section and so are plain helpers.
class Form4Tests : public QObject {
    Q_OBJECT

    platform::FormCanvas* canvas() { return windowtesting::Child<platform::FormCanvas>(Form4, "ClientArea"); }

    // Matches the exact position and gives null where no label stands. The search goes on after a
    // hit so that a second label in the same place is reported; the last one found is returned.
    // The warning fails nothing by itself, but the label total in cellsOnTheirGrid() would then be
    // off.
    QLabel* labelAt(QPoint pos)
    {
        QLabel* found = nullptr;
        for (QLabel* label : canvas()->findChildren<QLabel*>())
            if (label->pos() == pos) {
                if (found)
                    qWarning("two labels at (%d,%d)", pos.x(), pos.y());
                found = label;
            }
        return found;
    }

private slots:
    void initTestCase() { windowtesting::StartProgram(); }

    void window()
    {
        // Not the menu entry's text.
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Kod literowo-cyfrowy"));
        QCOMPARE(Form4->size(), QSize(688, 446));
        QCOMPARE(Form4->minimumSize(), Form4->maximumSize());
        // With the canvas at (0, 0) and as large as the window, the points of Ruling and the label
        // positions can be read as window coordinates.
        QCOMPARE(canvas()->geometry(), QRect(0, 0, 688, 446));
        const Qt::WindowFlags flags = Form4->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal cache keys mean shared icon data: the window uses the application's icon.
        QCOMPARE(Form4->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    void headings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("text");
        QTest::newRow("resistance") << "Label1" << 16 << "Wartosc rezystancji";
        QTest::newRow("IEC") << "Label2" << 160 << "Wedlug IEC";
        QTest::newRow("MIL") << "Label3" << 256 << "Wedlug Mil";
        QTest::newRow("tolerance") << "Label4" << 344 << "Tolerancja";
        QTest::newRow("coefficient") << "Label5" << 432 << "Wspólczynnik temperaturowy";
        QTest::newRow("code") << "Label6" << 648 << "Kod";
    }

    void headings()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(QString, text);
        auto* label = windowtesting::Child<QLabel>(Form4, qPrintable(name));
        // Headings share the top 16, above the level rule at 40; the first row of cells follows at
        // 48.
        QCOMPARE(label->pos(), QPoint(left, 16));
        QCOMPARE(label->text(), text);
        QCOMPARE(QFontInfo(label->font()).pixelSize(), 13);
        QVERIFY(label->font().bold());
    }

    void cellsOnTheirGrid()
    {
        int cells = 0;
        for (int k = 0; k < int(Rows.size()); ++k) {
            for (int column = 0; column < 6; ++column) {
                // The MIL column's dash stands a little to the right.
                const int left = k == 0 && column == 2 ? 264 : ColumnLefts[column];
                // Row 0 is at 48 and row 12 at 336, still above the bottom rule at 355.
                QLabel* label = labelAt(QPoint(left, 48 + 24 * k));
                const QString where = QStringLiteral("row %1 column %2").arg(k).arg(column);
                // A null entry demands that the place is bare, and it is left out of the count.
                if (!Rows[k][column]) {
                    QVERIFY2(!label, qPrintable(where + QStringLiteral(" should have no label")));
                    continue;
                }
                QVERIFY2(label, qPrintable(where));
                QCOMPARE(label->text(), QString::fromUtf8(Rows[k][column]));
                QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
                QVERIFY(!label->font().bold());
                ++cells;
            }
        }
        // 66 cells and the six headings. findChildren() also descends into nested widgets, so a
        // label tucked into another child would be counted.
        QCOMPARE(canvas()->findChildren<QLabel*>().size(), cells + 6);
    }

    void ruling()
    {
        const QStringList faults = charttesting::RulingFaults(canvas(), Ruling);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void captionsClearOfTheRules()
    {
        QStringList faults = charttesting::CaptionsOnRules(canvas(), Ruling);
        // Both lists are joined before the check, so a clash with the rules does not hide a layout
        // fault.
        faults += windowtesting::LayoutFaults(Form4);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void button()
    {
        auto* button = windowtesting::Child<QPushButton>(Form4, "Button1");
        QCOMPARE(button->geometry(), QRect(288, 384, 75, 25));
        QCOMPARE(button->text(), QStringLiteral("Zamknji"));
        // No default button, so Enter has to close the window by some other way than QDialog's
        // default click.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QCOMPARE(charttesting::FocusTakers(Form4), QStringList{QStringLiteral("Button1")});
    }

    void menuEntryShowsItWhereDesigned()
    {
        // The action is looked up in Form1, the window that holds the menu, and not in the window
        // it opens.
        QAction* entry = windowtesting::Child<QAction>(Form1, "Pomoc1");
        // The trigger is handed over as a function, because opening a modal window can hold its
        // caller until the window closes. The checks therefore sit in the second lambda, which
        // also has to close it.
        const bool modal = WhileModal(
            Form4, [entry] { entry->trigger(); },
            [] {
                // The window must be on the screen before its frame is measured and clicked.
                QVERIFY(QTest::qWaitForWindowExposed(Form4));
                QTRY_COMPARE(Form4->frameGeometry().topLeft(), QPoint(301, 232));
                QTest::mouseClick(windowtesting::Child<QPushButton>(Form4, "Button1"), Qt::LeftButton);
                // The click is delivered synchronously, so the window has to be hidden by the time
                // mouseClick() returns.
                QVERIFY(!Form4->isVisible());
            });
        QVERIFY(modal);
    }

    void enterClosesEscapeDoesNot()
    {
        const QString fault = charttesting::EnterClosesEscapeDoesNot(Form4);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The forms go before main() tears down the application object they depend on.
    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(Form4Tests)
#include "form4_tests.moc"
