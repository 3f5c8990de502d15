// The colour-values window: the chart agrees with the colour-code model,
// its ruling is drawn pixel for pixel with the captions clear of it, and
// the keys and menu entry that reach and close it.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <cmath>

#include "ChartTesting.h"
#include "WindowTesting.h"
#include "colourcode/bands.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit5.h"
#include "platform/FormCanvas.h"

using windowtesting::WhileModal;

namespace {

// The ruling as the chart is designed.
// clang-format off
constexpr std::array<QPoint, 16> Ruling{{
    {10, 10}, {650, 10}, {650, 360}, {10, 360}, {10, 10}, {10, 40}, {650, 40}, {650, 10},
    {430, 10}, {430, 360}, {320, 360}, {320, 10}, {235, 10}, {235, 360}, {110, 360}, {110, 10},
}};
// clang-format on

// A cell that shows "-" and one that has no label at all.
constexpr int Dash = -1;
// Both markers are negative, so neither can be taken for a position in a table, which starts at 0.
constexpr int Empty = -2;

// Each row of the chart: the colour and its position in each table of the
// model, or a dash or nothing where the colour has no entry there.
struct ChartRow {
    const char* colour;
    int digit, multiplier, tolerance, tempCo;
};

// The order of the rows is their order on screen: entry k is looked for at y = 48 + 24 * k, so
// "Brązowy", entry 3, is expected at 120. Inserting or moving a row shifts the expected place of
// those after it.
constexpr std::array<ChartRow, 13> Rows{{
    {"Srebrny", Dash, 0, 0, Dash},
    {"Zloty", Dash, 1, 1, Dash},
    {"Czarny", 0, 2, Dash, 0},
    {"Brązowy", 1, 3, 2, 1},
    {"Czerwony", 2, 4, 3, 2},
    {"Pomarańczowy", 3, 5, 4, Empty},
    {"Żólty", 4, 6, Empty, 3},
    {"Zielony", 5, 7, 5, 4},
    {"Niebieski", 6, 8, 6, 5},
    {"Fioletowy", 7, 9, 7, 6},
    {"Szary", 8, 10, Dash, 7},
    {"Bialy", 9, 11, Dash, Dash},
    {"Brak", Dash, Dash, 8, Dash},
}};

// The x of the five columns, in the order colour, digit, multiplier, tolerance, coefficient. The
// `expected` array in chartAgreesWithTheModel must keep the same order.
constexpr std::array<int, 5> ColumnLefts{16, 168, 264, 360, 536};

// A number as the chart writes it: a comma, no trailing zeros.
QString ChartNumber(double value)
{
    // With 'g' and six significant digits 0.25 becomes "0,25" and 10 becomes "10". A value of a
    // million or more would turn into exponent form, which is why MultiplierText passes on nothing
    // above 10.
    return QString::number(value, 'g', 6).replace(u'.', u',');
}

QString MultiplierText(double multiplier)
{
    // The logarithm may come out a hair below a whole number, and a plain cast would then cut 3
    // down to 2; rounding first keeps 1000 at exponent 3.
    const int exponent = int(std::lround(std::log10(multiplier)));
    // Factors up to 10 are written out, so 0.01 gives "*0,01" and 10 gives "*10"; from 100 on the
    // power is shown, as in "*10^2".
    if (exponent <= 1)
        return u'*' + ChartNumber(multiplier);
    return QStringLiteral("*10^%1").arg(exponent);
}

// The text a cell shows, from the model; a null string where it has no label.
QString CellText(int position, const std::function<QString(int)>& text)
{
    // The null string matters: the chart test asks isNull() to tell a cell without a label from
    // one whose label has text.
    if (position == Empty)
        return {};
    if (position == Dash)
        return QStringLiteral("-");
    return text(position);
}

}  // namespace

// The slots run in the order they are declared and share the one Form5 that initTestCase creates,
// so a slot that changed the window would change what the later ones see.
class Form5Tests : public QObject {
    Q_OBJECT

    platform::FormCanvas* canvas() { return windowtesting::Child<platform::FormCanvas>(Form5, "ClientArea"); }

    // The label standing at `pos`, or null.
    QLabel* labelAt(QPoint pos)
    {
        QLabel* found = nullptr;
        for (QLabel* label : canvas()->findChildren<QLabel*>())
            if (label->pos() == pos) {
                // A second label at the same place only warns here and replaces the first. The
                // test still fails, because chartAgreesWithTheModel counts one cell for the two
                // labels and its total no longer matches.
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
        QCOMPARE(Form5->windowTitle(), QStringLiteral("Wartosci barw"));
        QCOMPARE(Form5->size(), QSize(662, 417));
        QCOMPARE(Form5->minimumSize(), Form5->maximumSize());
        QCOMPARE(canvas()->geometry(), QRect(0, 0, 662, 417));
        const Qt::WindowFlags flags = Form5->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Form5->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QCOMPARE(QFontInfo(Form5->font()).pixelSize(), 11);
    }

    void headings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << "Label1" << 120 << "Cyfry znaczące";
        QTest::newRow("multiplier") << "Label2" << 248 << "Mnożnik";
        QTest::newRow("tolerance") << "Label3" << 336 << "Tolerancja";
        QTest::newRow("coefficient") << "Label4" << 440 << "Wspólczynnik temperaturowy";
    }

    void headings()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(QString, text);
        auto* label = windowtesting::Child<QLabel>(Form5, qPrintable(name));
        QCOMPARE(label->pos(), QPoint(left, 16));
        QCOMPARE(label->text(), text);
        QCOMPARE(QFontInfo(label->font()).pixelSize(), 13);
        QVERIFY(label->font().bold());
    }

    void chartAgreesWithTheModel()
    {
        // One formatter for each table, in the order of the position fields of ChartRow. CellText
        // calls them only for real positions, so the two markers never reach `at`.
        const std::array<std::function<QString(int)>, 4> texts{
            [](int p) { return QString::number(colourcode::DigitList.at(p)); },
            [](int p) { return MultiplierText(colourcode::MultiplierList.at(p)); },
            [](int p) { return QStringLiteral("+/-") + ChartNumber(colourcode::ToleranceList.at(p)) + u'%'; },
            [](int p) { return QStringLiteral("+/-") + ChartNumber(colourcode::TempCoList.at(p)); },
        };
        int cells = 0;
        for (int k = 0; k < int(Rows.size()); ++k) {
            const ChartRow& row = Rows[k];
            const int top = 48 + 24 * k;
            const std::array<QString, 5> expected{
                QString::fromUtf8(row.colour),      CellText(row.digit, texts[0]),
                CellText(row.multiplier, texts[1]), CellText(row.tolerance, texts[2]),
                CellText(row.tempCo, texts[3]),
            };
            for (int column = 0; column < 5; ++column) {
                // Two cells of the first row stand higher than the rest.
                int cellTop = top;
                // "Srebrny" has its digit dash at y 45 and its coefficient dash at y 40, where the
                // rule would give 48.
                if (k == 0 && column == 1)
                    cellTop = 45;
                if (k == 0 && column == 4)
                    cellTop = 40;
                QLabel* label = labelAt(QPoint(ColumnLefts[column], cellTop));
                const QString where = QStringLiteral("row %1 column %2").arg(k).arg(column);
                // A gap in the chart is checked too: a label standing where the model has no entry
                // is a failure, not something to pass over.
                if (expected[column].isNull()) {
                    QVERIFY2(!label, qPrintable(where + QStringLiteral(" should have no label")));
                    continue;
                }
                QVERIFY2(label, qPrintable(where));
                QCOMPARE(label->text(), expected[column]);
                QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
                QVERIFY(!label->font().bold());
                ++cells;
            }
        }
        // Four headings besides, and nothing else.
        QCOMPARE(canvas()->findChildren<QLabel*>().size(), cells + 4);
        // Thirteen rows of five columns make 65 cells, less the two marked Empty: the coefficient
        // of "Pomarańczowy" and the tolerance of "Żólty".
        QCOMPARE(cells, 63);
    }

    void ruling()
    {
        const QStringList faults = charttesting::RulingFaults(canvas(), Ruling);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void captionsClearOfTheRules()
    {
        QStringList faults = charttesting::CaptionsOnRules(canvas(), Ruling);
        faults += windowtesting::LayoutFaults(Form5);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void button()
    {
        auto* button = windowtesting::Child<QPushButton>(Form5, "Button1");
        QCOMPARE(button->geometry(), QRect(288, 368, 75, 25));
        QCOMPARE(button->text(), QStringLiteral("Zamknij"));
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QCOMPARE(charttesting::FocusTakers(Form5), QStringList{QStringLiteral("Button1")});
    }

    void menuEntryShowsItWhereDesigned()
    {
        // The entry is looked up before the window opens, as the first callback triggers it and
        // the second runs while Form5 is up. The click on Button1 in the second one closes the
        // window again.
        QAction* entry = windowtesting::Child<QAction>(Form1, "Warto1");
        QPoint frame;
        const bool modal = WhileModal(
            Form5, [entry] { entry->trigger(); },
            [&frame] {
                QVERIFY(QTest::qWaitForWindowExposed(Form5));
                // The position is waited for, since a window system may place the window some time
                // after it is exposed.
                QTRY_COMPARE(Form5->frameGeometry().topLeft(), QPoint(271, 228));
                frame = Form5->frameGeometry().topLeft();
                QTest::mouseClick(windowtesting::Child<QPushButton>(Form5, "Button1"), Qt::LeftButton);
                QVERIFY(!Form5->isVisible());
            });
        QVERIFY(modal);
        // QVERIFY and QCOMPARE inside a callback return from that callback alone. The position is
        // therefore carried out in `frame` and compared again here; had the callback stopped
        // early, `frame` would still be (0,0).
        QCOMPARE(frame, QPoint(271, 228));
    }

    void enterClosesEscapeDoesNot()
    {
        const QString fault = charttesting::EnterClosesEscapeDoesNot(Form5);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Runs while the application object made by QTEST_MAIN still exists, which widgets need for
    // their destruction.
    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(Form5Tests)
#include "form5_tests.moc"
