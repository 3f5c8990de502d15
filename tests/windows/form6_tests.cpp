// SPDX-License-Identifier: MIT
// The preferred-series window: the series are the IEC 60063 values laid out
// by one rule, the ruling is drawn with the content and scrolls with it, and
// the window opens, scrolls, grows and closes as designed.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWindow>
#include <QtTest>

#include <array>
#include <cmath>

#include "ReferenceTesting.h"
#include "WindowTesting.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit6.h"
#include "platform/controls/FormScrollArea.h"
#include "platform/drawing/FormCanvas.h"

namespace {

// clang-format off
constexpr std::array<QPoint, 18> Ruling{{
    {80, 10}, {980, 10}, {980, 650}, {80, 650}, {80, 10}, {80, 40}, {980, 40}, {590, 40},
    {590, 10}, {590, 650}, {380, 650}, {380, 10}, {270, 10}, {270, 650}, {200, 650}, {200, 10},
    {130, 10}, {130, 650},
}};
// clang-format on

// The x of every vertical rule.
constexpr std::array<int, 7> ColumnRules{80, 130, 200, 270, 380, 590, 980};

// One series of the table: its heading, how many values it has and where its first column starts.
// ValuePosition derives the place of each value from `left` alone.
struct SeriesColumns {
    const char* name;
    int count;
    int left;  // of the first column
};

// The order also numbers the headings: entry 0 belongs to Label1 and entry 5 to Label6. A series
// takes one column for each 25 values begun, so E48 fills columns at 288 and 336, and E192 fills
// eight, from 608 to 944.
constexpr std::array<SeriesColumns, 6> Series{{
    {"E6", 6, 96},
    {"E12", 12, 160},
    {"E24", 24, 224},
    {"E48", 48, 288},
    {"E96", 96, 400},
    {"E192", 192, 608},
}};

// The outer size and position include the window frame, so they are compared with frameGeometry()
// and not with size() or pos().
constexpr QSize DesignOuterSize(545, 387);
constexpr QPoint DesignPosition(391, 154);

// Where value i of a series stands: 25 to a column, 24 pixels apart,
// columns 48 pixels apart.
QPoint ValuePosition(int left, int i)
{
    // The quotient picks the column and the remainder the row. The last value of E192, number 191,
    // is in column 7, row 16, and so stands at (608 + 336, 48 + 384) = (944, 432).
    return {left + 48 * (i / 25), 48 + 24 * (i % 25)};
}

platform::FormScrollArea* Area()
{
    return windowtesting::Child<platform::FormScrollArea>(Form6, "ScrollArea");
}

platform::FormCanvas* Canvas()
{
    return windowtesting::Child<platform::FormCanvas>(Form6, "ClientArea");
}

QPushButton* Button1()
{
    return windowtesting::Child<QPushButton>(Form6, "Button1");
}

QPoint ScrollPosition()
{
    // Read from the bars and not from the values a test asked for, because a scroll bar clamps
    // what it is given to its range.
    return {Area()->horizontalScrollBar()->value(), Area()->verticalScrollBar()->value()};
}

// Button1 in the viewport's coordinates.
QRect ButtonInView()
{
    // The result moves with the scrolling, and lies partly or wholly outside the viewport's
    // rectangle while the button is out of view.
    return QRect(Button1()->mapTo(Area()->viewport(), QPoint(0, 0)), Button1()->size());
}

// The centre of a part of a scroll bar, in its own coordinates.
QPoint PartOf(QScrollBar* bar, QStyle::SubControl part)
{
    // The option is filled by hand because QScrollBar keeps its own initStyleOption protected. The
    // style computes the parts from these fields, so range, page step and position must be the
    // bar's current ones; a point obtained before a scroll or a resize may miss its part.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    // Position and value are separate fields: without tracking, a thumb being dragged has a new
    // position while the value is still the old one.
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

}  // namespace

class Form6Tests : public QObject {
    Q_OBJECT

    void showWith(const std::function<void()>& whileShown)
    {
        // A failed check in here or in `whileShown` returns from that function only, so the
        // calling test goes on. The callbacks in this class end by closing Form6, which ends the
        // showing.
        QVERIFY(referencetesting::ShowFromMenu(Form6, "Zamknij1", whileShown));
    }

    // The values of a series as the window shows them, in layout order.
    QStringList shownTexts(const SeriesColumns& series)
    {
        QStringList texts;
        for (int i = 0; i < series.count; ++i) {
            QLabel* label = referencetesting::LabelAt(Canvas(), ValuePosition(series.left, i));
            // A missing label leaves a null string in its place instead of being dropped, so index
            // i in the list still means value i of the series.
            texts << (label ? label->text() : QString());
        }
        return texts;
    }

    // The values in tenths (E6 to E24) or as three digits (E48 to E192).
    QList<int> shownValues(const char* name)
    {
        for (const SeriesColumns& series : Series) {
            if (qstrcmp(series.name, name) != 0)
                continue;
            // Removing the comma makes one integer scale for a series: "4,7" becomes 47 and "475"
            // stays 475. A missing label becomes 0, which breaks the ascending order and is caught
            // there.
            QList<int> values;
            for (QString text : shownTexts(series))
                values << text.remove(u',').toInt();
            return values;
        }
        // An unknown name is a mistake in the test itself, so the run is aborted and no empty list
        // is returned that might compare equal to another.
        qFatal("no series %s", name);
    }

private slots:
    void initTestCase()
    {
        windowtesting::StartProgram();
        // As in the program: the main window is up when the table is opened.
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void firstShowingScrollsTheButtonJustIntoView()
    {
        // These are filled while the window is up and compared after it has closed, so that a
        // callback that stopped early shows up as default values.
        QPoint frame;
        QSize outer;
        QWidget* focus = nullptr;
        QRect button;
        QSize view;
        showWith([&] {
            // Size and position are awaited with retries, since the window system may apply them
            // some time after the window appears.
            QTRY_COMPARE(Form6->frameGeometry().size(), DesignOuterSize);
            QTRY_COMPARE(Form6->frameGeometry().topLeft(), DesignPosition);
            frame = Form6->frameGeometry().topLeft();
            outer = Form6->frameGeometry().size();
            focus = QApplication::focusWidget();
            // The scroll area lays out its view for the last size after the
            // window has it, with events of its own.
            const auto viewCorner = [] {
                // The right and bottom of a QRect are its last pixel and not one past it, hence
                // the 1 taken from width and height.
                return QPoint(Area()->viewport()->width() - 1, Area()->viewport()->height() - 1);
            };
            QTRY_COMPARE(ButtonInView().bottomRight(), viewCorner());
            button = ButtonInView();
            view = Area()->viewport()->size();
            Form6->close();
        });
        QCOMPARE(outer, DesignOuterSize);
        QCOMPARE(frame, DesignPosition);
        QCOMPARE(focus, Button1());
        // At the design size the button lies beyond the view on both sides,
        // so just far enough puts its last row and column on the view's edge.
        QVERIFY(view.width() < 962 && view.height() < 689);
        // In the content the last pixel of the button is (530, 688), from 456 + 75 - 1 and 664 +
        // 25 - 1. Having it in the view's corner means a scroll of 531 minus the view's width and
        // 689 minus its height, with nothing to spare.
        QCOMPARE(button.bottomRight(), QPoint(view.width() - 1, view.height() - 1));
    }

    void window()
    {
        QCOMPARE(Form6->windowTitle(), QStringLiteral("Tabele ciągów"));
        const Qt::WindowFlags flags = Form6->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        // Unequal limits mean that the user can resize this window.
        QVERIFY(Form6->minimumSize() != Form6->maximumSize());
        QCOMPARE(Form6->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QCOMPARE(referencetesting::FocusTakers(Form6), QStringList{QStringLiteral("Button1")});
        QCOMPARE(Button1()->geometry(), QRect(456, 664, 75, 25));
        QCOMPARE(Button1()->text(), QStringLiteral("Zamknij"));
        // The content's extent is the design's, whatever the labels measure.
        QCOMPARE(Canvas()->minimumSize(), QSize(962, 689));
    }

    void headings_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(Series.size()); ++i)
            QTest::newRow(Series[i].name) << i;
    }

    void headings()
    {
        QFETCH(int, index);
        const QByteArray name = "Label" + QByteArray::number(index + 1);
        auto* label = windowtesting::Child<QLabel>(Form6, name.constData());
        QCOMPARE(label->pos(), QPoint(Series[index].left, 16));
        QCOMPARE(label->text(), QString::fromLatin1(Series[index].name));
        QCOMPARE(QFontInfo(label->font()).pixelSize(), 13);
        QVERIFY(label->font().bold());
    }

    void valuesFollowTheLayoutRule()
    {
        // Anchored at both ends, so "10,0" or a stray blank fails. The leading digit cannot be 0,
        // which keeps the values within one decade: 1,0 to 9,9 or 100 to 999.
        const QRegularExpression tenths(QStringLiteral("^[1-9],[0-9]$"));
        const QRegularExpression digits(QStringLiteral("^[1-9][0-9][0-9]$"));
        int values = 0;
        for (const SeriesColumns& series : Series) {
            const QStringList texts = shownTexts(series);
            for (int i = 0; i < series.count; ++i) {
                const QString where = QStringLiteral("%1 value %2").arg(series.name).arg(i);
                QVERIFY2(!texts[i].isNull(), qPrintable(where + QStringLiteral(" missing")));
                // E6, E12 and E24 have at most 24 values and are written with one decimal; the
                // three longer series have three digits.
                const QRegularExpression& format = series.count <= 24 ? tenths : digits;
                QVERIFY2(format.match(texts[i]).hasMatch(), qPrintable(where + u' ' + texts[i]));
                QLabel* label = referencetesting::LabelAt(Canvas(), ValuePosition(series.left, i));
                QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
                QVERIFY(!label->font().bold());
            }
            values += series.count;
        }
        // 6 + 12 + 24 + 48 + 96 + 192 = 378. With the headings there are 384 labels, so a stray or
        // doubled label is noticed even where no value is looked for.
        QCOMPARE(values, 378);
        // The six headings besides, and nothing else.
        QCOMPARE(Canvas()->findChildren<QLabel*>().size(), values + 6);
    }

    void eachSeriesIsAscendingAndDerivedFromTheNext()
    {
        for (const SeriesColumns& series : Series) {
            const QList<int> values = shownValues(series.name);
            for (int i = 1; i < values.size(); ++i)
                QVERIFY2(values[i - 1] < values[i], series.name);
        }
        // Keeps the values at 0, 2, 4 and so on; the first value of a series is thus also the
        // first of the next shorter one.
        const auto everySecond = [](const QList<int>& values) {
            QList<int> half;
            for (int i = 0; i < values.size(); i += 2)
                half << values[i];
            return half;
        };
        // The four comparisons form two chains, E24 to E12 to E6 and E192 to E96 to E48. A wrong
        // value in a shorter series shows as a difference from its longer neighbour.
        QCOMPARE(shownValues("E12"), everySecond(shownValues("E24")));
        QCOMPARE(shownValues("E6"), everySecond(shownValues("E12")));
        QCOMPARE(shownValues("E96"), everySecond(shownValues("E192")));
        QCOMPARE(shownValues("E48"), everySecond(shownValues("E96")));
    }

    void standardValuesDifferFromRoundingExactlyWhereTheStandardSays_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QList<int>>("exceptions");
        // Value 10 of E24 would round to 26, from 10 * 10^(10/24) = 26.1, but the standard has 27.
        // Value 22 would round up to 83, from 82.5, where the standard has 82.
        QTest::newRow("E24") << "E24" << 24 << 10.0 << QList<int>{27, 30, 33, 36, 39, 43, 47, 82};
        // The single exception is value 185, where 100 * 10^(185/192) = 919.5 at most rounds by
        // calculation to 919 and the standard has 920.
        QTest::newRow("E192") << "E192" << 192 << 100.0 << QList<int>{920};
    }

    void standardValuesDifferFromRoundingExactlyWhereTheStandardSays()
    {
        QFETCH(QString, series);
        QFETCH(int, n);
        QFETCH(double, scale);
        QFETCH(QList<int>, exceptions);
        const QList<int> values = shownValues(qPrintable(series));
        QCOMPARE(values.size(), n);
        QList<int> differing;
        for (int i = 0; i < n; ++i) {
            // The cast is needed: i / n in integers would be 0 for each i and make all the rounded
            // values equal to `scale`.
            const int rounded = int(std::lround(scale * std::pow(10.0, double(i) / n)));
            if (values[i] != rounded) {
                // An exception may be one unit away from the rounded value and no more, so a
                // listed number in the wrong place does not pass as a known exception.
                QVERIFY2(qAbs(values[i] - rounded) == 1, qPrintable(QString::number(values[i])));
                differing << values[i];
            }
        }
        // The list is compared in order and in full: an exception that is missing fails just as an
        // unexpected one does.
        QCOMPARE(differing, exceptions);
    }

    void ruling()
    {
        QCOMPARE(Canvas()->size(), QSize(962, 689));  // the window is smaller
        const QStringList faults = referencetesting::RulingFaults(Canvas(), Ruling);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void captionsClearOfTheRules()
    {
        QStringList faults = referencetesting::CaptionsOnRules(Canvas(), Ruling);
        // A label of the last column may reach past the content's extent,
        // which is the design's and not the font's; its text must not.
        const QRect extent(0, 0, 962, 689);
        for (QLabel* label : Canvas()->findChildren<QLabel*>())
            if (!extent.contains(referencetesting::Ink(label, Canvas())))
                faults << label->objectName() + QStringLiteral(" shows text beyond the content");
        // This complaint is left out because the loop above puts a narrower one in its place: a
        // label's box may pass the edge of the content, its ink may not.
        for (const QString& fault : windowtesting::LayoutFaults(Form6))
            if (!fault.endsWith(QLatin1String(" leaves its parent")))
                faults << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void rulingScrollsWithTheContent_data()
    {
        QTest::addColumn<QPoint>("scroll");
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("inside") << QPoint(37, 101);
        // Far more than the content has. The bars clamp it to their maximum, so the row needs no
        // knowledge of the viewport's size.
        QTest::newRow("far end") << QPoint(10000, 10000);
    }

    void rulingScrollsWithTheContent()
    {
        QFETCH(QPoint, scroll);
        showWith([&] {
            Area()->horizontalScrollBar()->setValue(scroll.x());
            Area()->verticalScrollBar()->setValue(scroll.y());
            // Read back after the clamping; for the "far end" row it differs from what was asked.
            const QPoint offset = ScrollPosition();
            QCOMPARE(Canvas()->pos(), -offset);
            const QImage view = windowtesting::Rendered(Area()->viewport());
            const qreal scale = Form6->devicePixelRatioF();
            // Turns a content point into a pixel of the rendered view. Adding 0.5 aims at the
            // middle of the logical pixel, so at a scale of 1.5 view x 10 reads device pixel 15.
            // The mask forces full alpha, as qRgb() has it.
            const auto shown = [&](QPoint content) {
                const QPoint p = content - offset;
                return (view.pixel(int((p.x() + 0.5) * scale), int((p.y() + 0.5) * scale)) | ~RGB_MASK);
            };
            const QRect visible(offset, Area()->viewport()->size());
            // Each vertical rule at its content x, below the headings' rule.
            int seen = 0;
            for (int x : ColumnRules) {
                for (int y = 41; y < 650; ++y) {
                    // Points scrolled out of view have no pixel in the image and must be skipped
                    // before `shown` reads it.
                    if (!visible.contains(x, y))
                        continue;
                    QVERIFY2(shown(QPoint(x, y)) == qRgb(0, 0, 0),
                             qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
                    ++seen;
                }
                // Beside it, nothing of the rule.
                if (visible.contains(x + 1, 45))
                    QVERIFY(shown(QPoint(x + 1, 45)) != qRgb(0, 0, 0));
            }
            // Guards against an empty success: if no rule were in view, the loops would check
            // nothing and pass.
            QVERIFY(seen > 100);
            Form6->close();
        });
    }

    void ruleAt980ShowsOnlyWhenTheClientIsWider_data()
    {
        // The rule occupies pixel column 980, counted from 0. A client 980 wide ends at column
        // 979, so 981 is the first width that shows it.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shown");
        QTest::newRow("970") << 970 << false;
        QTest::newRow("980") << 980 << false;
        QTest::newRow("981") << 981 << true;
        QTest::newRow("1000") << 1000 << true;
    }

    void ruleAt980ShowsOnlyWhenTheClientIsWider()
    {
        QFETCH(int, width);
        QFETCH(bool, shown);
        // Kept so that the window goes back to it before closing; the size would otherwise carry
        // over to the next showing.
        const QSize before = Form6->size();
        showWith([&] {
            // Tall enough for the whole table: no vertical scroll bar.
            Form6->resize(width, 720);
            // The viewport can equal the window's size only when neither scroll bar takes room
            // from it.
            QTRY_COMPARE(Area()->viewport()->size(), QSize(width, 720));
            QCOMPARE(Canvas()->size(), QSize(width, 720));  // grown with the window
            QVERIFY(!Area()->horizontalScrollBar()->isVisible());
            const QImage view = windowtesting::Rendered(Area()->viewport());
            const qreal scale = Form6->devicePixelRatioF();
            bool black = false;
            // Column 980 is read only where the image has one. At 970 and 980 `black` keeps its
            // initial false.
            if (width > 980)
                black = (view.pixel(int(980.5 * scale), int(300.5 * scale)) | ~RGB_MASK) == qRgb(0, 0, 0);
            QCOMPARE(black, shown);
            const QStringList faults = referencetesting::RulingFaults(Canvas(), Ruling);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            Form6->resize(before);
            Form6->close();
        });
    }

    void scrollBars()
    {
        const QSize before = Form6->size();
        showWith([&] {
            Form6->resize(300, 250);  // a page is well short of the content
            QScrollBar* across = Area()->horizontalScrollBar();
            QScrollBar* down = Area()->verticalScrollBar();
            // The page step follows the viewport, which is laid out after the resize. Waiting for
            // the two to agree keeps the later clicks from using old geometry.
            QTRY_COMPARE(across->pageStep(), Area()->viewport()->width());
            across->setValue(0);
            down->setValue(0);

            QTest::mouseClick(across, Qt::LeftButton, {}, PartOf(across, QStyle::SC_ScrollBarAddLine));
            // One click on an arrow moves by a single step, 8 pixels in both directions.
            QCOMPARE(across->value(), 8);
            QTest::mouseClick(down, Qt::LeftButton, {}, PartOf(down, QStyle::SC_ScrollBarAddLine));
            QCOMPARE(down->value(), 8);
            QTest::mouseClick(down, Qt::LeftButton, {}, PartOf(down, QStyle::SC_ScrollBarAddPage));
            // The page is added to the 8 already scrolled, and a page is the whole height of the
            // viewport.
            QCOMPARE(down->value(), 8 + Area()->viewport()->height());
            QTest::mouseClick(across, Qt::LeftButton, {}, PartOf(across, QStyle::SC_ScrollBarAddPage));
            QCOMPARE(across->value(), 8 + Area()->viewport()->width());

            // A dragged thumb moves the content when it is let go.
            const int value = across->value();
            const QPoint content = Canvas()->pos();
            // Worked out after the clicks above, because the thumb has moved with them.
            const QPoint thumb = PartOf(across, QStyle::SC_ScrollBarSlider);
            QTest::mousePress(across, Qt::LeftButton, {}, thumb);
            QTest::mouseMove(across, thumb + QPoint(30, 0));
            // During the drag neither value nor content may change; both follow on release, and
            // the content then stands at minus the new value.
            QCOMPARE(across->value(), value);
            QCOMPARE(Canvas()->pos(), content);
            QTest::mouseRelease(across, Qt::LeftButton, {}, thumb + QPoint(30, 0));
            QVERIFY(across->value() > value);
            QCOMPARE(Canvas()->pos().x(), -across->value());
            Form6->resize(before);
            Form6->close();
        });
    }

    void laterShowingsKeepSizeAndScrollPosition()
    {
        const QSize size(480, 330);
        const QPoint scroll(150, 70);
        showWith([&] {
            Form6->resize(size);
            QTRY_COMPARE(Form6->size(), size);
            Area()->horizontalScrollBar()->setValue(scroll.x());
            Area()->verticalScrollBar()->setValue(scroll.y());
            Form6->close();
        });
        QSize sizeAgain;
        QPoint scrollAgain;
        QWidget* focus = nullptr;
        showWith([&] {
            // A resize or a scroll of the window's own would have come by now.
            QVERIFY(windowtesting::HandleEventsUpToNow());
            sizeAgain = Form6->size();
            scrollAgain = ScrollPosition();
            focus = QApplication::focusWidget();
            Form6->close();
        });
        QCOMPARE(sizeAgain, size);
        QCOMPARE(scrollAgain, scroll);  // not scrolled to the button again
        QCOMPARE(focus, Button1());
    }

    void maximisingShowsMore()
    {
        const QSize original = Form6->size();
        QSize before;
        QSize maximised;
        showWith([&] {
            Form6->resize(300, 220);  // smaller than any screen the tests meet
            QTRY_COMPARE(Form6->size(), QSize(300, 220));
            before = Area()->viewport()->size();
            Form6->showMaximized();
            // Growth in both directions is awaited, since maximising takes effect through later
            // events. No exact size is expected, as it depends on the screen.
            QTRY_VERIFY(Area()->viewport()->width() > before.width() &&
                        Area()->viewport()->height() > before.height());
            maximised = Area()->viewport()->size();
            Form6->showNormal();
            // Back at its former size before `original` is restored, so the resize applies to a
            // normal window and not a maximised one.
            QTRY_COMPARE(Area()->viewport()->size(), before);
            Form6->resize(original);
            Form6->close();
        });
        QVERIFY(maximised.width() > before.width());
    }

    void enterClosesEscapeDoesNot_data() { windowtesting::AddEnterKeyRows(); }

    void enterClosesEscapeDoesNot()
    {
        // Each row brings another form of Enter, and the helper reports a failure as text, with an
        // empty string for success.
        QFETCH(windowtesting::EnterKey, enter);
        const QString fault = referencetesting::EnterClosesEscapeDoesNot(Form6, enter);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The forms go while the application object still exists.
    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(Form6Tests)
#include "form6_tests.moc"
