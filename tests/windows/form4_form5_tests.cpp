// SPDX-License-Identifier: MIT
// The two fixed charts, the colour values and the letter codes: the colour
// chart agrees with the colour-code model, the letter codes stand on their
// grid, each ruling is drawn pixel for pixel with the captions clear of it,
// and each chart opens from its menu entry where designed and closes by its
// button or Enter, not by Escape.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <cmath>
#include <span>

#include "ReferenceTesting.h"
#include "WindowTesting.h"
#include "colourcode/bands.h"
#include "forms/Program.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "platform/drawing/FormCanvas.h"

namespace {

// The rulings as the charts are designed.
// clang-format off
constexpr std::array<QPoint, 16> ColourRuling{{
    {10, 10}, {650, 10}, {650, 360}, {10, 360}, {10, 10}, {10, 40}, {650, 40}, {650, 10},
    {430, 10}, {430, 360}, {320, 360}, {320, 10}, {235, 10}, {235, 360}, {110, 360}, {110, 10},
}};
// clang-format on

constexpr std::array<QPoint, 21> LetterRuling{
    {{10, 10},   {155, 10}, {155, 355}, {10, 355},  {10, 10},  {680, 10}, {680, 355},
     {150, 355}, {10, 355}, {10, 40},   {680, 40},  {680, 10}, {640, 10}, {640, 355},
     {640, 10},  {425, 10}, {425, 355}, {335, 355}, {335, 10}, {250, 10}, {250, 355}}};

// A cell that shows "-" and one that has no label at all.
constexpr int Dash = -1;
// Both markers are negative, so neither can be taken for a position in a model list, which starts
// at 0.
constexpr int Empty = -2;

// Each row of the chart: the colour and its position in each table of the
// model, or a dash or nothing where the colour has no entry there.
struct ChartRow {
    const char* colour;
    // These are positions, not values: the 2 under tolerance for "Brązowy" picks the third entry
    // of ToleranceList.
    int digit, multiplier, tolerance, tempCo;
};

// The order is that on the chart, top to bottom: the test places row k at 48 + 24 * k, so
// "Srebrny" is at 48 and "Brak" at 336.
constexpr std::array<ChartRow, 13> ColourRows{{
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

// Left edges of the colour, digit, multiplier, tolerance and temperature coefficient cells, in the
// order in which the test builds its expected texts.
constexpr std::array<int, 5> ColourColumns{16, 168, 264, 360, 536};

// A number as the chart writes it: a comma, no trailing zeros.
QString ChartNumber(double value)
{
    // The 'g' format drops trailing zeros and keeps up to six significant digits, so 0.25 becomes
    // "0,25" and 5.0 becomes "5". From a million upwards it would switch to exponent notation,
    // which is why MultiplierText() writes large powers itself.
    return QString::number(value, 'g', 6).replace(u'.', u',');
}

// Expects a positive power of ten. 0.1 has the exponent -1 and gives "*0,1", 10 gives "*10", and
// 100 with the exponent 2 gives "*10^2".
QString MultiplierText(double multiplier)
{
    // log10() may land a hair beside a whole number; rounding, unlike a plain cast, does not then
    // fall to the neighbouring exponent.
    const int exponent = int(std::lround(std::log10(multiplier)));
    if (exponent <= 1)
        return u'*' + ChartNumber(multiplier);
    return QStringLiteral("*10^%1").arg(exponent);
}

// The text a cell shows, from the model; a null string where it has no label.
QString CellText(int position, const std::function<QString(int)>& text)
{
    // Both markers are dealt with before the callback runs, so the callbacks can pass their
    // argument straight to at(). The null string stays distinct from a label with empty text.
    if (position == Empty)
        return {};
    if (position == Dash)
        return QStringLiteral("-");
    return text(position);
}

// Left edges in the order of the entries in a row of LetterRows; the dash in the first row is the
// exception, handled in the test.
constexpr std::array<int, 6> LetterColumns{16, 160, 256, 344, 432, 648};

// Row by row: a resistance with its IEC and MIL codes, then a tolerance
// letter, then a temperature coefficient with its code; null for no label.
constexpr std::array<std::array<const char*, 6>, 13> LetterRows{{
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

// What the two charts have in common, each with its own values.
struct Chart {
    // A function instead of a pointer, because the charts below are initialised before the program
    // has made its forms. The call reads Form4 or Form5 at the moment of the test.
    QDialog* (*window)();
    // The span owns nothing; it refers to one of the constexpr arrays above, which live as long as
    // the program.
    std::span<const QPoint> ruling;
    const char* title;
    QSize client;
    // Top left corner of the frame on the screen, title bar included, whereas the button's
    // rectangle is relative to its parent.
    QPoint position;
    QRect button;
    const char* buttonText;
    // Object name of the menu action, by which ShowFromMenu() is told what to trigger, not the
    // text the user reads.
    const char* menuEntry;
};

// A lambda without captures converts to the plain function pointer that Chart holds.
const Chart ColourChart{[]() -> QDialog* { return Form5; },
                        ColourRuling,
                        "Wartosci barw",
                        {662, 417},
                        {271, 228},
                        {288, 368, 75, 25},
                        "Zamknij",
                        "Warto1"};
// The caption is not the menu entry's text, and the button's is as designed.
const Chart LetterChart{[]() -> QDialog* { return Form4; },
                        LetterRuling,
                        "Kod literowo-cyfrowy",
                        {688, 446},
                        {301, 232},
                        {288, 384, 75, 25},
                        "Zamknji",
                        "Pomoc1"};

// The captions are children of this widget, so their positions and the ruling's points share its
// coordinates.
platform::FormCanvas* Canvas(QWidget* chart)
{
    return windowtesting::Child<platform::FormCanvas>(chart, "ClientArea");
}

}  // namespace

// Lets a chart pointer travel through addColumn() and QFETCH. It specialises a template of Qt's,
// so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(const Chart*)

class ChartsTests : public QObject {
    Q_OBJECT

    static void addCharts()
    {
        // The column's name and type must match the QFETCH in the tests. The rows hold pointers to
        // constants of static lifetime, so they stay valid through the run.
        QTest::addColumn<const Chart*>("chart");
        QTest::newRow("colour values") << &ColourChart;
        QTest::newRow("letter codes") << &LetterChart;
    }

private slots:
    void initTestCase() { windowtesting::StartProgram(); }

    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row,
    // here once per chart.
    void window_data() { addCharts(); }

    void window()
    {
        QFETCH(const Chart*, chart);
        QDialog* window = chart->window();
        QCOMPARE(window->windowTitle(), QString::fromUtf8(chart->title));
        QCOMPARE(window->size(), chart->client);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // The canvas fills the whole client area from (0, 0), so a position on it is also a
        // position in the window.
        QCOMPARE(Canvas(window)->geometry(), QRect(QPoint(0, 0), chart->client));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Icons that share their data have the same cache key, so equality means that the window
        // shows the application's icon and not one of its own.
        QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QCOMPARE(QFontInfo(window->font()).pixelSize(), 11);
    }

    void headings_data()
    {
        // The column takes QWidget* exactly, hence the casts below: a row entry of the form's own
        // pointer type would not match it. The forms already exist, as initTestCase() runs before
        // the data slots.
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << (QWidget*)Form5 << "Label1" << 120 << "Cyfry znaczące";
        QTest::newRow("multiplier") << (QWidget*)Form5 << "Label2" << 248 << "Mnożnik";
        QTest::newRow("tolerance") << (QWidget*)Form5 << "Label3" << 336 << "Tolerancja";
        QTest::newRow("coefficient") << (QWidget*)Form5 << "Label4" << 440 << "Wspólczynnik temperaturowy";
        QTest::newRow("resistance") << (QWidget*)Form4 << "Label1" << 16 << "Wartosc rezystancji";
        QTest::newRow("IEC") << (QWidget*)Form4 << "Label2" << 160 << "Wedlug IEC";
        QTest::newRow("MIL") << (QWidget*)Form4 << "Label3" << 256 << "Wedlug Mil";
        QTest::newRow("letter tolerance") << (QWidget*)Form4 << "Label4" << 344 << "Tolerancja";
        QTest::newRow("letter coefficient")
            << (QWidget*)Form4 << "Label5" << 432 << "Wspólczynnik temperaturowy";
        QTest::newRow("code") << (QWidget*)Form4 << "Label6" << 648 << "Kod";
    }

    void headings()
    {
        QFETCH(QWidget*, window);
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(QString, text);
        auto* label = windowtesting::Child<QLabel>(window, qPrintable(name));
        // pos() is relative to the parent, so the parent is settled before the position is
        // compared.
        QCOMPARE(label->parentWidget(), Canvas(window));
        QCOMPARE(label->pos(), QPoint(left, 16));
        QCOMPARE(label->text(), text);
        QCOMPARE(QFontInfo(label->font()).pixelSize(), 13);
        QVERIFY(label->font().bold());
    }

    void colourChartAgreesWithTheModel()
    {
        // One function per model column, in the order digit, multiplier, tolerance, temperature
        // coefficient. at() checks the position, so a table row that points past the end of a list
        // does not read stray memory.
        const std::array<std::function<QString(int)>, 4> texts{
            [](int p) { return QString::number(colourcode::DigitList.at(p)); },
            [](int p) { return MultiplierText(colourcode::MultiplierList.at(p)); },
            [](int p) { return QStringLiteral("+/-") + ChartNumber(colourcode::ToleranceList.at(p)) + u'%'; },
            [](int p) { return QStringLiteral("+/-") + ChartNumber(colourcode::TempCoList.at(p)); },
        };
        int cells = 0;
        for (int k = 0; k < int(ColourRows.size()); ++k) {
            const ChartRow& row = ColourRows[k];
            // Rows are 24 pixels apart, starting at 48 below the headings; row 3 is therefore at
            // 120.
            const int top = 48 + 24 * k;
            const std::array<QString, 5> expected{
                QString::fromUtf8(row.colour),      CellText(row.digit, texts[0]),
                CellText(row.multiplier, texts[1]), CellText(row.tolerance, texts[2]),
                CellText(row.tempCo, texts[3]),
            };
            for (int column = 0; column < 5; ++column) {
                // Two cells of the first row stand higher than the rest.
                int cellTop = top;
                // These are the dashes of "Srebrny" under digits, at 45, and under temperature
                // coefficient, at 40, where the other cells of that row are at 48.
                if (k == 0 && column == 1)
                    cellTop = 45;
                if (k == 0 && column == 4)
                    cellTop = 40;
                QLabel* label =
                    referencetesting::LabelAt(Canvas(Form5), QPoint(ColourColumns[column], cellTop));
                const QString where = QStringLiteral("row %1 column %2").arg(k).arg(column);
                // isNull() rather than isEmpty(): null stands for a cell without a label, and
                // there a label of whatever text is a failure.
                if (expected[column].isNull()) {
                    QVERIFY2(!label, qPrintable(where + QStringLiteral(" should have no label")));
                    continue;
                }
                QVERIFY2(label, qPrintable(where));
                QCOMPARE(label->text(), expected[column]);
                QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
                QVERIFY(!label->font().bold());
                // Counted after the checks, so the total covers the cells that really have a
                // label.
                ++cells;
            }
        }
        // Four headings besides, and nothing else.
        QCOMPARE(Canvas(Form5)->findChildren<QLabel*>().size(), cells + 4);
        // 13 rows of 5 make 65 cells, less the two marked Empty. The fixed number guards the table
        // itself, since the count above would follow a mistaken marker.
        QCOMPARE(cells, 63);
    }

    void letterCodesOnTheirGrid()
    {
        int cells = 0;
        for (int k = 0; k < int(LetterRows.size()); ++k) {
            for (int column = 0; column < 6; ++column) {
                // The MIL column's dash stands a little to the right.
                const int left = k == 0 && column == 2 ? 264 : LetterColumns[column];
                QLabel* label = referencetesting::LabelAt(Canvas(Form4), QPoint(left, 48 + 24 * k));
                const QString where = QStringLiteral("row %1 column %2").arg(k).arg(column);
                if (!LetterRows[k][column]) {
                    QVERIFY2(!label, qPrintable(where + QStringLiteral(" should have no label")));
                    continue;
                }
                QVERIFY2(label, qPrintable(where));
                QCOMPARE(label->text(), QString::fromUtf8(LetterRows[k][column]));
                QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
                QVERIFY(!label->font().bold());
                ++cells;
            }
        }
        // Six rows lack the last two cells, so 78 - 12 = 66 cells and six headings give 72 labels.
        // A stray label off the grid shows up here and nowhere in the loop.
        QCOMPARE(Canvas(Form4)->findChildren<QLabel*>().size(), cells + 6);
    }

    void ruling_data() { addCharts(); }

    void ruling()
    {
        QFETCH(const Chart*, chart);
        // The helper hands back a list of faults instead of stopping at the first, so one failing
        // run shows them together.
        const QStringList faults = referencetesting::RulingFaults(Canvas(chart->window()), chart->ruling);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void captionsClearOfTheRules_data() { addCharts(); }

    void captionsClearOfTheRules()
    {
        QFETCH(const Chart*, chart);
        // The captions are held against the designed points, not the drawn pixels; that the two
        // agree is the business of ruling().
        QStringList faults = referencetesting::CaptionsOnRules(Canvas(chart->window()), chart->ruling);
        faults += windowtesting::LayoutFaults(chart->window());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void button_data() { addCharts(); }

    void button()
    {
        QFETCH(const Chart*, chart);
        auto* button = windowtesting::Child<QPushButton>(chart->window(), "Button1");
        QCOMPARE(button->geometry(), chart->button);
        QCOMPARE(button->text(), QString::fromLatin1(chart->buttonText));
        // In a QDialog Enter clicks the default button. With neither flag set there is none, so
        // the closing by Enter tested below cannot rest on it.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QCOMPARE(referencetesting::FocusTakers(chart->window()), QStringList{QStringLiteral("Button1")});
    }

    void menuEntryShowsItWhereDesigned_data() { addCharts(); }

    void menuEntryShowsItWhereDesigned()
    {
        QFETCH(const Chart*, chart);
        QDialog* window = chart->window();
        // The lambda runs while the window is shown and has to close it. It may capture by
        // reference, since the locals outlive the call.
        const bool modal = referencetesting::ShowFromMenu(window, chart->menuEntry, [&] {
            QTRY_COMPARE(window->frameGeometry().topLeft(), chart->position);
            QTest::mouseClick(windowtesting::Child<QPushButton>(window, "Button1"), Qt::LeftButton);
            QVERIFY(!window->isVisible());
        });
        QVERIFY(modal);
        // The place is compared again after closing: hiding the window must not move it.
        QCOMPARE(window->frameGeometry().topLeft(), chart->position);
    }

    void enterClosesEscapeDoesNot_data()
    {
        QTest::addColumn<const Chart*>("chart");
        QTest::addColumn<windowtesting::EnterKey>("enter");
        // Two rows per key, one for each chart. addRow() formats its name like printf, which keeps
        // the row names distinct.
        for (const windowtesting::EnterKey& enter : windowtesting::EnterKeys) {
            QTest::addRow("colour values, %s", enter.name) << &ColourChart << enter;
            QTest::addRow("letter codes, %s", enter.name) << &LetterChart << enter;
        }
    }

    void enterClosesEscapeDoesNot()
    {
        QFETCH(const Chart*, chart);
        QFETCH(windowtesting::EnterKey, enter);
        // The fault comes back as text so that QVERIFY2 can fail here, in the test itself; a check
        // inside a helper would leave just the helper.
        const QString fault = referencetesting::EnterClosesEscapeDoesNot(chart->window(), enter);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Runs after the last test, while the QApplication still exists, which widgets need when they
    // are destroyed.
    void cleanupTestCase() { DestroyForms(); }
};

// Supplies main() with its application object. The generated file included below is needed because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ChartsTests)
#include "form4_form5_tests.moc"
