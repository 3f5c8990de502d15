// SPDX-License-Identifier: MIT
// How the windows live with the window manager: the first showing of the
// series window keeps whatever the user does to it, a maximised window left
// and shown again restores to its earlier size, fixed windows never
// maximise, and a modal window stays above its owner, the main window,
// minimised or not. Under X11 the requests come from outside the program,
// as a window manager's or a task bar's do (wmctrl, xdotool); under Wayland
// they are the window's own, as Qt's title bar makes them there.
#include <QAction>
#include <QBackingStore>
#include <QHash>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "WindowTesting.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "forms/Unit6.h"
#include "forms/Unit7.h"
#include "platform/ahead/PaintingAhead.h"
#include "platform/controls/FormScrollArea.h"
#include "platform/windows/FrameToCome.h"

namespace {

bool UnderX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool UnderWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Runs a tool of the X session; false, with a warning, if it fails.
bool Run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(tool), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
        return false;
    }
    return true;
}

QString WindowId(QWidget* window)
{
    return QStringLiteral("0x%1").arg(window->winId(), 0, 16);
}

// Asks the X11 window manager to change the window's state as a click on
// its title bar would, `change` as wmctrl takes it ("add,maximized_vert").
bool RequestState(QWidget* window, const QString& change)
{
    return Run(QStringLiteral("wmctrl"),
               {QStringLiteral("-i"), QStringLiteral("-r"), WindowId(window), QStringLiteral("-b"), change});
}

// Maximised as the window manager would on a click on its maximise button.
void RequestMaximised(QWidget* window, bool maximised)
{
    if (UnderX11()) {
        const QString change = maximised ? QStringLiteral("add") : QStringLiteral("remove");
        QVERIFY(RequestState(window, change + QStringLiteral(",maximized_vert,maximized_horz")));
    } else if (maximised) {
        window->windowHandle()->showMaximized();
    } else {
        window->windowHandle()->showNormal();
    }
}

// Full screen or maximised at the user's request, as the window manager's
// key for full screen or its maximise button asks for it.
void RequestEnlarged(QWidget* window, Qt::WindowState state)
{
    if (state == Qt::WindowMaximized)
        return RequestMaximised(window, true);
    if (UnderX11())
        QVERIFY(RequestState(window, QStringLiteral("add,fullscreen")));
    else
        window->windowHandle()->showFullScreen();
}

// The window's state as the X11 window manager has it (_NET_WM_STATE).
QByteArray WindowManagerState(QWidget* window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), WindowId(window), QStringLiteral("_NET_WM_STATE")});
    if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0)
        return {};
    return xprop.readAllStandardOutput();
}

// Whether the window manager has made the window maximised: Qt counts it so
// as soon as the program has asked, before the window manager has acted on
// the request, and a request from outside sent in between is overtaken by it.
bool WindowManagerHasItMaximised(QWidget* window)
{
    if (!UnderX11())
        return window->isMaximized();
    const QByteArray state = WindowManagerState(window);
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// Whether the window manager has made the window full screen or maximised.
bool WindowManagerHasItEnlarged(QWidget* window, Qt::WindowState state)
{
    if (state == Qt::WindowMaximized)
        return WindowManagerHasItMaximised(window);
    return UnderX11() ? WindowManagerState(window).contains("_NET_WM_STATE_FULLSCREEN")
                      : window->isFullScreen();
}

// Back from full screen or maximised, as the window manager's key or
// button would bring it.
void RequestRestored(QWidget* window, Qt::WindowState state)
{
    if (state == Qt::WindowMaximized)
        return RequestMaximised(window, false);
    if (UnderX11())
        QVERIFY(RequestState(window, QStringLiteral("remove,fullscreen")));
    else
        window->windowHandle()->showNormal();
}

// Whether the X11 window manager has the window minimised (or hidden
// otherwise, _NET_WM_STATE_HIDDEN).
bool HiddenByTheWindowManager(QWidget* window)
{
    return WindowManagerState(window).contains("_NET_WM_STATE_HIDDEN");
}

// Whether the window is on the screen as the X server has it (mapped, and
// its frame too).
bool Viewable(QWidget* window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), WindowId(window)});
    return xwininfo.waitForFinished(5000) && xwininfo.readAllStandardOutput().contains("IsViewable");
}

// Asks the X11 window manager for a change that nothing on the screen
// shows and waits until it has made it: whether the task bar lists the main
// window, which neither the program nor these tests look at, flipped. (Not
// a secondary window's: mutter changes nothing of a window it keeps with
// its owner.)
bool WindowManagerAnswered()
{
    const auto listed = [] { return !WindowManagerState(Form1).contains("_NET_WM_STATE_SKIP_TASKBAR"); };
    const bool wasListed = listed();
    const QString change = wasListed ? QStringLiteral("add") : QStringLiteral("remove");
    return RequestState(Form1, change + QStringLiteral(",skip_taskbar")) &&
           QTest::qWaitFor([&] { return listed() != wasListed; }, 5000);
}

// Waits until the window manager has handled every request sent to it so
// far, and the program every answer to them: what did not happen by then
// does not happen. Requests reach an X11 window manager in the order they
// were sent, so once it has made a change asked after them, the earlier
// ones are handled. It is asked twice, with the program's own events
// handled after each, so that the second change shows the window manager
// has also handled what the program answered. Under Wayland the round
// trips to the compositor that handling the events begins with do the same.
bool WindowManagerCaughtUp()
{
    for (int round = 0; round < 2; ++round) {
        if ((UnderX11() && !WindowManagerAnswered()) || !windowtesting::HandleEventsUpToNow())
            return false;
    }
    return true;
}

// Activated as a task bar or Alt+Tab would; under Wayland, where no client
// may activate a window and the test has no pointer of the compositor's to
// click with, as Qt makes it active when the compositor has.
void RequestActive(QWidget* window)
{
    if (UnderX11())
        QVERIFY(
            Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), WindowId(window)}));
    else
        QApplication::setActiveWindow(window);
}

platform::FormScrollArea* SeriesArea()
{
    return windowtesting::Child<platform::FormScrollArea>(Form6, "ScrollArea");
}

QPoint SeriesScroll()
{
    return {SeriesArea()->horizontalScrollBar()->value(), SeriesArea()->verticalScrollBar()->value()};
}

// Opens `window` from its menu entry and runs `whileShown` once it is active.
bool WhileShown(QDialog* window, const char* entry, const std::function<void()>& whileShown)
{
    return windowtesting::WhileModal(
        window, [entry] { windowtesting::Child<QAction>(Form1, entry)->trigger(); },
        [&] {
            QVERIFY(windowtesting::WaitForActive(window));
            whileShown();
        });
}

// Closed once the compositor has answered its last frame, where that was
// drawn an instant ago at a size the window system gave it (Qt's race in
// WindowTesting.h).
void CloseOnceDrawn(QWidget* window)
{
    windowtesting::AwaitLastFrameAnswer(window);
    window->close();
}

struct Secondary {
    QDialog* window;
    const char* entry;
};

QList<Secondary> Secondaries()
{
    return {{AboutBox, "Oprogramie1"}, {Form3, "Pomoc3"},   {Form4, "Pomoc1"},
            {Form5, "Warto1"},         {Form6, "Zamknij1"}, {Form7, "Kodliterowy1"}};
}

// The size of `window` when its window was first exposed, and under X11
// the size it asked the window manager for as it was mapped (the user
// specified size of WM_NORMAL_HINTS), read before the program corrects
// anything on that exposure.
struct ExposedSize : QObject {
    explicit ExposedSize(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched == window_->windowHandle() && !size.isValid()) {
            size = window_->size();
            if (UnderX11())
                asked = askedSize();
            qApp->removeEventFilter(this);
        }
        return false;
    }
    QSize askedSize() const
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), WindowId(window_), QStringLiteral("WM_NORMAL_HINTS")});
        if (!xprop.waitForFinished(5000))
            return {};
        static const QRegularExpression user(QStringLiteral("user specified size: (\\d+) by (\\d+)"));
        const QRegularExpressionMatch found = user.match(QString::fromLatin1(xprop.readAllStandardOutput()));
        return found.hasMatch() ? QSize(found.captured(1).toInt(), found.captured(2).toInt()) : QSize();
    }
    QWidget* window_;
    QSize size;
    QSize asked;
};

// How many times `window` has been hidden.
struct HideCount : QObject {
    explicit HideCount(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide)
            ++hidden;
        return false;
    }
    QWidget* window_;
    int hidden = 0;
};

// Each window of the program painted with a drawing store (the window's
// size at the screen's scale, in memory) larger than both the screens and
// the window's own smallest size, with the largest such store.
struct StoresTooLarge : QObject {
    StoresTooLarge() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        QBackingStore* store = window->backingStore();
        if (!store)
            return false;
        ++painted;
        const QSize bound = window->screen()->virtualSize().expandedTo(window->minimumSize());
        const QSize size = store->size();
        if (size.width() > bound.width() || size.height() > bound.height())
            found[window->objectName()] = found.value(window->objectName()).expandedTo(size);
        return false;
    }
    int painted = 0;
    QHash<QString, QSize> found;
};

}  // namespace

class PlacementTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        stores_ = std::make_unique<StoresTooLarge>();
        windowtesting::StartProgram();
        Form1->show();
        // Asked for as well: a window manager still starting up (xfwm4 on a
        // loaded machine) takes a window mapped meanwhile in as one it found
        // there, without the focus.
        Form1->activateWindow();
        QVERIFY(windowtesting::WaitForActive(Form1));
    }

    // Runs first: the series window's first showing. Its design gives its
    // outer size; under X11 it is mapped at the size its frame leaves it,
    // not sized once by a guess and again when framed (openbox frames this
    // resizable window otherwise than the fixed main window).
    void firstShowingKeepsWhatTheUserDoes()
    {
        const QSize designed(545, 387);
        ExposedSize exposed(Form6);
        WhileShown(Form6, "Zamknij1", [&] {
            QTRY_COMPARE(Form6->frameGeometry().size(), designed);
            if (UnderX11()) {
                QCOMPARE(exposed.size, Form6->size());
                // Never more than the design, whatever frame Qt measured
                // before the window manager told it (KWin).
                QCOMPARE(exposed.asked, Form6->size());
            }
            // Asking the window manager made no native widget of any control.
            for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form6)}) {
                for (QWidget* control : window->findChildren<QWidget*>())
                    QVERIFY2(control->isWindow() || !control->internalWinId(),
                             qPrintable(control->objectName()));
            }
            QTRY_VERIFY(SeriesScroll() != QPoint(0, 0));  // the button brought into view

            RequestMaximised(Form6, true);
            QTRY_VERIFY(Form6->isMaximized());
            QTRY_VERIFY(Form6->width() > designed.width());
            QVERIFY(WindowManagerCaughtUp());  // a placement going on would have undone it
            QVERIFY(Form6->isMaximized());
            QVERIFY(Form6->width() > designed.width());

            RequestMaximised(Form6, false);
            QTRY_VERIFY(!Form6->isMaximized());
            QTRY_COMPARE(Form6->frameGeometry().size(), designed);

            // The user scrolls to the top left, then resizes and back.
            for (QScrollBar* bar : {SeriesArea()->horizontalScrollBar(), SeriesArea()->verticalScrollBar()}) {
                bar->setSliderPosition(bar->minimum());
                bar->triggerAction(QAbstractSlider::SliderToMinimum);
            }
            QCOMPARE(SeriesScroll(), QPoint(0, 0));
            const QSize client = Form6->size();
            Form6->windowHandle()->resize(600, 400);
            QTRY_COMPARE(Form6->size(), QSize(600, 400));
            Form6->windowHandle()->resize(client);
            QTRY_COMPARE(Form6->size(), client);
            QVERIFY(WindowManagerCaughtUp());
            QCOMPARE(SeriesScroll(), QPoint(0, 0));
            Form6->close();
        });
    }

    // A series window painted ahead under X11 is painted at the size and
    // scroll its first showing gives it, once the window manager has told
    // its frame: the showing neither resizes nor scrolls it again.
    void paintedAheadAsItWillBeShown()
    {
        if (!UnderX11())
            QSKIP("only an X11 window manager tells a frame before the window is mapped");
        TForm6 ahead(Form1);
        ahead.buildNow();
        // The window manager's answer to the question the window asked as it
        // was built, where it answers such questions at all (kwin_x11 and i3
        // do not: there the frame of the main window stands in).
        if (platform::WindowManagerTellsFrames(&ahead))
            QTRY_VERIFY(platform::FrameAnsweredYet(&ahead).has_value());
        platform::PaintAhead(&ahead);
        auto* area = windowtesting::Child<platform::FormScrollArea>(&ahead, "ScrollArea");
        const QSize sizeAhead = ahead.size();
        const QPoint scrollAhead(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        QVERIFY(scrollAhead.y() > 0);
        ExposedSize exposed(&ahead);
        windowtesting::WhileModal(
            &ahead, [&] { ahead.exec(); },
            [&] {
                QVERIFY(windowtesting::WaitForActive(&ahead));
                // Some window managers (KWin) tell the frame as they activate
                // the window.
                QTRY_COMPARE(ahead.frameGeometry().size(), QSize(545, 387));
                QCOMPARE(exposed.size, sizeAhead);
                QCOMPARE(exposed.asked, sizeAhead);
                QCOMPARE(ahead.size(), sizeAhead);
                QVERIFY(WindowManagerCaughtUp());
                QCOMPARE(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()),
                         scrollAhead);
                ahead.close();
            });
    }

    void leftMaximisedRestoresToTheEarlierSize_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<QSize>("userSize");
        QTest::addColumn<bool>("oneDirectionFirst");
        QTest::newRow("both directions at once") << Qt::WindowMaximized << QSize() << false;
        QTest::newRow("resized by the user") << Qt::WindowMaximized << QSize(700, 500) << false;
        // As fluxbox maximises even when asked for both: the window is
        // maximised down the screen a moment before it is across.
        if (UnderX11())
            QTest::newRow("down the screen, then across") << Qt::WindowMaximized << QSize() << true;
        // What sway, which maximises no floating window, has instead.
        QTest::newRow("full screen") << Qt::WindowFullScreen << QSize(700, 500) << false;
    }

    // Maximised or full screen, closed and shown again so, then restored:
    // the size the user had before comes back, whatever the window manager
    // or compositor saw of the window's mapping.
    void leftMaximisedRestoresToTheEarlierSize()
    {
        QFETCH(Qt::WindowState, state);
        QFETCH(QSize, userSize);
        QFETCH(bool, oneDirectionFirst);
        QSize normal;
        QPoint place;
        QString refused;
        WhileShown(Form6, "Zamknij1", [&] {
            QTRY_VERIFY(!Form6->isMaximized());
            if (userSize.isValid()) {
                Form6->windowHandle()->resize(userSize);
                QTRY_COMPARE(Form6->size(), userSize);
            }
            normal = Form6->size();
            place = Form6->geometry().topLeft();
            if (oneDirectionFirst) {
                QVERIFY(RequestState(Form6, QStringLiteral("add,maximized_vert")));
                QTRY_VERIFY(Form6->height() > normal.height());
                QVERIFY(WindowManagerCaughtUp());
                QCOMPARE(Form6->width(), normal.width());
                QVERIFY(RequestState(Form6, QStringLiteral("add,maximized_horz")));
                // xfwm4 restores a window so asked instead.
                QVERIFY(WindowManagerCaughtUp());
                if (!WindowManagerHasItMaximised(Form6)) {
                    refused = QStringLiteral(
                        "the window manager maximises no window in one direction after the other");
                    Form6->close();
                    return;
                }
            } else {
                RequestEnlarged(Form6, state);
                // xfwm4 makes no modal window full screen. (A Wayland
                // compositor may take longer to say so than to answer.)
                QVERIFY(WindowManagerCaughtUp());
                if (UnderX11() && state == Qt::WindowFullScreen &&
                    !WindowManagerHasItEnlarged(Form6, state)) {
                    refused = QStringLiteral("the window manager makes no modal window full screen");
                    Form6->close();
                    return;
                }
            }
            QTRY_VERIFY((Form6->windowState() & state) && Form6->width() > normal.width());
            CloseOnceDrawn(Form6);
        });
        if (!refused.isEmpty())
            QSKIP(qPrintable(refused));
        WhileShown(Form6, "Zamknij1", [&] {
            QTRY_VERIFY((Form6->windowState() & state) && Form6->width() > normal.width());
            QTRY_VERIFY(WindowManagerHasItEnlarged(Form6, state));
            // Restored by a person, not in the same instant: Qt has heard of
            // the maximise first (Qt takes in only the last of several
            // changes of the state that reach it together, and fluxbox
            // makes two, one direction after the other).
            QVERIFY(WindowManagerCaughtUp());
            RequestRestored(Form6, state);
            QTRY_VERIFY(!(Form6->windowState() & state));
            QTRY_COMPARE(Form6->size(), normal);
            // And where it was: openbox moved it down by its frame's corner
            // each time. Some window managers (icewm) size the frame first
            // and move it afterwards. Under Wayland positions are the
            // compositor's.
            if (!UnderWayland())
                QTRY_COMPARE(Form6->geometry().topLeft(), place);
            CloseOnceDrawn(Form6);
        });
    }

    // Opened again right after it was closed, a modal window is mapped
    // once: mutter and KWin under Wayland tell the main window's activation
    // that followed the closing only after the window has shown again, and
    // the program took that for the user bringing the main window up over a
    // minimised modal window, and mapped the window anew.
    void reopenedAtOnceIsMappedOnce()
    {
        WhileShown(Form6, "Zamknij1", [] { Form6->close(); });
        HideCount count(Form6);
        WhileShown(Form6, "Zamknij1", [&] {
            QVERIFY(WindowManagerCaughtUp());
            QCOMPARE(count.hidden, 0);
            Form6->close();
        });
    }

    // Neither maximised nor full screen, whether the window manager refuses
    // by itself (openbox and icewm refuse to maximise a window of fixed
    // size) or not (fluxbox does as asked).
    void fixedWindowsNeverMaximise_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Qt::WindowState>("state");
        QList<QString> entries{QString()};
        for (const Secondary& secondary : Secondaries())
            if (secondary.window != Form6)
                entries << QString::fromLatin1(secondary.entry);
        for (const QString& entry : entries) {
            const QString window = entry.isEmpty() ? QStringLiteral("main window") : entry;
            QTest::addRow("%s maximised", qPrintable(window)) << entry << Qt::WindowMaximized;
            QTest::addRow("%s full screen", qPrintable(window)) << entry << Qt::WindowFullScreen;
        }
    }

    void fixedWindowsNeverMaximise()
    {
        QFETCH(QString, entry);
        QFETCH(Qt::WindowState, state);
        const auto check = [state](QWidget* window) {
            // The client's size: the frame's may still be on its way.
            const QSize size = window->size();
            RequestEnlarged(window, state);
            QVERIFY(WindowManagerCaughtUp());  // its answer and ours
            QVERIFY(!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
            if (UnderX11()) {
                const QByteArray managers = WindowManagerState(window);
                QVERIFY2(!managers.contains("MAXIMIZED") && !managers.contains("FULLSCREEN"), managers);
            }
            // A Wayland compositor insists on the maximised size until it
            // has been shown, then hands the fixed size back.
            if (UnderWayland())
                QTRY_COMPARE(window->size(), size);
            else
                QCOMPARE(window->size(), size);
        };
        if (entry.isEmpty()) {
            check(Form1);
            return;
        }
        for (const Secondary& secondary : Secondaries())
            if (entry == QLatin1String(secondary.entry))
                WhileShown(secondary.window, secondary.entry, [&] {
                    check(secondary.window);
                    secondary.window->close();
                });
    }

    void reopenedWindowComesBackWhereItWas_data() { secondaryRows(); }

    // Where it was left, to the pixel, however often it is reopened: the
    // frame's corner is not the client's.
    void reopenedWindowComesBackWhereItWas()
    {
        QFETCH(int, index);
        const Secondary secondary = Secondaries().at(index);
        QDialog* window = secondary.window;
        QRect left;
        for (int opening = 0; opening < 3; ++opening) {
            WhileShown(window, secondary.entry, [&] {
                if (left.isValid())
                    QCOMPARE(window->geometry(), left);
                left = window->geometry();
                window->close();
            });
        }
    }

    void everySecondaryWindowBelongsToTheMainWindow()
    {
        for (const Secondary& secondary : Secondaries()) {
            WhileShown(secondary.window, secondary.entry, [&] {
                QCOMPARE(secondary.window->windowHandle()->transientParent(), Form1->windowHandle());
                if (UnderX11()) {
                    QProcess xprop;
                    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(secondary.window),
                                                          QStringLiteral("WM_TRANSIENT_FOR")});
                    QVERIFY(xprop.waitForFinished());
                    const QString answer = QString::fromLatin1(xprop.readAllStandardOutput());
                    QVERIFY2(answer.contains(WindowId(Form1)), qPrintable(answer));
                }
                secondary.window->close();
            });
        }
    }

    void titleBarButtonsAsDesigned_data() { secondaryRows(); }

    // A window whose design has a minimise button is a normal window to the
    // window manager, which then gives it its buttons (mutter and metacity
    // give a dialog none); one with a dialog border stays a dialog (some
    // window managers let even that one be minimised).
    void titleBarButtonsAsDesigned()
    {
        if (!UnderX11())
            QSKIP("window types and allowed actions are X11's");
        QFETCH(int, index);
        const Secondary secondary = Secondaries().at(index);
        QDialog* window = secondary.window;
        WhileShown(window, secondary.entry, [window] {
            const bool minimises = window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
            const bool maximises = window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), WindowId(window), QStringLiteral("_NET_WM_WINDOW_TYPE"),
                         QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
            QVERIFY(xprop.waitForFinished());
            const QString answer = QString::fromLatin1(xprop.readAllStandardOutput());
            // The first type listed is the one that counts.
            QVERIFY2(answer.contains(minimises ? QLatin1String("= _NET_WM_WINDOW_TYPE_NORMAL")
                                               : QLatin1String("= _NET_WM_WINDOW_TYPE_DIALOG")),
                     qPrintable(answer));
            // Where the window manager tells what it allows.
            if (answer.contains(QLatin1String("_NET_WM_ACTION_CLOSE"))) {
                if (minimises)
                    QVERIFY2(answer.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")), qPrintable(answer));
                if (maximises)
                    QVERIFY2(answer.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE_HORZ")),
                             qPrintable(answer));
            }
            window->close();
        });
    }

    // Whatever the window manager made of the windows above, none took
    // more pixels than the screens there are can show, or than its design
    // asks for where that is larger.
    void noWindowLargerThanTheScreens()
    {
        // Left maximised and shown again: mapped at its normal size, then
        // maximised, the program's own requests to the window manager
        // after mapping (fluxbox answered one with 65534 pixels square).
        WhileShown(Form6, "Zamknij1", [] {
            RequestMaximised(Form6, true);
            QTRY_VERIFY(Form6->isMaximized());
            CloseOnceDrawn(Form6);
        });
        WhileShown(Form6, "Zamknij1", [] {
            // Maximised by the program once mapped, and by the window
            // manager after.
            QTRY_VERIFY(Form6->isMaximized());
            QTRY_VERIFY(WindowManagerHasItMaximised(Form6));
            CloseOnceDrawn(Form6);
        });
        QVERIFY(stores_->painted > 0);
        QStringList larger;
        for (auto window = stores_->found.cbegin(); window != stores_->found.cend(); ++window)
            larger
                << QStringLiteral("%1 %2 x %3").arg(window.key()).arg(window->width()).arg(window->height());
        QVERIFY2(larger.isEmpty(), qPrintable(larger.join(u", ")));
    }

    void firstShowingOnASmallScreen_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("main window") << -1;
        const QList<Secondary> secondaries = Secondaries();
        for (int i = 0; i < secondaries.size(); ++i)
            QTest::newRow(secondaries[i].entry) << i;
    }

    // On a screen too small for the designs (a session of 640 x 480) a
    // window opens where its design puts it if it fits there, and
    // otherwise at the place nearest to that with the whole window on the
    // screen. Its first showing only: later ones are where it was left.
    void firstShowingOnASmallScreen()
    {
        const QRect screen = Form1->screen()->availableGeometry();
        if (!UnderX11() || screen.width() >= 1024)
            QSKIP("only in a session with a small screen, where the program places its windows");
        QFETCH(int, index);
        // Whole on the screen where it fits, otherwise at its top or left edge.
        const auto onScreen = [&screen](QRect frame) {
            const auto along = [](int from, int length, int screenFrom, int screenLength) {
                return length <= screenLength
                           ? from >= screenFrom && from + length <= screenFrom + screenLength
                           : from == screenFrom;
            };
            return along(frame.x(), frame.width(), screen.x(), screen.width()) &&
                   along(frame.y(), frame.height(), screen.y(), screen.height());
        };
        const auto check = [&](QWidget* window, std::optional<QPoint> designed) {
            const QRect frame = window->frameGeometry();
            QVERIFY2(onScreen(frame), qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                                     .arg(frame.x())
                                                     .arg(frame.y())
                                                     .arg(frame.width())
                                                     .arg(frame.height())));
            if (designed && screen.contains(QRect(*designed, frame.size())))
                QCOMPARE(frame.topLeft(), *designed);
        };
        if (index < 0) {
            check(Form1, Form1->property("firstPosition").toPoint());
            return;
        }
        const Secondary secondary = Secondaries().at(index);
        QDialog* window = secondary.window;
        const QVariant designed = window->property("firstPosition");
        WhileShown(window, secondary.entry, [&] {
            QTRY_VERIFY(onScreen(window->frameGeometry()));
            check(window, designed.isValid() ? std::optional<QPoint>(designed.toPoint()) : std::nullopt);
            window->close();
        });
    }

    void clickOnTheMainWindowLeavesTheModalWindowAbove_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("menu bar") << QStringLiteral("menu bar");
        QTest::newRow("title bar") << QStringLiteral("title bar");
    }

    // A click on the main window beside its open modal window, on the
    // client or on the frame, leaves the modal window above and with the
    // keys, typed as the user types them (to the window with the X input
    // focus); and once it is closed the main window has them.
    void clickOnTheMainWindowLeavesTheModalWindowAbove()
    {
        if (!UnderX11())
            QSKIP("stacking is the window manager's");
        QFETCH(QString, where);
        WhileShown(Form5, "Warto1", [&where] {
            // Far from the modal window: the main window's top left corner,
            // or the middle of its title bar.
            const QRect frame = Form1->frameGeometry();
            const QPoint spot = where == u"menu bar"
                                    ? Form1->mapToGlobal(QPoint(5, 5))
                                    : QPoint(frame.center().x(), (frame.top() + Form1->geometry().top()) / 2);
            QVERIFY(!Form5->frameGeometry().contains(spot));
            QVERIFY(Run(QStringLiteral("xdotool"),
                        {QStringLiteral("mousemove"), QString::number(spot.x()), QString::number(spot.y()),
                         QStringLiteral("click"), QStringLiteral("1")}));
            QVERIFY(WindowManagerCaughtUp());
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"),
                        {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
            QVERIFY(xprop.waitForFinished());
            const QString stacking = QString::fromLatin1(xprop.readAllStandardOutput());
            const qsizetype main = stacking.indexOf(WindowId(Form1));
            const qsizetype modal = stacking.indexOf(WindowId(Form5));
            QVERIFY2(main >= 0 && modal > main, qPrintable(stacking));  // bottom to top
            QTRY_COMPARE(QApplication::activeWindow(), Form5);
            // Space presses its focused button, "Zamknij".
            QCOMPARE(QApplication::focusWidget(), windowtesting::Child<QPushButton>(Form5, "Button1"));
            QVERIFY(Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}));
            QTRY_VERIFY(!Form5->isVisible());
        });
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        auto* file = windowtesting::Child<QMenu>(Form1, "Pilk1");
        QVERIFY(Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+p")}));
        QTRY_VERIFY(file->isVisible());
        QVERIFY(Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY(!file->isVisible());
    }

    void minimisedModalWindowComesBackWithItsOwner_data() { secondaryRows(); }

    void minimisedModalWindowComesBackWithItsOwner()
    {
        QFETCH(int, index);
        const Secondary secondary = Secondaries().at(index);
        QDialog* window = secondary.window;
        WhileShown(window, secondary.entry, [window] {
            window->windowHandle()->showMinimized();
            // A Wayland client never hears of its window being minimised,
            // nor does Qt keep it so; it only loses the keyboard.
            if (UnderWayland())
                QTRY_VERIFY(QApplication::activeWindow() != window);
            // Some window managers minimise no modal window, or only some
            // (mutter no dialog, and the others at times): then nothing can
            // leave the program looking frozen. Minimised as the window
            // manager has it: Qt may count the window minimised once it has
            // asked, whatever the answer.
            else if (!QTest::qWaitFor([window] { return HiddenByTheWindowManager(window); }, 2000)) {
                window->close();
                QSKIP("the window manager keeps a modal window from being minimised");
            }
            // Brought back by a person, not in the same instant: the program
            // has heard all that the window manager made of the minimise.
            if (UnderX11())
                QVERIFY(WindowManagerCaughtUp());
            RequestActive(Form1);
            QTRY_VERIFY(!window->isMinimized());
            // And on the screen: Qt's word is not the window manager's.
            if (UnderX11())
                QTRY_VERIFY(Viewable(window));
            QTRY_COMPARE(QApplication::activeWindow(), window);
            window->close();
        });
    }

    void cleanupTestCase()
    {
        DestroyForms();
        stores_.reset();
    }

private:
    // One row for each secondary window, by its index in Secondaries().
    static void secondaryRows()
    {
        QTest::addColumn<int>("index");
        const QList<Secondary> secondaries = Secondaries();
        for (int i = 0; i < secondaries.size(); ++i)
            QTest::newRow(secondaries[i].entry) << i;
    }

    std::unique_ptr<StoresTooLarge> stores_;
};

QTEST_MAIN(PlacementTests)
#include "placement_tests.moc"
