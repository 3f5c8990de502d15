// SPDX-License-Identifier: MIT
// The band-code window as the user meets it: opened from the main window,
// its pages, lists, keys and focus, the readings it shows, and what it
// keeps between showings. Driven by real key and mouse events.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "BandCodePages.h"
#include "WindowTesting.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit7.h"
#include "platform/controls/BandList.h"

using windowtesting::WhileModal;

namespace {

using Page = windowtesting::BandCodePage;
using windowtesting::ShowsEntryOrNothing;
// A reference, so the shared page table is not copied into this file.
constexpr auto& Pages = windowtesting::BandCodePages;

const Page& PageOfBands(int bands)
{
    // The table starts with the three-band page: 3 gives entry 0 and 6 gives entry 3. Nothing
    // checks the range, so callers must pass 3 to 6.
    return Pages[bands - 3];
}

// Looks up by object name in Form7 as it is at the time of the call. RestartProgram makes another
// window, so pointers obtained before it must not be used after it.
template <class T>
T* Child(const char* name)
{
    return windowtesting::Child<T>(Form7, name);
}

platform::BandList* List(const QString& name)
{
    // The bytes qPrintable() points to last until the end of the full expression, long enough for
    // the lookup but not to be stored.
    return Child<platform::BandList>(qPrintable(name));
}

QString Text(const char* label)
{
    // A null name stands for an output the page does not have and reads as an empty text, so
    // ResultTexts can return four items for each page.
    return label ? Child<QLabel>(label)->text() : QString();
}

// Typed key by key, as a keyboard sends them; QTest::keyClicks cannot send
// letters outside Latin-1 such as "ż".
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // Qt's key codes for letters are those of the capitals, so "z" is sent as Key_Z with the
        // text "z". A character outside ASCII goes as Key_unknown, and the text alone carries it.
        const auto key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        // No Shift is reported even for a capital; what the field receives is decided by the text.
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// A click on an entry of the open list.
void Pick(QComboBox* list, int row)
{
    // The open list is worked through its view: it has to be visible before its rows have a place
    // to click, and the wait for it to close keeps the next step from acting on a window still
    // covered by the popup.
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex index = view->model()->index(row, 0);
    // A list of twelve entries shows eight rows at a time. Without scrolling, the centre of a
    // later row would lie outside the viewport and the click would miss it.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTRY_VERIFY(!view->isVisible());
}

void ShowPage(int bands)
{
    // Brings the page up by the name of its sheet, so that its lists are visible and can take
    // focus and clicks.
    Child<QTabWidget>("PageControl1")->setCurrentWidget(Child<QWidget>(PageOfBands(bands).sheet));
}

// Sets every band of a page, typed in full or picked from the open list.
void SetBands(int bands, const QList<int>& positions, bool typed)
{
    // Must come first, as a list on a hidden page can neither be clicked nor hold the keyboard
    // focus.
    ShowPage(bands);
    const Page& page = PageOfBands(bands);
    for (int i = 0; i < positions.size(); ++i) {
        platform::BandList* list = List(page.lists[i]);
        if (typed) {
            list->setFocus();
            // The field is emptied so that the first letter starts a new entry and is not added to
            // what an earlier test left there.
            list->lineEdit()->clear();
            Type(list, list->itemText(positions[i]));
        } else {
            Pick(list, positions[i]);
        }
        // Stops at the first list that did not take its entry, which says more than a wrong
        // reading at the end would. It leaves this function only, not the calling test.
        QCOMPARE(list->currentIndex(), positions[i]);
    }
}

void PressOk(int bands)
{
    QTest::mouseClick(Child<QPushButton>(PageOfBands(bands).ok), Qt::LeftButton);
}

void UseSeparatorOf(const char* locale)
{
    // Changing the variable notifies nobody, so the event is sent to tell the running application.
    // The change is for the whole process, and a test that switches to another locale goes back to
    // pl_PL.UTF-8 at its end.
    qputenv("LC_ALL", locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

// How many columns, first to last, hold pixels other than the background.
int InkColumns(const QImage& image, QRgb background)
{
    // Both start beyond the opposite edge, so the first differing pixel sets them. An image with
    // no ink at all gives a negative number: 100 blank columns give -1 - 100 + 1 = -100.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | ~RGB_MASK) != (background | ~RGB_MASK)) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
    return last - first + 1;
}

QStringList ResultTexts(int bands)
{
    // The order value, unit, tolerance, coefficient is the one in which the tests list their
    // expected texts.
    const Page& page = PageOfBands(bands);
    return {Text(page.value), Text(page.unit), Text(page.tolerance), Text(page.tempCo)};
}

}  // namespace

class Form7Tests : public QObject {
    Q_OBJECT

    enum class Entry { Button, Menu };

    // Opens the window as the user does and runs `whileShown` while it is up;
    // the window is closed afterwards if `whileShown` left it open.
    void whileOpen(const std::function<void()>& whileShown, Entry entry = Entry::Button)
    {
        // As a user does: from the main window once it is active again. Under
        // a window manager the focus comes back to it a little after the
        // window closed, and would otherwise arrive after it reopened.
        Form1->activateWindow();
        QVERIFY(windowtesting::WaitForActive(Form1));
        // The first callback opens the window by a click or through the menu, and the second does
        // the test's work while it is up. The result tells whether it was shown modally.
        const bool modal = WhileModal(
            Form7,
            [entry] {
                if (entry == Entry::Button)
                    QTest::mouseClick(windowtesting::Child<QPushButton>(Form1, "Button1"), Qt::LeftButton);
                else
                    windowtesting::Child<QAction>(Form1, "Kodliterowy1")->trigger();
            },
            [&] {
                // Keyboard focus is reliable only in an active window, so `whileShown` has to wait
                // for that before it sends keys.
                QVERIFY(windowtesting::WaitForActive(Form7));
                whileShown();
            });
        QVERIFY2(modal, "the band-code window was not shown modally");
        // Each showing has to be over when this returns, or the next call could not open the
        // window again from Form1.
        QVERIFY(!Form7->isVisible());
    }

private slots:
    void initTestCase()
    {
        windowtesting::StartProgram();
        QVERIFY(Form7);
        QVERIFY(!Form7->isVisible());
        // The tests expect a decimal comma unless they choose otherwise, so it is fixed here and
        // not taken from the machine's own settings.
        UseSeparatorOf("pl_PL.UTF-8");
        Form1->show();
        QVERIFY(windowtesting::WaitForActive(Form1));
    }

    void firstShowing()
    {
        // A band-code window of its own, never shown before.
        QVERIFY(windowtesting::RestartProgram());
        whileOpen([] {
            QCOMPARE(Form7->windowTitle(), QStringLiteral("Telwik"));
            QCOMPARE(Form7->size(), QSize(644, 446));
            // Equal limits make a window of fixed size, in keeping with the missing maximise
            // button checked below.
            QCOMPARE(Form7->minimumSize(), Form7->maximumSize());
            const Qt::WindowFlags flags = Form7->windowFlags();
            QVERIFY(flags & Qt::WindowMinimizeButtonHint);
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            // Awaited, because the window system may move the window after showing it.
            QTRY_COMPARE(Form7->frameGeometry().topLeft(), QPoint(242, 122));

            auto* tabs = Child<QTabWidget>("PageControl1");
            QCOMPARE(tabs->geometry(), QRect(0, 0, 641, 441));
            QCOMPARE(tabs->currentWidget(), Child<QWidget>("TabSheet1"));
            // On the first showing the focus is on the tab bar and not in a list, so a key pressed
            // at once changes no band.
            QCOMPARE(Form7->focusWidget(), tabs->tabBar());
            for (auto* list : Form7->findChildren<platform::BandList*>()) {
                QCOMPARE(list->currentIndex(), -1);
                QCOMPARE(list->currentText(), QString());
            }
            for (auto* button : Form7->findChildren<QPushButton*>()) {
                // A default button would be pressed by Enter from elsewhere in the window. With
                // none, Enter in a list or on the tab bar calculates nothing.
                QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
            }
            // Nothing is pressed by Enter or closed by Escape on the tab bar.
            QTest::keyClick(tabs->tabBar(), Qt::Key_Return);
            QTest::keyClick(tabs->tabBar(), Qt::Key_Escape);
            QVERIFY(Form7->isVisible());
            // Still empty, so Enter on the tab bar has not run the calculation; the page index
            // checked next shows it has not changed the page either.
            QCOMPARE(Text("Label7"), QString());
            QCOMPARE(tabs->currentIndex(), 0);

            // The open list: 8 rows of 13 pixels, and in a 90-pixel list as
            // wide as its longest entry, "pomarańczowy".
            tabs->setCurrentIndex(3);
            // This list is on the six-band page, index 3, and holds twelve multipliers, so it
            // overflows the eight visible rows and needs its scroll bar.
            auto* list = List("ComboBox16");
            list->showPopup();
            QAbstractItemView* view = list->view();
            QTRY_VERIFY(view->isVisible());
            QCOMPARE(view->visualRect(view->model()->index(0, 0)).height(), 13);
            // Whole rows are counted by integer division, so a viewport of 104 to 116 pixels
            // passes as eight rows.
            QCOMPARE(view->viewport()->height() / 13, 8);
            QVERIFY(view->verticalScrollBar()->isVisible());
            // Multipliers begin with silver and gold, which puts orange at row 5 where the digit
            // lists have it at 3.
            const QModelIndex orange = view->model()->index(5, 0);
            QCOMPARE(orange.data().toString(), QStringLiteral("pomarańczowy"));
            QVERIFY(view->viewport()->width() >= view->sizeHintForIndex(orange).width());
            // Escape goes to the open list, and it must close that alone: the window stays and no
            // entry is chosen.
            QTest::keyClick(view, Qt::Key_Escape);
            QTRY_VERIFY(!view->isVisible());
            QVERIFY(Form7->isVisible());
            QCOMPARE(list->currentIndex(), -1);
            // The page is kept between showings, so the first one is put back for what follows.
            tabs->setCurrentIndex(0);
        });
    }

    void design_data()
    {
        // The window as designed, whatever the tests before have shown in it.
        QVERIFY(windowtesting::RestartProgram());
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("width");  // 0: as wide as its text
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        // `page` counts the sheets from 1 and is not the number of bands: page 1 is the three-band
        // page. A width of 0 leaves the width unchecked, as it depends on the label's text.
        struct Row {
            const char* name;
            int page;
            int x, y, width;
            const char* text;
            int pixels;
            bool bold;
        };
        // clang-format off
        const Row rows[] = {
            {"Label1", 1, 16, 48, 0, "Wybierz kolor pierwszego paska:", 11, true},
            {"Label2", 1, 224, 48, 0, "Wybierz kolor drugiego paska:", 11, true},
            {"Label3", 1, 432, 48, 0, "Wybierz kolor trzeciego paska:", 11, true},
            {"ComboBox1", 1, 40, 80, 145, "", 11, false},
            {"ComboBox2", 1, 240, 80, 145, "", 11, false},
            {"ComboBox3", 1, 448, 80, 145, "", 11, false},
            {"Button1", 1, 272, 160, 75, "OK", 11, false},
            {"Label4", 1, 48, 208, 0, "Obliczona rezystancja to:", 13, true},
            {"Label6", 1, 224, 208, 0, "", 13, true},
            {"Label7", 1, 280, 208, 0, "", 13, true},
            {"Label5", 1, 48, 248, 0, "Tolerancja: +/-20%", 13, true},
            {"Button2", 1, 272, 320, 75, "Zamknij", 11, false},
            {"Label8", 2, 0, 56, 0, "Wybierz pierwszy pasek:", 11, true},
            {"Label9", 2, 168, 56, 0, "Wybierz drugi pasek:", 11, true},
            {"Label10", 2, 320, 57, 0, "Wybierz trzeci pasek:", 11, true},
            {"Label11", 2, 472, 56, 0, "Wybierz czwarty pasek:", 11, true},
            {"ComboBox4", 2, 8, 80, 137, "", 11, false},
            {"ComboBox5", 2, 176, 80, 121, "", 11, false},
            {"ComboBox6", 2, 328, 80, 121, "", 11, false},
            {"ComboBox7", 2, 480, 80, 121, "", 11, false},
            {"Button3", 2, 272, 160, 75, "OK", 11, false},
            {"Label12", 2, 40, 224, 0, "Obliczona rezystancja to:", 13, true},
            {"Label15", 2, 224, 224, 0, "", 13, true},
            {"Label16", 2, 288, 224, 0, "", 13, true},
            {"Label13", 2, 40, 272, 0, "Tolerancja:", 13, true},
            {"Label14", 2, 224, 272, 0, "", 13, true},
            {"Label17", 2, 288, 272, 0, "%", 13, true},
            {"Button4", 2, 280, 336, 75, "Zamknij", 11, false},
            {"Label18", 3, 16, 56, 0, "Pasek pierwszy:", 11, true},
            {"Label19", 3, 144, 56, 0, "Pasek drugi:", 11, true},
            {"Label21", 3, 272, 56, 0, "Pasek trzeci", 11, true},
            {"Label20", 3, 392, 56, 0, "Pasek czwarty:", 11, true},
            {"Label22", 3, 520, 56, 0, "Pasek piąty:", 11, true},
            {"ComboBox8", 3, 16, 80, 100, "", 11, false},
            {"ComboBox9", 3, 142, 80, 100, "", 11, false},
            {"ComboBox10", 3, 268, 80, 100, "", 11, false},
            {"ComboBox11", 3, 394, 80, 100, "", 11, false},
            {"ComboBox12", 3, 520, 80, 100, "", 11, false},
            {"Button5", 3, 280, 152, 75, "OK", 11, false},
            {"Label23", 3, 32, 224, 0, "Obliczona rezystancja to:", 13, true},
            {"Label27", 3, 216, 224, 0, "", 13, true},
            {"Label28", 3, 280, 224, 0, "", 13, true},
            {"Label24", 3, 32, 272, 0, "Tolerancja:", 13, true},
            {"Label25", 3, 216, 272, 0, "", 13, true},
            {"Label26", 3, 280, 272, 0, "%", 13, true},
            {"Button6", 3, 288, 336, 75, "Zamknij", 11, false},
            {"Label29", 4, 16, 56, 0, "Pasek pierwszy:", 11, true},
            {"Label30", 4, 120, 56, 0, "Pasek drugi:", 11, true},
            {"Label31", 4, 224, 56, 0, "Pasek trzeci:", 11, true},
            {"Label32", 4, 328, 56, 0, "Pasek czwarty:", 11, true},
            {"Label33", 4, 440, 56, 0, "Pasek piąty:", 11, true},
            {"Label34", 4, 536, 56, 0, "Pasek szósty:", 11, true},
            {"ComboBox13", 4, 16, 80, 90, "", 11, false},
            {"ComboBox14", 4, 120, 80, 90, "", 11, false},
            {"ComboBox15", 4, 224, 80, 90, "", 11, false},
            {"ComboBox16", 4, 328, 80, 90, "", 11, false},
            {"ComboBox17", 4, 432, 80, 90, "", 11, false},
            {"ComboBox18", 4, 536, 80, 90, "", 11, false},
            {"Button7", 4, 280, 144, 75, "OK", 11, false},
            {"Label35", 4, 32, 208, 0, "Obliczona rezystancja:", 13, true},
            {"Label36", 4, 200, 208, 0, "", 13, true},
            {"Label37", 4, 264, 208, 0, "", 13, true},
            {"Label38", 4, 32, 248, 0, "Tolerancja:", 13, true},
            {"Label39", 4, 200, 248, 0, "", 13, true},
            {"Label40", 4, 264, 248, 0, "%", 13, true},
            {"Label41", 4, 32, 288, 0, "Wsp.temperaturowy:", 13, true},
            {"Label42", 4, 200, 288, 0, "", 13, true},
            {"Label43", 4, 264, 288, 0, "ppm/K", 13, true},
            {"Button8", 4, 280, 352, 75, "Zamknji", 11, false},
        };
        // clang-format on
        for (const Row& row : rows)
            QTest::newRow(row.name) << row.name << QString::fromLatin1(Pages[row.page - 1].sheet)
                                    << QPoint(row.x, row.y) << row.width << QString::fromUtf8(row.text)
                                    << row.pixels << row.bold;
    }

    void design()
    {
        QFETCH(QString, name);
        QFETCH(QString, page);
        QFETCH(QPoint, pos);
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QWidget* widget = Child<QWidget>(qPrintable(name));
        // The position below is relative to the parent, so it means something only once the widget
        // is known to sit on the right sheet.
        QCOMPARE(widget->parentWidget()->objectName(), page);
        QCOMPARE(widget->pos(), pos);
        if (width)
            QCOMPARE(widget->width(), width);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->height(), 25);
            QCOMPARE(button->text(), text);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
            // The prompts are the labels set in 11 pixels; captions and results are in 13 and name
            // no list. The comparison works both ways: a prompt without a buddy fails, and so does
            // a result with one.
            QCOMPARE(label->buddy() != nullptr, pixels == 11);  // prompts only
            // A prompt labels its list for screen readers: as the relation they
            // announce a list by, and as its name while the field is empty (on
            // Linux Qt names a list by the text it shows, as GTK does).
            if (QWidget* list = label->buddy()) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
                QVERIFY(accessible);
                // Exactly one label is expected, and it must be this very prompt; two prompts tied
                // to one list would both be announced.
                const auto labels = accessible->relations(QAccessible::Label);
                QCOMPARE(labels.size(), 1);
                QCOMPARE(labels.first().first->object(), label);
                auto* field = qobject_cast<QComboBox*>(list)->lineEdit();
                // The field is emptied just long enough to read the name it has without text, and
                // then gets its text back, so that the check leaves nothing behind.
                const QString shown = field->text();
                field->clear();
                QCOMPARE(accessible->text(QAccessible::Name), text);
                field->setText(shown);
            }
        }
        QCOMPARE(QFontInfo(widget->font()).pixelSize(), pixels);
        QCOMPARE(widget->font().bold(), bold);
    }

    void pagesAndEntries()
    {
        auto* tabs = Child<QTabWidget>("PageControl1");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) {
            // Ties the order of the tabs to the page table, on which PageOfBands relies for its
            // index.
            QCOMPARE(tabs->widget(i)->objectName(), QString::fromLatin1(Pages[i].sheet));
            captions << tabs->tabText(i);
        }
        QCOMPARE(captions.join(u'|'), QStringLiteral("Trzy paski|Cztery paski|Pięc pasków|Szesc pasków"));

        // The lists use two spellings of the colours, with and without Polish letters. The
        // difference is more than cosmetic: it decides which entry a typed letter completes to, as
        // the completion rows show.
        const QString plainDigits = QStringLiteral(
            "czarny brazowy czerwony pomaranczowy zolty zielony niebieski fioletowy szary bialy");
        const QString polishDigits = QStringLiteral(
            "czarny brązowy czerwony pomarańczowy żółty zielony niebieski fioletowy szary biały");
        // Multipliers are the digits with silver and gold in front, so a colour stands two places
        // further down: red is digit 2 and multiplier 4.
        const QString plainMultipliers = QStringLiteral("srebrny zloty ") + plainDigits;
        const QString polishMultipliers = QStringLiteral("srebrny złoty ") + polishDigits;
        // There are no entries for black, yellow, grey and white here, so positions after
        // "pomaranczowy" do not follow those of the digits. Green is tolerance 5 because yellow is
        // skipped and two metals come first.
        const QString plainTolerances =
            QStringLiteral("srebrny zloty brazowy czerwony pomaranczowy zielony niebieski fioletowy brak");
        const QString polishTolerances =
            QStringLiteral("srebrny złoty brązowy czerwony pomarańczowy zielony niebieski fioletowy brak");
        QString fiveBandFirst = polishDigits;
        // The first list of the five-band page has its own spelling of yellow, beginning with a
        // plain z. There "z" finds yellow and "ż" finds nothing; in the list beside it the
        // opposite holds for yellow.
        fiveBandFirst.replace(QStringLiteral("żółty"), QStringLiteral("zółty"));
        const QList<QPair<QString, QString>> lists{
            {"ComboBox1", plainDigits},
            {"ComboBox2", plainDigits},
            {"ComboBox3", plainMultipliers},
            {"ComboBox4", plainDigits},
            {"ComboBox5", plainDigits},
            {"ComboBox6", plainMultipliers},
            {"ComboBox7", plainTolerances},
            {"ComboBox8", fiveBandFirst},
            {"ComboBox9", polishDigits},
            {"ComboBox10", polishDigits},
            {"ComboBox11", polishMultipliers},
            {"ComboBox12", polishTolerances},
            {"ComboBox13", polishDigits},
            {"ComboBox14", polishDigits},
            {"ComboBox15", polishDigits},
            {"ComboBox16", polishMultipliers},
            {"ComboBox17", polishTolerances},
            {"ComboBox18", QStringLiteral("czarny brązowy czerwony żółty zielony niebieski fioletowy szary")},
        };
        for (const auto& [name, entries] : lists) {
            platform::BandList* list = List(name);
            QStringList texts;
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
            // Joined into one string, so a missing, added or misplaced entry shows in the message
            // with all its neighbours.
            QCOMPARE(texts.join(u' '), entries);
        }
    }

    // The closed list as designed, at each designed width: a one-pixel frame
    // and, flush with it on the right, an arrow button 11 pixels wide with a
    // light left edge and a dark right one, its triangle of 5, 3 and 1
    // pixels in the button's middle; the field's face up to the button.
    void closedListFrameAndArrowButton_data()
    {
        QTest::addColumn<QString>("list");
        for (const char* list : {"ComboBox1", "ComboBox4", "ComboBox5", "ComboBox8", "ComboBox13"})
            QTest::newRow(list) << QString::fromLatin1(list);
    }

    void closedListFrameAndArrowButton()
    {
        QFETCH(QString, list);
        whileOpen([&] {
            platform::BandList* band = List(list);
            Child<QTabWidget>("PageControl1")->setCurrentWidget(band->parentWidget());
            band->setCurrentIndex(-1);
            const QImage image = windowtesting::Rendered(band);
            const qreal scale = band->devicePixelRatioF();
            // Each logical pixel by the device pixel at its middle.
            const auto at = [&](int x, int y) {
                return image.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale)) | ~RGB_MASK;
            };
            const QPalette& palette = band->palette();
            const QRgb frame = palette.color(QPalette::Dark).rgb();
            const QRgb face = palette.color(QPalette::Base).rgb();
            const QRgb light = palette.color(QPalette::Light).rgb();
            const QRgb button = palette.color(QPalette::Button).rgb();
            const QRgb dark = palette.color(QPalette::Dark).rgb();
            const QRgb ink = palette.color(QPalette::ButtonText).rgb();
            const int width = band->width();
            const int height = band->height();
            const int right = width - 2;      // the button's last column, inside the frame
            const int left = right - 11 + 1;  // its first
            // A row of the button clear of its edges and its triangle.
            const int y = 3;
            QStringList faults;
            const auto expect = [&](int x, QRgb colour, const char* what) {
                if (at(x, y) != (colour | ~RGB_MASK))
                    faults << QStringLiteral("column %1 is %2, not %3 (%4)")
                                  .arg(x)
                                  .arg(at(x, y), 0, 16)
                                  .arg(colour | ~RGB_MASK, 0, 16)
                                  .arg(QLatin1String(what));
            };
            expect(0, frame, "frame");
            expect(1, face, "field");
            expect(left - 1, face, "field");
            expect(left, light, "button's left edge");
            for (int x = left + 1; x < right; ++x)
                expect(x, button, "button face");
            expect(right, dark, "button's right edge");
            expect(width - 1, frame, "frame");
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            // The triangle, as many pixels either side of it in the button.
            QRect triangle;
            int inked = 0;
            for (int ty = 0; ty < height; ++ty)
                for (int tx = 0; tx < width; ++tx)
                    if (at(tx, ty) == (ink | ~RGB_MASK)) {
                        triangle |= QRect(tx, ty, 1, 1);
                        ++inked;
                    }
            QCOMPARE(inked, 5 + 3 + 1);
            QCOMPARE(triangle.size(), QSize(5, 3));
            QCOMPARE(triangle.left() - left, right - triangle.right());
            QCOMPARE(triangle.top() - 1, height - 2 - triangle.bottom());
        });
    }

    // The longest entry of each list, by the width it takes in the list's
    // face, against the room its field gives text at the designed width.
    void everyEntryShowsWholeInItsField_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("longest");
        // clang-format off
        const std::pair<const char*, const char*> rows[] = {
            {"ComboBox1", "pomaranczowy"}, {"ComboBox2", "pomaranczowy"}, {"ComboBox3", "pomaranczowy"},
            {"ComboBox4", "pomaranczowy"}, {"ComboBox5", "pomaranczowy"}, {"ComboBox6", "pomaranczowy"},
            {"ComboBox7", "pomaranczowy"},
            {"ComboBox8", "pomarańczowy"}, {"ComboBox9", "pomarańczowy"}, {"ComboBox10", "pomarańczowy"},
            {"ComboBox11", "pomarańczowy"}, {"ComboBox12", "pomarańczowy"},
            {"ComboBox13", "pomarańczowy"}, {"ComboBox14", "pomarańczowy"}, {"ComboBox15", "pomarańczowy"},
            {"ComboBox16", "pomarańczowy"}, {"ComboBox17", "pomarańczowy"}, {"ComboBox18", "czerwony"},
        };
        // clang-format on
        for (const auto& [list, longest] : rows)
            QTest::newRow(list) << list << QString::fromUtf8(longest);
    }

    void everyEntryShowsWholeInItsField()
    {
        QFETCH(QString, list);
        QFETCH(QString, longest);
        whileOpen([&] {
            platform::BandList* band = List(list);
            // The list's page is brought up first, so that the field has its real geometry and can
            // be rendered.
            Child<QTabWidget>("PageControl1")->setCurrentWidget(band->parentWidget());
            QLineEdit* field = band->lineEdit();
            const QFontMetrics metrics = field->fontMetrics();
            // The named entry is checked against the widths of all the others in the actual font.
            // Letters alone would not do, as the widest text need not be the one with most
            // characters.
            int widest = 0;
            for (int i = 0; i < band->count(); ++i)
                widest = qMax(widest, metrics.horizontalAdvance(band->itemText(i)));
            QCOMPARE(metrics.horizontalAdvance(longest), widest);
            // Qt's line edit keeps 2 pixels either side of its text, inside its
            // text margins, and scrolls the text once it and a pixel for the
            // caret need more than that leaves.
            const QMargins margins = field->textMargins();
            // Two pixels on either side make the 4 taken off. With a contents width of 80 and no
            // text margins, for example, 76 remain.
            const int room = field->contentsRect().width() - margins.left() - margins.right() - 2 * 2;
            // One pixel more for the caret, without which a text that just fits would scroll when
            // the caret stands at its end.
            const int needed = widest + 1;
            qInfo("%s: %s needs %d of %d pixels", qPrintable(list), qPrintable(longest), needed, room);
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 needs %2 pixels, the field has %3")
                                                    .arg(longest)
                                                    .arg(needed)
                                                    .arg(room)));
            // And on screen: the field shows as much of the entry's ink as the
            // same text drawn on its own, where nothing can cut it off, and
            // shows it alike with the caret at either end.
            band->setCurrentIndex(band->findText(longest));
            // Moving the caret also drops any selection, whose highlight would differ from the
            // background and be counted as ink.
            field->setCursorPosition(0);
            const QRgb base = field->palette().color(QPalette::Base).rgb();
            const qreal scale = field->devicePixelRatioF();
            // Twenty spare pixels on each side of the text leave room for letters that reach past
            // their advance width. The size is in device pixels: a text 60 wide at scale 2 gets an
            // image 200 across.
            QImage alone((QSizeF(widest + 40, field->height()) * scale).toSize(), QImage::Format_RGB32);
            // With the ratio set, the painter works in logical pixels as the field does, so both
            // pictures come out at the same scale and their columns can be compared.
            alone.setDevicePixelRatio(scale);
            alone.fill(base);
            {
                // The painter lives in a block of its own, so that it has finished with the image
                // before the pixels are read.
                QPainter painter(&alone);
                painter.setFont(field->font());
                painter.setPen(field->palette().color(QPalette::Text));
                // The height at which the text is drawn does not matter much, since InkColumns
                // compares widths only.
                painter.drawText(QPoint(20, metrics.ascent() + 2), longest);
            }
            const QImage atStart = windowtesting::Rendered(field);
            // Moves the caret to the end without selecting. If the text fits, nothing shifts and
            // the second picture equals the first.
            field->end(false);
            // A text too long for its field scrolls with the caret.
            QVERIFY2(windowtesting::Rendered(field) == atStart, "the field scrolls its text");
            const int shown = InkColumns(atStart, base);
            const int whole = InkColumns(alone, base);
            // One device pixel of difference is allowed, as the edge of a letter may be smoothed
            // differently at another position. More than that means a part of the entry is cut
            // off.
            QVERIFY2(shown >= whole - 1, qPrintable(QStringLiteral("%1 shows %2 of its %3 device pixels")
                                                        .arg(longest)
                                                        .arg(shown)
                                                        .arg(whole)));
            // The entry was chosen for the picture only; clearing it keeps it from standing in the
            // list as a reading's band.
            band->setCurrentIndex(-1);
            // The list keeps its designed outer size.
            QCOMPARE(band->height(), 21);
        });
    }

    void readings_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("expected");  // value, unit, tolerance, coefficient
        struct Row {
            const char* name;
            // The number of positions is also the number of bands, and it selects the page on
            // which the row is run.
            QList<int> positions;
            // A multiplier at position p stands for 10^(p - 2). Red violet red is 27 * 10^2 = 2700
            // ohm and shows as 2,7 Kohm. Exactly 1000 keeps the smaller unit: brown black red
            // gives 1000 ohm and brown black green 1000 Kohm, whereas brown black blue, ten times
            // more, gives 10 Mohm.
            QStringList expected;
        };
        // Digits: black 0 ... white 9. Multipliers: silver 0, gold 1, black 2
        // ... white 11. Tolerances: silver 0, gold 1, brown 2, red 3, orange 4,
        // green 5, blue 6, violet 7, none 8. Coefficients: black 0, brown 1,
        // red 2, yellow 3, green 4, blue 5, violet 6, grey 7.
        const Row rows[] = {
            {"red violet red", {2, 7, 4}, {"2,7", "Kohm", "", ""}},
            {"yellow violet gold", {4, 7, 1}, {"4,7", "ohm", "", ""}},
            {"grey red gold", {8, 2, 1}, {"8,2", "ohm", "", ""}},
            {"black brown silver", {0, 1, 0}, {"0,01", "ohm", "", ""}},
            {"black black white", {0, 0, 11}, {"0", "ohm", "", ""}},
            {"brown black red", {1, 0, 4}, {"1000", "ohm", "", ""}},
            {"brown black green", {1, 0, 7}, {"1000", "Kohm", "", ""}},
            {"brown black blue", {1, 0, 8}, {"10", "Mohm", "", ""}},
            {"white white grey", {9, 9, 10}, {"9900", "Mohm", "", ""}},
            {"brown black orange gold", {1, 0, 5, 1}, {"10", "Kohm", "5", ""}},
            {"blue grey red blue", {6, 8, 4, 6}, {"6,8", "Kohm", "0,25", ""}},
            {"red red brown none", {2, 2, 3, 8}, {"220", "ohm", "20", ""}},
            {"red violet black silver violet", {2, 7, 0, 0, 7}, {"2,7", "ohm", "0,1", ""}},
            {"white white white white none", {9, 9, 9, 11, 8}, {"999000", "Mohm", "20", ""}},
            {"yellow violet black black red", {4, 7, 0, 2, 3}, {"470", "ohm", "2", ""}},
            {"brown black black brown brown black", {1, 0, 0, 3, 2, 0}, {"1000", "ohm", "1", "250"}},
            {"white white white white none grey", {9, 9, 9, 11, 8, 7}, {"999000", "Mohm", "20", "1"}},
            {"orange orange black gold green yellow", {3, 3, 0, 1, 5, 3}, {"33", "ohm", "0,5", "25"}},
        };
        // Flipped before each use. With two locales to a row, the rows in pl_PL.UTF-8 come out
        // typed and those in C picked, so each reading is entered both ways. An odd number of
        // locales would shift the pattern from row to row.
        bool typed = false;
        for (const Row& row : rows) {
            for (const char* locale : {"pl_PL.UTF-8", "C"}) {
                typed = !typed;
                QStringList expected = row.expected;
                // The table is written with commas, and the C locale needs points: "0,25" becomes
                // "0.25". Wrapping in QByteArray compares the characters; two plain pointers would
                // be compared by address.
                if (QByteArray(locale) == "C")
                    expected.replaceInStrings(QStringLiteral(","), QStringLiteral("."));
                QTest::addRow("%s, %s, %s", row.name, typed ? "typed" : "picked", locale)
                    << int(row.positions.size()) << row.positions << typed << QString::fromLatin1(locale)
                    << expected;
            }
        }
    }

    void readings()
    {
        QFETCH(int, bands);
        QFETCH(QList<int>, positions);
        QFETCH(bool, typed);
        QFETCH(QString, locale);
        QFETCH(QStringList, expected);
        // Set before the window opens, so that the whole reading is made under one separator.
        UseSeparatorOf(qPrintable(locale));
        whileOpen([&] {
            SetBands(bands, positions, typed);
            PressOk(bands);
            // All four outputs are compared at once, including those the page lacks, which read as
            // empty.
            QCOMPARE(ResultTexts(bands), expected);
        });
        // Reached even when a check in the callback fails, since that leaves the callback only.
        // The tests after this one count on the comma.
        UseSeparatorOf("pl_PL.UTF-8");
    }

    void aChangedSeparatorReachesTheNextOkOnly()
    {
        whileOpen([] {
            SetBands(3, {2, 7, 4}, true);
            PressOk(3);
            QCOMPARE(Text("Label6"), QStringLiteral("2,7"));
            // The separator changes while a result is on show. The text already there stays as it
            // is until OK formats the value anew, with the same bands giving "2.7".
            UseSeparatorOf("C");
            QCOMPARE(Text("Label6"), QStringLiteral("2,7"));
            PressOk(3);
            QCOMPARE(Text("Label6"), QStringLiteral("2.7"));
        });
        UseSeparatorOf("pl_PL.UTF-8");
    }

    void aBandWithNothingSelectedClearsTheResult_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("three bands") << 3 << QList<int>{2, 7, 4};
        QTest::newRow("four bands") << 4 << QList<int>{1, 0, 5, 1};
        QTest::newRow("five bands") << 5 << QList<int>{2, 7, 0, 0, 7};
        QTest::newRow("six bands") << 6 << QList<int>{1, 0, 0, 3, 2, 0};
    }

    void aBandWithNothingSelectedClearsTheResult()
    {
        QFETCH(int, bands);
        QFETCH(QList<int>, positions);
        // The fixed captions, read before anything is done: clearing a result must empty the
        // outputs and leave the tolerance text, the percent signs and "ppm/K" in place.
        const QStringList fixed{Text("Label5"), Text("Label17"), Text("Label26"), Text("Label40"),
                                Text("Label43")};
        whileOpen([&] {
            SetBands(bands, positions, false);
            PressOk(bands);
            // Makes sure there is a result to lose; otherwise the empty texts at the end would
            // prove nothing.
            QVERIFY(!Text(PageOfBands(bands).value).isEmpty());
            // The last band's text no longer names an entry.
            platform::BandList* last = List(PageOfBands(bands).lists.last());
            // One Backspace is enough. Whether it removes the highlighted entry or only its last
            // letter, what remains names no colour.
            last->setFocus();
            QTest::keyClick(last, Qt::Key_Backspace);
            QCOMPARE(last->currentIndex(), -1);
            // Other colours without OK leave the result as it was.
            QCOMPARE(Text(PageOfBands(bands).value).isEmpty(), false);
            // A single band without a selection blanks all the outputs, so no old value is left
            // standing beside an incomplete set of colours.
            PressOk(bands);
            QCOMPARE(ResultTexts(bands), QStringList({"", "", "", ""}));
        });
        QCOMPARE(
            QStringList({Text("Label5"), Text("Label17"), Text("Label26"), Text("Label40"), Text("Label43")}),
            fixed);
        // Two comparisons for two questions: the one above shows that the captions did not change,
        // this one that they were the designed ones to begin with.
        QCOMPARE(fixed, QStringList({"Tolerancja: +/-20%", "%", "%", "%", "ppm/K"}));
    }

    void completion_data()
    {
        QTest::addColumn<QString>("list");
        // Text to type, or "<Backspace>", "<Home>", "<Enter>", "<keypad Enter>".
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<int>("position");
        const auto row = [](const char* name, const char* list, QStringList keys, const char* shown,
                            const char* highlighted, int position) {
            QTest::newRow(name) << list << keys << QString::fromUtf8(shown) << QString::fromUtf8(highlighted)
                                << position;
        };
        row("z, plain digits", "ComboBox1", {"z"}, "zolty", "olty", 4);
        row("z, first of five", "ComboBox8", {"z"}, "zółty", "ółty", 4);
        row("z, second of five", "ComboBox9", {"z"}, "zielony", "ielony", 5);
        row("z, third of five", "ComboBox10", {"z"}, "zielony", "ielony", 5);
        row("z, first of six", "ComboBox13", {"z"}, "zielony", "ielony", 5);
        row("z, coefficients", "ComboBox18", {"z"}, "zielony", "ielony", 4);
        row("z, plain multipliers", "ComboBox3", {"z"}, "zloty", "loty", 1);
        row("z, Polish multipliers", "ComboBox11", {"z"}, "złoty", "łoty", 1);
        row("z, plain tolerances", "ComboBox7", {"z"}, "zloty", "loty", 1);
        row("z, Polish tolerances", "ComboBox17", {"z"}, "złoty", "łoty", 1);
        row("ż", "ComboBox9", {"ż"}, "żółty", "ółty", 4);
        row("Ż", "ComboBox9", {"Ż"}, "Żółty", "ółty", 4);
        row("ż, first of five", "ComboBox8", {"ż"}, "ż", "", -1);
        row("bra, plain tolerances", "ComboBox7", {"b", "r", "a"}, "brazowy", "zowy", 2);
        row("bra, Polish tolerances", "ComboBox12", {"b", "r", "a"}, "brak", "k", 8);
        row("CZ", "ComboBox1", {"C", "Z"}, "CZarny", "arny", 0);
        row("cze, the search starts again", "ComboBox1", {"c", "z", "e"}, "czerwony", "rwony", 2);
        row("x", "ComboBox1", {"x"}, "x", "", -1);
        row("Backspace deletes the highlighted rest", "ComboBox1", {"c", "<Backspace>"}, "c", "", -1);
        row("Backspace deletes before the caret", "ComboBox1", {"czarny", "<Backspace>"}, "czarn", "", -1);
        row("Backspace after the first letter", "ComboBox1", {"x", "<Backspace>"}, "", "", -1);
        row("Backspace at the start", "ComboBox1", {"c", "<Home>", "<Backspace>"}, "czarny", "", 0);
        row("Enter inserts nothing", "ComboBox1", {"x", "<Enter>"}, "x", "", -1);
        row("Enter takes the completion", "ComboBox1", {"s", "<Enter>"}, "szary", "", 8);
        row("keypad Enter takes the completion", "ComboBox1", {"s", "<keypad Enter>"}, "szary", "", 8);
    }

    void completion()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(QString, highlighted);
        QFETCH(int, position);
        whileOpen([&] {
            platform::BandList* band = List(list);
            // Taken before the keys are sent, so the test can tell afterwards whether any of them
            // added an entry.
            const int entries = band->count();
            Child<QTabWidget>("PageControl1")->setCurrentWidget(band->parentWidget());
            band->setFocus();
            band->lineEdit()->clear();
            // Each row starts with an empty field and nothing selected, whatever the rows before
            // it left in the same list.
            band->setCurrentIndex(-1);
            for (const QString& key : keys) {
                // The names in angle brackets stand for single keys; anything else is typed letter
                // by letter, so "czarny" arrives as six key presses.
                if (key == u"<Backspace>")
                    QTest::keyClick(band, Qt::Key_Backspace);
                else if (key == u"<Home>")
                    QTest::keyClick(band, Qt::Key_Home);
                else if (key == u"<Enter>")
                    QTest::keyClick(band, Qt::Key_Return);
                else if (key == u"<keypad Enter>")
                    QTest::keyClick(band, Qt::Key_Enter, Qt::KeypadModifier);
                else
                    Type(band, key);
            }
            QCOMPARE(band->currentText(), shown);
            QCOMPARE(band->lineEdit()->selectedText(), highlighted);
            QCOMPARE(band->currentIndex(), position);
            QCOMPARE(band->count(), entries);
            QVERIFY(Form7->isVisible());
        });
    }

    void aPickLeavesTheWholeEntryToBeTypedOver_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("clicked") << true;
        QTest::newRow("keys") << false;
    }

    void aPickLeavesTheWholeEntryToBeTypedOver()
    {
        QFETCH(bool, mouse);
        whileOpen([&] {
            ShowPage(3);
            platform::BandList* band = List("ComboBox1");
            band->setFocus();
            band->setCurrentIndex(4);  // "zolty"
            // Leaves the caret at the end with nothing highlighted, so the highlight found later
            // must come from the pick.
            band->lineEdit()->end(false);
            if (mouse) {
                Pick(band, 2);
            } else {
                // Alt+Down opens the list from the keyboard. It opens on the current entry, row 4,
                // and two steps up lead to row 2, the same entry the mouse picks.
                QTest::keyClick(band, Qt::Key_Down, Qt::AltModifier);
                QTRY_VERIFY(band->view()->isVisible());
                QTest::keyClick(band->view(), Qt::Key_Up);
                QTest::keyClick(band->view(), Qt::Key_Up);
                QTest::keyClick(band->view(), Qt::Key_Return);
                QTRY_VERIFY(!band->view()->isVisible());
            }
            QCOMPARE(band->currentIndex(), 2);
            QCOMPARE(band->lineEdit()->selectedText(), QStringLiteral("czerwony"));
            // Typing replaces it and completes from the start.
            Type(band, QStringLiteral("b"));
            // With the whole entry highlighted, "b" replaces it instead of being added. The search
            // then finds "brazowy" at 1 before "bialy" at 9.
            QCOMPARE(band->currentText(), QStringLiteral("brazowy"));
            QCOMPARE(band->lineEdit()->selectedText(), QStringLiteral("razowy"));
            QCOMPARE(band->currentIndex(), 1);
        });
    }

    // However its open list closes, the list keeps the focus, and Tab and
    // Enter go on from there.
    void focusStaysOnAListWhenItsPopupCloses_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("a pick") << "pick";
        QTest::newRow("a click on the field") << "click";
    }

    void focusStaysOnAListWhenItsPopupCloses()
    {
        QFETCH(QString, closing);
        whileOpen([&] {
            ShowPage(3);
            platform::BandList* band = List("ComboBox3");
            band->setFocus();
            if (closing == u"pick") {
                Pick(band, 3);
            } else {
                QTest::keyClick(band, Qt::Key_Down, Qt::AltModifier);
                QTRY_VERIFY(band->view()->isVisible());
                // The open list is a window of its own and receives the mouse while it is up. A
                // click on the field is therefore sent to the popup, at the field's place
                // translated into the popup's coordinates, which lies outside its rows.
                if (closing == u"escape")
                    QTest::keyClick(band->view(), Qt::Key_Escape);
                else
                    QTest::mouseClick(band->view()->window(), Qt::LeftButton, {},
                                      band->view()->window()->mapFromGlobal(band->mapToGlobal(QPoint(5, 5))));
                QTRY_VERIFY(!band->view()->isVisible());
            }
            // Awaited, as the focus may come back a little after the popup has gone.
            QTRY_COMPARE(QApplication::focusWidget(), band);
            QTest::keyClick(band, Qt::Key_Tab);
            auto* ok = Child<QPushButton>("Button1");
            QCOMPARE(QApplication::focusWidget(), ok);
            // Brown black orange is 10 * 10^3, that is 10 Kohm. The unit in Label7 shows that
            // Enter on the button still calculates after the popup has closed.
            SetBands(3, {1, 0, 5}, true);
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Return);
            QCOMPARE(Text("Label7"), QStringLiteral("Kohm"));
        });
    }

    void everyEditLeavesTheEntryShownOrNothing_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::newRow("Delete after c") << "delete"
                                        << "c" << -1;
        QTest::newRow("cut everything") << "cut"
                                        << "" << -1;
        QTest::newRow("paste an entry") << "paste entry"
                                        << "CZERWONY" << 2;
        QTest::newRow("paste other text") << "paste other"
                                          << "czerwonyx" << -1;
        QTest::newRow("paste of nothing") << "paste nothing"
                                          << "czarny" << 0;
        QTest::newRow("Up") << "up"
                            << "czerwony" << 2;
        QTest::newRow("Down") << "down"
                              << "pomaranczowy" << 3;
        QTest::newRow("pick from the open list") << "pick"
                                                 << "zielony" << 5;
        QTest::newRow("focus leaving") << "focus"
                                       << "CZARNY" << 0;
        QTest::newRow("wheel") << "wheel"
                               << "pomaranczowy" << 3;
        QTest::newRow("undo a deletion") << "undo"
                                         << "czerwony" << 2;
    }

    void everyEditLeavesTheEntryShownOrNothing()
    {
        QFETCH(QString, edit);
        QFETCH(QString, shown);
        QFETCH(int, position);
        whileOpen([&] {
            ShowPage(3);
            platform::BandList* band = List("ComboBox1");
            band->setFocus();
            band->setCurrentIndex(2);  // "czerwony"
            if (edit == u"delete") {
                band->lineEdit()->clear();
                Type(band, QStringLiteral("c"));
                QTest::keyClick(band, Qt::Key_Delete);
            } else if (edit == u"focus") {
                // Backspace leaves nothing selected, whatever the field shows then.
                band->lineEdit()->clear();
                Type(band, QStringLiteral("CZARNYY"));
                QTest::keyClick(band, Qt::Key_Backspace);
                QCOMPARE(band->currentIndex(), -1);
                QTest::keyClick(band, Qt::Key_Tab);
            } else if (edit == u"cut") {
                QTest::keyClick(band, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(band, Qt::Key_X, Qt::ControlModifier);
            } else if (edit.startsWith(u"paste")) {
                band->lineEdit()->clear();
                band->setCurrentIndex(0);
                QTest::keyClick(band, Qt::Key_A, Qt::ControlModifier);
                if (edit == u"paste nothing")
                    QGuiApplication::clipboard()->clear();
                else
                    QGuiApplication::clipboard()->setText(shown);
                QTest::keyClick(band, Qt::Key_V, Qt::ControlModifier);
            } else if (edit == u"up") {
                QTest::keyClick(band, Qt::Key_Down);
                QTest::keyClick(band, Qt::Key_Up);
            } else if (edit == u"down") {
                QTest::keyClick(band, Qt::Key_Down);
            } else if (edit == u"pick") {
                Type(band, QStringLiteral("x"));
                Pick(band, 5);
            } else if (edit == u"undo") {
                QTest::keyClick(band, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(band, Qt::Key_Delete);
                QCOMPARE(band->currentIndex(), -1);
                QTest::keyClick(band, Qt::Key_Z, Qt::ControlModifier);
            } else if (edit == u"wheel") {
                QWheelEvent wheel(QPointF(5, 5), band->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(band, &wheel);
            }
            QCOMPARE(band->currentText(), shown);
            QCOMPARE(band->currentIndex(), position);
            QVERIFY(ShowsEntryOrNothing(band));
        });
    }

    void selectionsResultsAndPageSurviveClosing()
    {
        QWidget* focused = nullptr;
        // Reads the three-band page in one go, so the same five texts can be compared before and
        // after the other pages are used.
        const auto threeBands = [] {
            return QStringList{List("ComboBox1")->currentText(), List("ComboBox2")->currentText(),
                               List("ComboBox3")->currentText(), Text("Label6"), Text("Label7")};
        };
        QStringList threeBandsBefore;
        whileOpen([&] {
            SetBands(3, {8, 2, 1}, false);
            PressOk(3);
            threeBandsBefore = threeBands();
            // The other pages are set after the three-band texts were recorded; had they shared a
            // list or a label with it, the later comparison would find it changed.
            SetBands(4, {1, 0, 5, 1}, true);
            PressOk(4);
            SetBands(5, {2, 7, 0, 0, 7}, false);
            PressOk(5);
            // Other colours without OK leave the result as it was.
            Pick(List("ComboBox8"), 9);
            QCOMPARE(Text("Label27"), QStringLiteral("2,7"));
            // The focus is put in the middle of the page, on a list that is neither the first nor
            // the last used, so a reset to some default place would be noticed.
            focused = List("ComboBox10");
            focused->setFocus();
            QCloseEvent event;
            // The event goes to the native window's object, the way a close from the window's
            // frame arrives, and not through Form7->close().
            QCoreApplication::sendEvent(Form7->windowHandle(), &event);  // the close box
            QVERIFY(!Form7->isVisible());
        });
        // Run after both reopenings. `focused` is captured by reference, so it can be given the
        // new expected widget between the two.
        const auto check = [&] {
            QCOMPARE(Child<QTabWidget>("PageControl1")->currentWidget(), Child<QWidget>("TabSheet3"));
            QCOMPARE(Form7->focusWidget(), focused);
            QCOMPARE(ResultTexts(4), QStringList({"10", "Kohm", "5", ""}));
            QCOMPARE(ResultTexts(5), QStringList({"2,7", "ohm", "0,1", ""}));
            // The first list shows 9, the colour picked without OK, while the result checked above
            // still belongs to 2, 7, 0, 0, 7. Both survive as they were.
            const QList<int> five{9, 7, 0, 0, 7};
            for (int i = 0; i < five.size(); ++i)
                QCOMPARE(List(PageOfBands(5).lists[i])->currentIndex(), five[i]);
            QCOMPARE(List("ComboBox7")->currentText(), QStringLiteral("zloty"));
            // Pages share nothing: the three-band page is as it was left before.
            QCOMPARE(threeBands(), threeBandsBefore);
        };
        whileOpen(
            [&] {
                check();
                QTest::mouseClick(Child<QPushButton>("Button6"), Qt::LeftButton);
                QVERIFY(!Form7->isVisible());
            },
            Entry::Menu);
        // The click on Zamknij moved the focus to that button, so this is where the third showing
        // must find it.
        focused = Child<QPushButton>("Button6");
        whileOpen([&] {
            check();
            QTest::keyClick(focused, Qt::Key_Return);  // Enter on Zamknij
            QVERIFY(!Form7->isVisible());
        });
    }

    void mainWindowFocusReturnsToItsButton()
    {
        // The focus is put on another button than the one that opens the window. The menu is used
        // for opening, because a click on Button1 would take the focus itself.
        auto* close = windowtesting::Child<QPushButton>(Form1, "Button2");
        close->setFocus();
        whileOpen([] { Form7->close(); }, Entry::Menu);
        Form1->activateWindow();
        QVERIFY(windowtesting::WaitForActive(Form1));
        QCOMPARE(Form1->focusWidget(), close);
        // Puts the focus on Button1, so that the button under test here does not keep it for the
        // following tests.
        windowtesting::Child<QPushButton>(Form1, "Button1")->setFocus();
    }

    void tabOrderOfEachPage_data()
    {
        QTest::addColumn<int>("bands");
        for (int bands = 3; bands <= 6; ++bands)
            QTest::addRow("%d bands", bands) << bands;
    }

    void tabOrderOfEachPage()
    {
        QFETCH(int, bands);
        whileOpen([bands] {
            ShowPage(bands);
            // The walk starts from the tab bar, which is also where it must end after the last
            // button.
            QTabBar* tabBar = Child<QTabWidget>("PageControl1")->tabBar();
            tabBar->setFocus();
            const Page& page = PageOfBands(bands);
            QStringList expected = page.lists;
            // The lists come in band order, then OK and Zamknij, and then the tab bar again, which
            // stands here under the name of its tab control.
            expected << page.ok << page.close << QStringLiteral("PageControl1");
            QStringList order;
            // One Tab for each expected stop. Each key goes to the widget focused at that moment,
            // so an error in the order shows in all the later names as well.
            for (int i = 0; i < expected.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focus = QApplication::focusWidget();
                order << (focus == tabBar ? QStringLiteral("PageControl1") : focus->objectName());
            }
            QCOMPARE(order, expected);
            // From the tab bar one step back must lead to the close button, which shows that the
            // ring is closed in the other direction too.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(page.close));
        });
    }

    void keysOnTheTabBarAndInTheLists()
    {
        whileOpen([] {
            auto* tabs = Child<QTabWidget>("PageControl1");
            ShowPage(3);
            tabs->tabBar()->setFocus();
            // Arrows on the tab bar, Ctrl+Tab anywhere in the window.
            QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
            QCOMPARE(tabs->currentIndex(), 1);
            QTest::keyClick(tabs->tabBar(), Qt::Key_Left);
            QCOMPARE(tabs->currentIndex(), 0);
            platform::BandList* band = List("ComboBox2");
            band->setFocus();
            QTest::keyClick(band, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs->currentIndex(), 1);
            // The page has changed and ComboBox2 is hidden, so the key goes to whatever has the
            // focus now. Shift with Tab arrives as Key_Backtab.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                            Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(tabs->currentIndex(), 0);

            // Enter in a list presses nothing; Escape closes nothing but an open list.
            const QString shown = Text("Label6");
            band->setFocus();
            band->lineEdit()->clear();
            // Four letters are enough for "czerwony" at 2, which is still the selection at the
            // end, after Enter and both presses of Escape.
            Type(band, QStringLiteral("czer"));
            QTest::keyClick(band, Qt::Key_Return);
            QTest::keyClick(band, Qt::Key_Escape);
            QVERIFY(Form7->isVisible());
            QCOMPARE(Text("Label6"), shown);
            // The list holds its ten digits as before, so Enter has not added the typed text as an
            // entry.
            QCOMPARE(band->count(), 10);
            QTest::keyClick(band, Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(band->view()->isVisible());
            QTest::keyClick(band->view(), Qt::Key_Escape);
            QTRY_VERIFY(!band->view()->isVisible());
            QVERIFY(Form7->isVisible());
            QCOMPARE(band->currentIndex(), 2);
        });
    }

    void enterPressesTheFocusedButton_data() { windowtesting::AddEnterKeyRows(); }

    void enterPressesTheFocusedButton()
    {
        QFETCH(windowtesting::EnterKey, enter);
        whileOpen([&enter] {
            // Another reading first, so that the one Enter gives is its own.
            SetBands(3, {2, 7, 4}, true);
            PressOk(3);
            QCOMPARE(ResultTexts(3), QStringList({"2,7", "Kohm", "", ""}));
            // Brown black green is 10 * 10^5, shown as 1000 Kohm. The unit is the same as in the
            // first reading, so it is the value that proves Enter calculated again.
            SetBands(3, {1, 0, 7}, true);
            auto* ok = Child<QPushButton>("Button1");
            ok->setFocus();
            windowtesting::PressEnter(ok, enter);
            QCOMPARE(ResultTexts(3), QStringList({"1000", "Kohm", "", ""}));
            QVERIFY(Form7->isVisible());
        });
    }

    void resultLabelsFitTheirTexts_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<QList<int>>("positions");
        // The widest texts a reading gives, one after another on the same labels.
        QTest::newRow("3: 0,01 ohm") << 3 << QList<int>{0, 1, 0};
        // 99 * 10^8 ohm is 9900 Mohm. The rows alternate between wide and narrow values, and so
        // also show whether a label sized for one text still fits the next.
        QTest::newRow("3: 9900 Mohm") << 3 << QList<int>{9, 9, 10};
        QTest::newRow("3: 99 Kohm") << 3 << QList<int>{9, 9, 5};
        QTest::newRow("4: 99000 Mohm 0,25") << 4 << QList<int>{9, 9, 11, 6};
        // Silver multiplies by 0.01, so 99 becomes 0,99 ohm: short in value but with a decimal
        // comma, and next to the shorter unit.
        QTest::newRow("4: 0,99 ohm 0,5") << 4 << QList<int>{9, 9, 0, 5};
        QTest::newRow("5: 999000 Mohm 0,25") << 5 << QList<int>{9, 9, 9, 11, 6};
        QTest::newRow("5: 9,99 ohm 0,5") << 5 << QList<int>{9, 9, 9, 0, 5};
        // The six-band page has a third result line, and black as the last band gives it the
        // three-digit coefficient 250.
        QTest::newRow("6: 999000 Mohm 0,25 250") << 6 << QList<int>{9, 9, 9, 11, 6, 0};
        QTest::newRow("6: 999 Kohm 0,5 100") << 6 << QList<int>{9, 9, 9, 4, 5, 1};
    }

    void resultLabelsFitTheirTexts()
    {
        QFETCH(int, bands);
        QFETCH(QList<int>, positions);
        whileOpen([&] {
            SetBands(bands, positions, false);
            PressOk(bands);
            // Empty labels would fit anywhere, so a result has to be there before the layout is
            // judged.
            QVERIFY(!Text(PageOfBands(bands).value).isEmpty());
            // Looked at while the window is open and the labels hold the new texts, as their sizes
            // depend on both.
            const QStringList faults = windowtesting::LayoutFaults(Form7);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        });
    }

    // Destroys the windows before the application object goes, which must outlive its widgets.
    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(Form7Tests)
#include "form7_tests.moc"
