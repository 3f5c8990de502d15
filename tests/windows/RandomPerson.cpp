// SPDX-License-Identifier: MIT
#include "RandomPerson.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <iterator>

#include "platform/locale/DecimalSeparator.h"
#include "platform/windows/ModalForm.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define TELWIK_SANITIZED 1
#endif

namespace windowtesting {

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* name;
};

namespace {

// Settings a person may switch to: a comma, a point, the Arabic decimal
// separator (two bytes of UTF-8), none at all and a name no locale has.
const char* const Locales[] = {"pl_PL.UTF-8", "C", "en_US.UTF-8",   "de_DE.UTF-8", "fa_IR.UTF-8",
                               "ar_EG.UTF-8", "",  "xx_YY.nonsense"};

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

const KeyPress Keys[] = {
    {Qt::Key_Backspace, None, "\b", "Backspace"},
    {Qt::Key_Backspace, None, "\b", "Backspace"},
    {Qt::Key_Delete, None, "\x7f", "Delete"},
    {Qt::Key_Delete, None, "\x7f", "Delete"},
    {Qt::Key_Left, None, "", "Left"},
    {Qt::Key_Right, None, "", "Right"},
    {Qt::Key_Up, None, "", "Up"},
    {Qt::Key_Down, None, "", "Down"},
    {Qt::Key_Home, None, "", "Home"},
    {Qt::Key_End, None, "", "End"},
    {Qt::Key_PageUp, None, "", "PageUp"},
    {Qt::Key_PageDown, None, "", "PageDown"},
    {Qt::Key_Tab, None, "\t", "Tab"},
    {Qt::Key_Backtab, Shift, "", "Shift+Tab"},
    {Qt::Key_Return, None, "\r", "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r", "keypad Enter"},
    {Qt::Key_Escape, None, "\x1b", "Escape"},
    {Qt::Key_Space, None, " ", "Space"},
    {Qt::Key_F4, None, "", "F4"},
    {Qt::Key_F10, None, "", "F10"},
    {Qt::Key_Insert, None, "", "Insert"},
    {Qt::Key_Menu, None, "", "Menu"},
    {Qt::Key_Alt, None, "", "Alt"},
    {Qt::Key_Left, Shift, "", "Shift+Left"},
    {Qt::Key_Home, Shift, "", "Shift+Home"},
    {Qt::Key_End, Shift, "", "Shift+End"},
    {Qt::Key_Backspace, Ctrl, "", "Ctrl+Backspace"},
    {Qt::Key_Delete, Ctrl, "", "Ctrl+Delete"},
    {Qt::Key_A, Ctrl, "\x01", "Ctrl+A"},
    {Qt::Key_C, Ctrl, "\x03", "Ctrl+C"},
    {Qt::Key_X, Ctrl, "\x18", "Ctrl+X"},
    {Qt::Key_V, Ctrl, "\x16", "Ctrl+V"},
    {Qt::Key_Z, Ctrl, "\x1a", "Ctrl+Z"},
    {Qt::Key_Y, Ctrl, "\x19", "Ctrl+Y"},
    {Qt::Key_Z, Ctrl | Shift, "\x1a", "Ctrl+Shift+Z"},
    {Qt::Key_Tab, Ctrl, "", "Ctrl+Tab"},
    {Qt::Key_Backtab, Ctrl | Shift, "", "Ctrl+Shift+Tab"},
    {Qt::Key_PageDown, Ctrl, "", "Ctrl+PageDown"},
    {Qt::Key_Down, Alt, "", "Alt+Down"},
    {Qt::Key_Up, Alt, "", "Alt+Up"},
    {Qt::Key_P, Alt, "p", "Alt+P"},
    {Qt::Key_O, Alt, "o", "Alt+O"},
    {Qt::Key_T, Alt, "t", "Alt+T"},
    {Qt::Key_Z, Alt, "z", "Alt+Z"},
};

// A window's name for the log and for a stable order: popups have none of
// their own, so they go by the control they belong to.
QString WindowName(const QWidget* window)
{
    if (window->objectName().isEmpty() && window->parentWidget())
        return Name(window->parentWidget()) + u'/' + Name(window);
    return Name(window);
}

// The key a keyboard sends for a typed character; Qt has none for most.
Qt::Key KeyOf(const QString& text)
{
    if (text.size() != 1 || text[0].unicode() >= 0x80)
        return Qt::Key_unknown;
    const QChar c = text[0].toUpper();
    return c.isLetterOrNumber() || c == u' ' ? Qt::Key(c.unicode()) : Qt::Key_unknown;
}

RandomPerson* Running = nullptr;

}  // namespace

// A text for the event log: short, every character readable.
QString LogText(const QString& text)
{
    constexpr int Longest = 24;
    QString shown;
    for (const QChar c : text.left(Longest)) {
        if (c.isPrint() && !c.isSurrogate())
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    if (text.size() > Longest)
        shown += QStringLiteral("... (%1 UTF-16 units)").arg(text.size());
    return u'"' + shown + u'"';
}

QString Name(const QObject* object)
{
    if (!object)
        return QStringLiteral("nothing");
    if (!object->objectName().isEmpty())
        return object->objectName();
    return QString::fromLatin1(object->metaObject()->className());
}

RandomPerson::RandomPerson(quint32 seed, int events, QWidget* mainWindow)
    : engine_(seed), total_(events), mainWindow_(mainWindow)
{
    trace_ = qEnvironmentVariableIntValue("TELWIK_RANDOM_TRACE") != 0;
    savedLocale_ = qgetenv("LC_ALL");
    hadLocale_ = qEnvironmentVariableIsSet("LC_ALL");
    windows_ << mainWindow;
    QList<QWidget*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<platform::ModalForm*>(widget))
            forms << widget;
    }
    std::sort(forms.begin(), forms.end(),
              [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    for (QWidget* form : forms)
        windows_ << form;
    for (const auto* action : mainWindow_->findChildren<QAction*>()) {
        if (!action->isSeparator() && !action->menu() && !action->objectName().isEmpty())
            menuActions_ << const_cast<QAction*>(action);
    }
    qApp->installEventFilter(this);
    Running = this;
#ifdef TELWIK_SANITIZED
    __sanitizer_set_death_callback([] {
        if (Running)
            fprintf(stderr, "%s\n", qPrintable(Running->lastEvents()));
    });
#endif
}

RandomPerson::~RandomPerson()
{
    Running = nullptr;
    qApp->removeEventFilter(this);
    if (hadLocale_)
        qputenv("LC_ALL", savedLocale_);
    else
        qunsetenv("LC_ALL");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

void RandomPerson::run()
{
    while (!finished()) {
        if (!mainWindow_->isVisible()) {
            // The program has ended; a person starts it again.
            note(QStringLiteral("starts the program again"));
            mainWindow_->show();
            mainWindow_->activateWindow();
            QCoreApplication::processEvents();
        }
        drive(mainWindow_);
    }
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    for (QWidget* window : windows_) {
        if (window != mainWindow_ && window->isVisible())
            fail(Name(window) + QStringLiteral(" is still up after the run"));
    }
}

// Where input goes now: an open list or menu, else the modal window up,
// else the main window.
QWidget* RandomPerson::up() const
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return mainWindow_;
}

bool RandomPerson::finished() const
{
    if (!failure_.isEmpty() || QTest::currentTestFailed())
        return true;
    // Past the count only until every window has been shown: the menu is
    // reached a few times in a thousand events, and its entries in turn.
    return sent_ >= total_ && (notShown().isEmpty() || sent_ >= 4 * total_);
}

void RandomPerson::note(const QString& what)
{
    ++sent_;
    remember(QStringLiteral("#%1 %2").arg(sent_).arg(what));
}

void RandomPerson::remember(const QString& line)
{
    if (trace_)
        fprintf(stderr, "%s\n", qPrintable(line));  // QTest would stop after 2000 lines
    recent_.push_back(line);
    if (recent_.size() > 30)
        recent_.pop_front();
}

void RandomPerson::fail(const QString& what)
{
    if (failure_.isEmpty())
        failure_ = QStringLiteral("after event #%1: %2\n%3").arg(sent_).arg(what, lastEvents());
}

// Sends events while `level`, a window just brought up, is up: into it
// and into whatever it opens. Closes it when the run is over.
void RandomPerson::drive(QWidget* level)
{
    QPointer<QWidget> window(level);
    driving_ << level;
    while (window && window->isVisible() && !finished())
        step();
    driving_.removeOne(level);
    if (window && window->isVisible() && window != mainWindow_) {
        while (QApplication::activePopupWidget() && QApplication::activePopupWidget() != window)
            QApplication::activePopupWidget()->close();
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->reject();
        else
            window->close();
    }
}

// One event, or a few that belong together, then the checks. A window
// the event shows with a loop of its own (a modal window, a menu run by
// exec, a drag) is driven from inside that loop, by a timer that dies
// with the step.
void RandomPerson::step()
{
    QWidget* target = up();
    const int loopLevel = QThread::currentThread()->loopLevel();
    const QHash<QWidget*, Measure> sizes = resizableSizes();
    bool nested = false;
    int idle = 0;
    QObject watch;
    auto* timer = new QTimer(&watch);
    timer->setInterval(0);
    connect(timer, &QTimer::timeout, &watch, [&] {
        if (QThread::currentThread()->loopLevel() <= loopLevel)
            return;
        nested = true;
        QWidget* shown = up();
        if (shown != target && shown->isVisible() && !driving_.contains(shown)) {
            idle = 0;
            drive(shown);
        } else if (++idle >= 3) {
            endUnknownLoop();
        }
    });
    timer->start();
    resized_ = nullptr;

    act(target);

    timer->stop();
    if (!nested)
        checkResizableSizes(sizes);
    if (!finished() && check_)
        check_();
}

void RandomPerson::act(QWidget* target)
{
    const int roll = below(100);
    if (roll < 18)
        clickAnywhere(target);
    else if (roll < 36)
        clickControl(target);
    else if (roll < 44)
        type(randomText(1 + below(3)));
    else if (roll < 58)
        typeEntry(target);
    else if (roll < 72)
        pressKey(Keys[below(int(std::size(Keys)))]);
    else if (roll < 75)
        paste();
    else if (roll < 77)
        typeLongText();
    else if (roll < 79)
        compose(randomText(1 + below(4)));
    else if (roll < 83)
        switchPage(target);
    else if (roll < 88)
        openOrClose(target);
    else if (roll < 91)
        resize(target);
    else if (roll < 95)
        wheel(target);
    else if (roll < 97)
        drag(target);
    else if (roll < 98)
        changeLocale();
    else
        hover(target);
}

QString RandomPerson::randomCharacter()
{
    static const QString bandLetters = QStringLiteral("czarnybrązowyeonpmańżółtielbskfdgiwCZBPŻZNFSŁĄĘÓŚźć");
    const int kind = below(100);
    char32_t c;
    if (kind < 35)
        return QString(bandLetters[below(int(bandLetters.size()))]);
    if (kind < 50)
        c = char32_t(0x20 + below(0x5f));
    else if (kind < 62)
        c = char32_t(0xa0 + below(0x1b0));
    else if (kind < 72)
        c = char32_t(below(0xd800));
    else if (kind < 82)
        c = char32_t(0x10000 + below(0x100000));
    else if (kind < 90) {
        static const char32_t marks[] = {0x0300, 0x0301, 0x0328, 0x200b, 0x200d, 0x200e, 0x200f, 0x202e,
                                         0xfeff, 0xfffd, 0x0000, 0x0009, 0x000a, 0x000d, 0x007f, 0x001b};
        c = marks[below(int(std::size(marks)))];
    } else if (kind < 97) {
        static const char32_t firsts[] = {0x05d0, 0x0627, 0x4e00, 0x0e01, 0x1f600};
        c = firsts[below(int(std::size(firsts)))] + char32_t(below(26));
    } else {
        // Half of a surrogate pair, as a broken input method may send it.
        return QString(QChar(char16_t(0xd800 + below(0x800))));
    }
    return QString::fromUcs4(&c, 1);
}

QString RandomPerson::randomText(int characters)
{
    QString text;
    for (int i = 0; i < characters; ++i)
        text += randomCharacter();
    return text;
}

QWindow* RandomPerson::keyWindow()
{
    QWindow* window = QGuiApplication::focusWindow();
    return window && window->isVisible() ? window : up()->windowHandle();
}

// As a keyboard sends it: modifiers down, the key down and up, modifiers
// up. A key may close the window it went to (Alt closes a menu, which
// may delete itself); the rest then goes where the keys go now.
void RandomPerson::sendKey(QWindow* window, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    static const std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt},
    };
    QPointer<QWindow> target(window);
    const auto send = [&](bool press, int code, Qt::KeyboardModifiers held, const QString& keyText) {
        if (!target || !target->isVisible())
            target = keyWindow();
        QTest::simulateEvent(target, press, code, held, keyText, false);
    };
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, modifierKey] : modifierKeys) {
        if (modifiers & modifier) {
            send(true, modifierKey, held, {});
            held |= modifier;
        }
    }
    send(true, key, modifiers, text);
    send(false, key, modifiers, text);
    for (auto it = std::rbegin(modifierKeys); it != std::rend(modifierKeys); ++it) {
        if (modifiers & it->first) {
            send(false, it->second, held, {});
            held &= ~it->first;
        }
    }
}

void RandomPerson::pressKey(const KeyPress& key)
{
    QWindow* window = keyWindow();
    note(QStringLiteral("%1 on %2").arg(QString::fromLatin1(key.name), Name(window)));
    sendKey(window, key.key, QString::fromLatin1(key.text), key.modifiers);
}

// Each character as one key press.
void RandomPerson::type(const QString& text)
{
    for (int i = 0; i < text.size() && !finished(); ++i) {
        const int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString typed = text.mid(i, length);
        i += length - 1;
        QWindow* window = keyWindow();
        note(QStringLiteral("types %1 on %2").arg(LogText(typed), Name(window)));
        sendKey(window, KeyOf(typed), typed, None);
    }
}

// The start of one of the entries of a list, in any case, so that
// completion has something to find; mostly into a list that has nothing
// selected yet, so that pages get every band set.
void RandomPerson::typeEntry(QWidget* target)
{
    QList<QComboBox*> lists, unset;
    for (QComboBox* list : target->findChildren<QComboBox*>()) {
        if (list->isVisible() && list->isEnabled() && list->count() > 0) {
            lists << list;
            if (list->currentIndex() < 0)
                unset << list;
        }
    }
    if (lists.isEmpty())
        return type(randomText(1));
    QComboBox* list = pick(!unset.isEmpty() && chance(75) ? unset : lists);
    if (QApplication::focusWidget() != list) {
        clickIn(list, Qt::LeftButton);
        if (QApplication::focusWidget() != list || finished())
            return;
    }
    QString entry = list->itemText(below(list->count())).left(1 + below(4));
    if (chance(20))
        entry = entry.toUpper();
    else if (chance(20))
        entry[0] = entry[0].toUpper();
    if (chance(50))
        pressKey({Qt::Key_A, Ctrl, "\x01", "Ctrl+A"});
    type(entry);
    // With every list set, a person goes on to the button that follows.
    if (unset.size() == 1 && list->currentIndex() >= 0 && chance(90) && !finished())
        clickNextButton(list);
}

void RandomPerson::paste()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QString what;
    const int kind = below(12);
    if (kind < 10) {
        QString text;
        if (kind < 3)
            text = QStringLiteral("czerwony");
        else if (kind < 7)
            text = randomText(1 + below(60));
        else if (kind < 9)
            text = randomText(1000 + below(9000));
        else
            text = randomText(5) + u'\n' + QStringLiteral("zielony\r\nbrak") + u'\t' + randomText(5);
        clipboard->setText(text);
        what = LogText(text);
    } else if (kind == 10) {
        clipboard->clear();
        what = QStringLiteral("nothing (an emptied clipboard)");
    } else {
        // As the X11 clipboard reads when nobody owns it.
        clipboard->setMimeData(new QMimeData);
        what = QStringLiteral("nothing (contents in no format)");
    }
    QWindow* window = keyWindow();
    const bool shiftInsert = chance(30);
    note(QStringLiteral("pastes %1 on %2 with %3")
             .arg(what, Name(window), QLatin1String(shiftInsert ? "Shift+Insert" : "Ctrl+V")));
    if (shiftInsert)
        sendKey(window, Qt::Key_Insert, QString(), Shift);
    else
        sendKey(window, Qt::Key_V, QStringLiteral("\x16"), Ctrl);
}

// As an input method or a macro tool sends it: all in one press.
void RandomPerson::typeLongText()
{
    const QString text = randomText(200 + below(3000));
    if (chance(50))
        return compose(text);
    QWindow* window = keyWindow();
    note(QStringLiteral("types %1 in one key press on %2").arg(LogText(text), Name(window)));
    sendKey(window, Qt::Key_unknown, text, None);
}

// A text composed by an input method: shown as being composed, then
// committed.
void RandomPerson::compose(const QString& text)
{
    auto* focus = qobject_cast<QWidget*>(QGuiApplication::focusObject());
    if (!focus || !focus->testAttribute(Qt::WA_InputMethodEnabled))
        return type(text.left(2));
    note(QStringLiteral("composes %1 in %2").arg(LogText(text), Name(focus)));
    QInputMethodEvent composing(text.left(1), {});
    QCoreApplication::sendEvent(focus, &composing);
    if (QGuiApplication::focusObject() != focus)
        return;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(focus, &commit);
}

QPoint RandomPerson::randomPoint(QSize size)
{
    return {below(std::max(1, size.width())), below(std::max(1, size.height()))};
}

void RandomPerson::click(QWindow* window, QPoint pos, Qt::MouseButton button, bool twice)
{
    // A control may reach past the edge of its window; the click lands inside.
    pos = QPoint(std::clamp(pos.x(), 0, window->width() - 1), std::clamp(pos.y(), 0, window->height() - 1));
    QWidget* hit = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            hit = widget->childAt(pos) ? widget->childAt(pos) : widget;
    }
    const char* kind = button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
    note(QStringLiteral("%1 %2 click at (%3,%4) of %5 on %6")
             .arg(QString::fromLatin1(twice ? "double" : "single"), QString::fromLatin1(kind))
             .arg(pos.x())
             .arg(pos.y())
             .arg(Name(window), Name(hit)));
    // As a window manager does: a click on a window that takes input
    // activates it.
    if (!window->isActive() && hit && hit->window() == up())
        window->requestActivate();
    if (twice)
        QTest::mouseDClick(window, button, {}, pos);
    else
        QTest::mouseClick(window, button, {}, pos);
}

Qt::MouseButton RandomPerson::randomButton()
{
    const int roll = below(100);
    return roll < 82 ? Qt::LeftButton : roll < 94 ? Qt::RightButton : Qt::MiddleButton;
}

QList<QWidget*> RandomPerson::visibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowHandle() && !(widget->windowType() == Qt::ToolTip))
            windows << widget;
    }
    std::sort(windows.begin(), windows.end(),
              [](QWidget* a, QWidget* b) { return WindowName(a) < WindowName(b); });
    return windows;
}

// Mostly on the window that takes input, sometimes on any other shown.
void RandomPerson::clickAnywhere(QWidget* target)
{
    QWidget* window = target;
    if (chance(15))
        window = pick(visibleWindows());
    click(window->windowHandle(), randomPoint(window->windowHandle()->size()), randomButton(), chance(6));
}

void RandomPerson::clickIn(QWidget* widget, Qt::MouseButton button)
{
    const QPoint pos = widget->mapTo(widget->window(), randomPoint(widget->size()));
    click(widget->window()->windowHandle(), pos, button, chance(4));
}

void RandomPerson::clickNextButton(QWidget* from)
{
    QWidget* next = from->nextInFocusChain();
    for (int i = 0; i < 100 && next != from; ++i, next = next->nextInFocusChain()) {
        if (qobject_cast<QAbstractButton*>(next) && next->isVisible() && next->isEnabled())
            return clickIn(next, Qt::LeftButton);
    }
}

// On one of the controls of the window that takes input: its buttons
// and lists more often than the rest.
void RandomPerson::clickControl(QWidget* target)
{
    QList<QWidget*> buttons, lists, all;
    for (QWidget* widget : target->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (qobject_cast<QAbstractButton*>(widget))
            buttons << widget;
        else if (qobject_cast<QComboBox*>(widget))
            lists << widget;
        if ((widget->focusPolicy() & Qt::ClickFocus) || qobject_cast<QAbstractSlider*>(widget) ||
            qobject_cast<QMenuBar*>(widget) || qobject_cast<QTabBar*>(widget))
            all << widget;
    }
    const int roll = below(100);
    const QList<QWidget*>& from = roll < 25 && !buttons.isEmpty() ? buttons
                                  : roll < 60 && !lists.isEmpty() ? lists
                                                                  : all;
    if (from.isEmpty())
        return clickAnywhere(target);
    clickIn(pick(from), chance(92) ? Qt::LeftButton : randomButton());
}

void RandomPerson::switchPage(QWidget* target)
{
    QList<QTabWidget*> tabs;
    for (QTabWidget* widget : target->findChildren<QTabWidget*>()) {
        if (widget->isVisible())
            tabs << widget;
    }
    if (tabs.isEmpty())
        return pressKey({Qt::Key_Tab, Ctrl, "", "Ctrl+Tab"});
    QTabBar* bar = pick(tabs)->tabBar();
    if (chance(30))
        return pressKey(chance(50) ? KeyPress{Qt::Key_Tab, Ctrl, "", "Ctrl+Tab"}
                                   : KeyPress{Qt::Key_Backtab, Ctrl | Shift, "", "Ctrl+Shift+Tab"});
    const QRect tab = bar->tabRect(below(bar->count()));
    const QPoint pos = bar->mapTo(bar->window(), tab.topLeft() + randomPoint(tab.size()));
    click(bar->window()->windowHandle(), pos, Qt::LeftButton);
}

// On the main window: a menu entry, each in turn, so that every window
// is opened; elsewhere, now and then, the close box.
void RandomPerson::openOrClose(QWidget* target)
{
    if (target != mainWindow_ && chance(70))
        return clickAnywhere(target);
    if (target == mainWindow_ && !menuActions_.isEmpty() && chance(90)) {
        QAction* action = menuActions_[nextAction_++ % menuActions_.size()];
        note(QStringLiteral("chooses %1 \"%2\" from the menu").arg(Name(action), action->text()));
        action->trigger();
    } else if (target->windowType() == Qt::Popup) {
        pressKey({Qt::Key_Escape, None, "\x1b", "Escape"});
    } else {
        note(QStringLiteral("close box of %1").arg(Name(target)));
        QCloseEvent close;
        QCoreApplication::sendEvent(target->windowHandle(), &close);
    }
}

void RandomPerson::resize(QWidget* target)
{
    if (target->windowType() == Qt::Popup || target->minimumSize() == target->maximumSize())
        return wheel(target);
    resized_ = target;
    const int roll = below(10);
    if (roll < 6) {
        const QSize least = target->minimumSize();
        const QSize most = target->maximumSize().boundedTo(QSize(2000, 1500));
        const QSize size(least.width() + below(most.width() - least.width() + 1),
                         least.height() + below(most.height() - least.height() + 1));
        note(QStringLiteral("resizes %1 to %2x%3").arg(Name(target)).arg(size.width()).arg(size.height()));
        target->resize(size);
    } else if (roll < 8 && (target->windowFlags() & Qt::WindowMaximizeButtonHint)) {
        note(QStringLiteral("maximises %1").arg(Name(target)));
        target->showMaximized();
    } else {
        note(QStringLiteral("restores %1").arg(Name(target)));
        target->showNormal();
    }
    QCoreApplication::processEvents();
}

void RandomPerson::wheel(QWidget* target)
{
    const QPoint pos = randomPoint(target->windowHandle()->size());
    const int steps = (1 + below(3)) * (chance(50) ? 120 : -120);
    const bool sideways = chance(25);
    const Qt::KeyboardModifiers modifiers = chance(15) ? Ctrl : chance(15) ? Shift : None;
    note(QStringLiteral("turns the wheel %1 by %2 at (%3,%4) of %5")
             .arg(QString::fromLatin1(sideways ? "sideways" : "up or down"))
             .arg(steps)
             .arg(pos.x())
             .arg(pos.y())
             .arg(Name(target)));
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), sideways ? QPoint(steps, 0) : QPoint(0, steps),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target->windowHandle(), &event);
}

// Press, a few moves, release: across text, scroll bars, tabs, anything.
void RandomPerson::drag(QWidget* target)
{
    QPointer<QWindow> window = target->windowHandle();
    QPoint pos = randomPoint(window->size());
    note(QStringLiteral("presses the mouse at (%1,%2) of %3").arg(pos.x()).arg(pos.y()).arg(Name(target)));
    QTest::mousePress(window, Qt::LeftButton, {}, pos);
    for (int moves = 1 + below(4); moves > 0 && window && window->isVisible() && !finished(); --moves) {
        pos = randomPoint(window->size());
        note(QStringLiteral("drags to (%1,%2)").arg(pos.x()).arg(pos.y()));
        QTest::mouseMove(window, pos);
    }
    if (window && window->isVisible()) {
        note(QStringLiteral("releases the mouse"));
        QTest::mouseRelease(window, Qt::LeftButton, {}, pos);
    } else {
        releaseMouse();
    }
}

void RandomPerson::hover(QWidget* target)
{
    for (int moves = 1 + below(5); moves > 0 && !finished(); --moves) {
        const QPoint pos = randomPoint(target->windowHandle()->size());
        note(QStringLiteral("moves the mouse to (%1,%2) of %3").arg(pos.x()).arg(pos.y()).arg(Name(target)));
        QTest::mouseMove(target->windowHandle(), pos);
    }
}

void RandomPerson::changeLocale()
{
    const char* locale = Locales[below(int(std::size(Locales)))];
    note(QStringLiteral("changes the regional settings to LC_ALL=\"%1\"").arg(QString::fromLatin1(locale)));
    if (*locale)
        qputenv("LC_ALL", locale);
    else
        qunsetenv("LC_ALL");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    if (platform::DecimalSeparator() != platform::ReadDecimalSeparator())
        fail(QStringLiteral("the decimal separator did not follow the settings"));
}

void RandomPerson::releaseMouse()
{
    for (QWidget* window : visibleWindows()) {
        if (window->windowHandle()->isVisible() && buttonsHeld_ != Qt::NoButton) {
            QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {},
                                window->mapFromGlobal(QCursor::pos()));
            return;
        }
    }
}

// A loop that no window of ours runs, such as a drag of selected text:
// it ends as a person ends it, letting go of the mouse or pressing Escape.
void RandomPerson::endUnknownLoop()
{
    remember(QStringLiteral("   (a loop of its own is running: releases the mouse and presses Escape)"));
    releaseMouse();
    if (QWindow* window = keyWindow())
        sendKey(window, Qt::Key_Escape, QStringLiteral("\x1b"), None);
}

QString RandomPerson::summary() const
{
    QStringList shown;
    for (auto it = showings_.cbegin(); it != showings_.cend(); ++it)
        shown << QStringLiteral("%1 %2 times").arg(it.key()).arg(it.value());
    return QStringLiteral("%1 events; shown: %2; the program started again %3 times")
        .arg(sent_)
        .arg(shown.join(QStringLiteral(", ")))
        .arg(restarts_);
}

QString RandomPerson::lastEvents() const
{
    QStringList lines{QStringLiteral("The last events, oldest first:")};
    lines.append(QStringList(recent_.begin(), recent_.end()));
    return lines.join(u'\n');
}

bool RandomPerson::eventFilter(QObject* watched, QEvent* event)
{
    // The buttons held as the windows last saw them, for releaseMouse: a
    // press that starts a loop of its own returns only when the loop ends.
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick) &&
        watched->isWindowType())
        buttonsHeld_ = static_cast<QMouseEvent*>(event)->buttons();
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && windows_.contains(static_cast<QWidget*>(watched))) {
        ++showings_[watched->objectName()];
        if (watched == mainWindow_ && sent_ > 0)
            ++restarts_;
    }
    return false;
}

QStringList RandomPerson::notShown() const
{
    QStringList names;
    for (QWidget* window : windows_) {
        if (window != mainWindow_ && !showings_.contains(window->objectName()))
            names << window->objectName();
    }
    return names;
}

QHash<QWidget*, RandomPerson::Measure> RandomPerson::resizableSizes() const
{
    QHash<QWidget*, Measure> sizes;
    for (QWidget* window : windows_) {
        if (window->minimumSize() != window->maximumSize() && window->isVisible())
            sizes[window] = {window->size(), window->windowState()};
    }
    return sizes;
}

// `sizes`: what resizable windows measured before an event that showed no
// window of its own. Only resizing changes them, or a change of state: a
// window shown again that was left maximised is maximised once it is mapped,
// which may fall in the next event.
void RandomPerson::checkResizableSizes(const QHash<QWidget*, Measure>& sizes)
{
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        QWidget* window = it.key();
        if (window != resized_ && window->isVisible() && window->windowState() == it.value().state &&
            window->size() != it.value().size)
            return fail(QStringLiteral("%1 changed its size by itself").arg(Name(window)));
    }
}

}  // namespace windowtesting
