// SPDX-License-Identifier: MIT
// Start-up: every window is created at once, in its order, but a hidden
// window builds its controls only when the user is about to open it (a menu
// open, the pointer over the OK button), one window a pass of the event
// loop, or when it is first shown before that. A closed window holds no
// pixels but while the user is a step away from opening it again. How
// quickly windows are built and open is measured by make bench, where
// nothing else competes for the CPU.
#include <algorithm>
#include <functional>
#include <utility>

#include <QAction>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "WindowTesting.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "forms/Unit6.h"
#include "forms/Unit7.h"
#include "platform/windows/WindowSystem.h"

namespace {

bool Built(const QDialog* form)
{
    return !form->findChildren<QWidget*>().isEmpty();
}

QList<QDialog*> HiddenForms()
{
    return {Form7, Form4, Form6, Form5, Form3, AboutBox};
}

QStringList BuiltForms()
{
    QStringList built;
    for (QDialog* form : HiddenForms()) {
        if (Built(form))
            built.append(QString::fromLatin1(form->metaObject()->className()));
    }
    return built;
}

// Runs passes of the event loop until nothing more is built, and returns
// what each pass that built anything built.
QList<QStringList> BuildPasses()
{
    QList<QStringList> passes;
    QStringList before = BuiltForms();
    for (int quiet = 0, pass = 0; quiet < 5 && pass < 100; ++pass) {
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::processEvents();
        const qint64 elapsed = clock.elapsed();
        const QStringList now = BuiltForms();
        QStringList added;
        for (const QString& name : now) {
            if (!before.contains(name))
                added.append(name);
        }
        if (added.isEmpty()) {
            ++quiet;  // a window painted ahead, or nothing left to do
            if (elapsed > 0)
                qInfo("a pass of %lld ms", elapsed);
        } else {
            quiet = 0;
            qInfo("%s built in %lld ms", qPrintable(added.join(u' ')), elapsed);
            passes.append(added);
        }
        before = now;
    }
    return passes;
}

// Each window, by the menu entry that opens it and one of its controls.
void AddWindowRows()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("control");
    QTest::newRow("band-code window") << "Kodliterowy1"
                                      << "ComboBox18";
    QTest::newRow("letter codes") << "Pomoc1"
                                  << "Button1";
    QTest::newRow("preferred series") << "Zamknij1"
                                      << "Button1";
    QTest::newRow("colour values") << "Warto1"
                                   << "Button1";
    QTest::newRow("help") << "Pomoc3"
                          << "Memo1";
    QTest::newRow("About box") << "Oprogramie1"
                               << "OKButton";
}

// What the window's backing store holds, in the window's pixels at the
// screen's scale; a null image where it holds no picture.
QImage StoredPixels(QWidget* window)
{
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? *static_cast<QImage*>(device) : QImage();
}

// The size of the store of a closed window that has got its pixels back.
// Qt's Wayland store keeps its buffers while the window is closed, so there
// they are not let go and not got back: only the size asked for changes.
QSize PixelsGotBack(const QWidget* window)
{
    return platform::UnderWayland() ? QSize(1, 1) : window->size();
}

// The steps of building ahead, as they are taken: each is an event that the
// building, a plain object of the menu's or the button's that it watches,
// posts to itself, and each step posts the next while there is more to do.
class IdleSteps : public QObject {
public:
    IdleSteps()
        : triggers_{windowtesting::Child<QWidget>(Form1, "Pilk1"),
                    windowtesting::Child<QWidget>(Form1, "Pomoc2"),
                    windowtesting::Child<QWidget>(Form1, "Button1")}
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    int taken = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() >= QEvent::User && !watched->isWidgetType() &&
            triggers_.contains(watched->parent()))
            ++taken;
        return false;
    }

private:
    const QList<QObject*> triggers_;
};

// Handles events until building ahead has no step left to take, and returns
// how many it took: until a round of every event up to then in which it
// took none. The steps posted before a round are taken in it, and each posts
// the next for a later pass of the event loop, which a later round takes.
// On Wayland, where the steps leave a closed window's store as it is, this
// is what shows that they ran, and did not fail.
int WaitForIdleSteps()
{
    IdleSteps steps;
    for (int before = -1; before != steps.taken;) {
        before = steps.taken;
        if (!windowtesting::HandleEventsUpToNow())
            return -1;
    }
    return steps.taken;
}

// As the focus moving does, whether or not the window is active (offscreen
// windows are not always).
void SendFocus(QWidget* widget, QEvent::Type type, Qt::FocusReason reason)
{
    QFocusEvent event(type, reason);
    QCoreApplication::sendEvent(widget, &event);
}

// The focus on the OK button keeps the band-code window's pixels: moved to
// the other button, with its event sent too, since offscreen the window may
// not be active, and then none comes.
void MoveFocusOffOk()
{
    windowtesting::Child<QPushButton>(Form1, "Button2")->setFocus();
    SendFocus(windowtesting::Child<QPushButton>(Form1, "Button1"), QEvent::FocusOut, Qt::TabFocusReason);
}

// Calls `painted` at every paint of a hidden window, as painting it ahead
// paints it.
class PaintsWhileHidden : public QObject {
public:
    explicit PaintsWhileHidden(std::function<void()> painted) : painted_(std::move(painted))
    {
        for (QDialog* form : HiddenForms())
            form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !static_cast<QWidget*>(watched)->isVisible())
            painted_();
        return false;
    }

private:
    std::function<void()> painted_;
};

}  // namespace

class StartupTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program's entry does.
        InitialiseProgram(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        CreateForms();
        BuildFormsAhead();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void startUpBuildsNoHiddenWindow()
    {
        QCOMPARE(BuildPasses(), QList<QStringList>());
        for (QDialog* form : HiddenForms()) {
            QVERIFY(!form->isVisible());
            QVERIFY2(!Built(form), qPrintable(form->metaObject()->className()));
        }
    }

    // Opened before anything built it ahead, a window is built by its
    // showing, once; building ahead passes it by later.
    void windowOpenedBeforeItsBuildingAheadOpensBuilt()
    {
        int buttons = -1;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            QVERIFY(QApplication::activeModalWidget() == AboutBox);
            buttons = int(AboutBox->findChildren<QWidget*>(QStringLiteral("OKButton")).size());
            AboutBox->close();
        });
        windowtesting::Child<QAction>(Form1, "Oprogramie1")->trigger();
        QCOMPARE(buttons, 1);
        QCOMPARE(BuiltForms(), QStringList{QStringLiteral("TAboutBox")});
    }

    void pointerOverOkBuildsTheBandCodeWindow()
    {
        auto* ok = windowtesting::Child<QPushButton>(Form1, "Button1");
        QEnterEvent enter(QPointF(2, 2), ok->mapToGlobal(QPointF(2, 2)), ok->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(ok, &enter);
        QCOMPARE(BuildPasses(), QList<QStringList>{{QStringLiteral("TForm7")}});
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(ok, &leave);
    }

    // The band-code window, built already, is passed by; the About box too.
    void anOpenMenuBuildsItsWindowsOneAPassInItsOrder_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<QStringList>>("passes");
        QTest::newRow("Plik") << "Pilk1" << QList<QStringList>{{"TForm4"}, {"TForm6"}, {"TForm5"}};
        QTest::newRow("Pomoc") << "Pomoc2" << QList<QStringList>{{"TForm3"}};
    }

    void anOpenMenuBuildsItsWindowsOneAPassInItsOrder()
    {
        QFETCH(QString, menu);
        using Passes = QList<QStringList>;
        QFETCH(Passes, passes);
        auto* list = windowtesting::Child<QMenu>(Form1, qPrintable(menu));
        // How many windows were built as each was painted ahead.
        QList<qsizetype> builtAtPainting;
        PaintsWhileHidden paints([&] { builtAtPainting.append(BuiltForms().size()); });
        list->popup(Form1->mapToGlobal(QPoint(10, 10)));
        QCOMPARE(BuildPasses(), passes);
        list->hide();
        // Every window of the menu is built before any is painted ahead.
        QVERIFY(!builtAtPainting.isEmpty());
        for (qsizetype built : builtAtPainting)
            QCOMPARE(built, BuiltForms().size());
    }

    void eachWindowOpensBuilt_data() { AddWindowRows(); }
    void eachWindowOpensBuilt()
    {
        QFETCH(QString, action);
        QFETCH(QString, control);
        auto* entry = windowtesting::Child<QAction>(Form1, qPrintable(action));
        bool found = false;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            QVERIFY(shown);
            found = shown->findChild<QWidget*>(control) != nullptr;
            shown->close();
        });
        entry->trigger();
        QVERIFY(found);
    }

    // A closed window holds none of its pixels but while its menu is open,
    // and opens again painted whole, as it was the first time.
    void aClosedWindowHoldsItsPixelsWhileItsMenuIsOpen_data() { AddWindowRows(); }

    void aClosedWindowHoldsItsPixelsWhileItsMenuIsOpen()
    {
        QFETCH(QString, action);
        auto* entry = windowtesting::Child<QAction>(Form1, qPrintable(action));
        auto* files = windowtesting::Child<QMenu>(Form1, "Pilk1");
        QMenu* menu = files->actions().contains(entry) ? files : windowtesting::Child<QMenu>(Form1, "Pomoc2");
        MoveFocusOffOk();
        QList<QImage> openings;
        QWidget* window = nullptr;
        const auto held = [&window] { return window->backingStore()->size(); };
        for (int opening = 0; opening < 2; ++opening) {
            QObject context;
            QTimer::singleShot(0, &context, [&] {
                window = QApplication::activeModalWidget();
                QVERIFY(window && QTest::qWaitForWindowExposed(window));
                QCoreApplication::processEvents();
                openings.append(StoredPixels(window).copy());
                window->close();
            });
            entry->trigger();
            QVERIFY(window);
            QCOMPARE(held(), QSize(1, 1));
            menu->popup(Form1->mapToGlobal(QPoint(10, 10)));
            QVERIFY(WaitForIdleSteps() > 0);
            QCOMPARE(held(), PixelsGotBack(window));
            menu->hide();
            QVERIFY(WaitForIdleSteps() > 0);
            QCOMPARE(held(), QSize(1, 1));
        }
        QCOMPARE(openings.size(), 2);
        QCOMPARE(openings[0].size(), (QSizeF(window->size()) * window->devicePixelRatioF()).toSize());
        QCOMPARE(openings[1], openings[0]);
    }

    // The windows of a menu not chosen from it keep theirs while the one
    // chosen opens, and let them go as it closes; the one chosen opens with
    // the pixels it got back painted whole, as when it opens without them.
    void theOthersOfAMenuLetGoAsTheWindowChosenCloses()
    {
        MoveFocusOffOk();
        auto* files = windowtesting::Child<QMenu>(Form1, "Pilk1");
        auto* entry = windowtesting::Child<QAction>(Form1, "Pomoc1");
        const QList<QDialog*> others{Form7, Form6, Form5};
        const auto heldWhole = [](const QList<QDialog*>& forms) {
            return std::all_of(forms.cbegin(), forms.cend(), [](QDialog* form) {
                return form->backingStore()->size() == PixelsGotBack(form);
            });
        };
        QList<QImage> openings;
        bool othersHeldWhileOpen = false;
        for (const bool fromTheMenu : {false, true}) {
            if (fromTheMenu) {
                files->popup(Form1->mapToGlobal(QPoint(10, 10)));
                QVERIFY(WaitForIdleSteps() > 0);
                QVERIFY(heldWhole(others + QList<QDialog*>{Form4}));
            }
            QObject context;
            QTimer::singleShot(0, &context, [&] {
                // Painted as it shows, and again as it becomes active, with
                // the focus on its button.
                QVERIFY(windowtesting::WaitForActive(Form4));
                QVERIFY(windowtesting::HandleEventsUpToNow());
                openings.append(StoredPixels(Form4).copy());
                othersHeldWhileOpen = heldWhole(others);
                Form4->close();
            });
            // As a menu does when an entry is chosen: it closes, then the
            // entry is triggered.
            files->hide();
            entry->trigger();
        }
        QVERIFY(othersHeldWhileOpen);
        for (QDialog* form : others + QList<QDialog*>{Form4})
            QCOMPARE(form->backingStore()->size(), QSize(1, 1));
        QCOMPARE(openings.size(), 2);
        QCOMPARE(openings[1], openings[0]);
    }

    // The band-code window's, also while the focus is on the OK button, a
    // key away from opening it; and while another window or a menu has the
    // keyboard, the focus is still there.
    void theBandCodeWindowHoldsItsPixelsWhileTheFocusIsOnOk()
    {
        QVERIFY(Form7->backingStore());
        const auto held = [] { return Form7->backingStore()->size(); };
        auto* ok = windowtesting::Child<QPushButton>(Form1, "Button1");
        QCOMPARE(held(), QSize(1, 1));
        SendFocus(ok, QEvent::FocusIn, Qt::TabFocusReason);
        QVERIFY(WaitForIdleSteps() > 0);
        QCOMPARE(held(), PixelsGotBack(Form7));
        for (Qt::FocusReason away :
             {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
            SendFocus(ok, QEvent::FocusOut, away);
            QVERIFY(WaitForIdleSteps() >= 0);
            QCOMPARE(held(), PixelsGotBack(Form7));
        }
        SendFocus(ok, QEvent::FocusOut, Qt::TabFocusReason);
        QVERIFY(WaitForIdleSteps() > 0);
        QCOMPARE(held(), QSize(1, 1));
    }

    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(StartupTests)
#include "startup_tests.moc"
