// SPDX-License-Identifier: MIT
#include "platform/FormSetup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include "platform/Accessibility.h"
#include "platform/FormDesign.h"
#include "platform/FormScrollArea.h"
#include "platform/MenuBarFocus.h"

namespace platform {
namespace {

Qt::WindowFlags FlagsForBorder(const QString& borderStyle, Qt::WindowFlags current)
{
    constexpr Qt::WindowFlags titleBar =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderStyle == u"dialog")
        return Qt::Dialog | titleBar | Qt::MSWindowsFixedSizeDialogHint;
    if (borderStyle == u"sizeable")
        return Qt::Window | titleBar | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    if (borderStyle == u"single")
        return Qt::Window | titleBar | Qt::WindowMinimizeButtonHint;
    Q_ASSERT_X(borderStyle.isEmpty(), "SetUpForm", "unknown borderStyle");
    return current;
}

// The frame is the window system's: its size is known only once the window
// has been framed and shown, and the window manager may tell it a little
// later still. Until then Qt guesses (40 pixels of title bar when no window
// is up yet), so a window that opens centred, or whose design gives its
// outer size, is put right whenever its frame turns out other than the one
// it was placed by, until it is first hidden. Moves by the user leave the
// frame as it is and are never undone.
class FirstShowing : public QObject {
public:
    FirstShowing(QWidget* form, bool centre, QSize outerSize)
        : QObject(form), form_(form), centre_(centre), outerSize_(outerSize)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* window = form_->windowHandle();
        if (watched == form_ && event->type() == QEvent::Show && window) {
            // Before the window is mapped: place it by the frame another window
            // of the program already has, the best guess there is.
            window->installEventFilter(this);
            shown_ = true;
            place(GuessedFrame());
        } else if (watched == form_ && event->type() == QEvent::Hide) {
            if (window)
                window->removeEventFilter(this);
            form_->removeEventFilter(this);
            deleteLater();
        } else if (shown_ &&
                   ((watched == form_ && event->type() == QEvent::Move) ||
                    (watched == window && event->type() == QEvent::Expose && window->isExposed()))) {
            if (window->frameMargins() != placedBy_)
                place(window->frameMargins());
            if (event->type() == QEvent::Expose && !scrolled_) {
                scrolled_ = true;
                scrollFocusIntoView();
            }
        } else if (scrolled_ && watched != form_ && watched != window && event->type() == QEvent::Resize &&
                   form_->size() == placedSize_) {
            // A size this placement asked for arrives from the window manager
            // after the window was first exposed: the scroll is made again,
            // once the scroll area has laid out its view and scroll bars for
            // it, which it does with events of its own.
            if (!rescrollDue_) {
                rescrollDue_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        rescrollDue_ = false;
                        scrollFocusIntoView();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    static QMargins GuessedFrame()
    {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible() && window->isExposed() && !window->frameMargins().isNull())
                return window->frameMargins();
        }
        return {};
    }

    void place(QMargins frame)
    {
        placedBy_ = frame;
        if (outerSize_.isValid()) {
            const QSize client = outerSize_.shrunkBy(frame);
            placedSize_ = client;
            // Size and place in one request, the client's own rectangle: a
            // resize and a move of the frame apart can reach the window
            // manager in either order, and the frame would shift by its margins.
            if (const QVariant first = form_->property("firstPosition"); first.isValid())
                form_->setGeometry(QRect(first.toPoint() + QPoint(frame.left(), frame.top()), client));
            else
                form_->resize(client);
        }
        if (centre_) {
            const QSize frameSize = form_->size().grownBy(frame);
            const QRect screen = form_->screen()->availableGeometry();
            const QPoint topLeft = screen.topLeft() + QPoint((screen.width() - frameSize.width()) / 2,
                                                             (screen.height() - frameSize.height()) / 2);
            // The client's own rectangle, as for the outer size: a move of the
            // frame is only right once Qt knows the frame too. An explicit
            // position also stops QDialog from centring the window again at
            // every showing: from now on it opens where it was left.
            form_->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), form_->size()));
        }
    }

    // Only at its final size can the window tell how far to scroll, so the
    // scroll is measured from the unscrolled content each time. The focus
    // may not be given yet (it is when the window is activated): it goes to
    // the first control that takes it, as activation would do.
    void scrollFocusIntoView()
    {
        if (!form_->focusWidget()) {
            for (QWidget* w = form_->nextInFocusChain(); w != form_; w = w->nextInFocusChain()) {
                if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form_) && w->isEnabled()) {
                    w->setFocus(Qt::ActiveWindowFocusReason);
                    break;
                }
            }
        }
        QWidget* focus = form_->focusWidget();
        for (QWidget* w = focus; w && w != form_; w = w->parentWidget()) {
            if (auto* area = qobject_cast<FormScrollArea*>(w)) {
                area->viewport()->installEventFilter(this);
                area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
                area->scrollIntoView(focus);
            }
        }
    }

    QWidget* form_;
    bool centre_;
    QSize outerSize_;
    QMargins placedBy_;
    QSize placedSize_;
    bool shown_ = false;
    bool scrolled_ = false;
    bool rescrollDue_ = false;
};

void SetClientSize(QWidget* form, QSize size, bool fixed)
{
    if (auto* mainWindow = qobject_cast<QMainWindow*>(form)) {
        // The menu bar stands above the client area; the layout adds it.
        QWidget* client = mainWindow->centralWidget();
        if (fixed) {
            client->setFixedSize(size);
            form->layout()->setSizeConstraint(QLayout::SetFixedSize);
        } else {
            client->resize(size);
        }
    } else if (fixed) {
        form->setFixedSize(size);
    } else {
        form->resize(size);
    }
}

QIcon BlankIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

void NameBuddies(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (QWidget* buddy = label->buddy(); buddy && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(label->text());
    }
}

}  // namespace

void SetUpForm(QWidget* form)
{
    const QString borderStyle = form->property("borderStyle").toString();
    const bool fixed = borderStyle != u"sizeable";
    form->setWindowFlags(FlagsForBorder(borderStyle, form->windowFlags()));
    if (borderStyle == u"dialog")
        form->setWindowIcon(BlankIcon());
    ApplyFormDesign(form);

    const QSize outerSize = form->property("outerSize").toSize();
    if (const QSize clientSize = form->property("clientSize").toSize(); clientSize.isValid())
        SetClientSize(form, clientSize, fixed);
    else if (outerSize.isValid())
        form->resize(outerSize);
    // The controls have their places before the window is first shown, and
    // the window its size, so that the first position places the frame exactly.
    if (form->layout())
        form->layout()->activate();

    // Designer files drop a window's own position; the design keeps it here.
    const QVariant firstPosition = form->property("firstPosition");
    if (firstPosition.isValid())
        form->move(firstPosition.toPoint());
    if (!firstPosition.isValid() || outerSize.isValid() || form->findChild<FormScrollArea*>())
        new FirstShowing(form, !firstPosition.isValid(), outerSize);

    // Qt makes every button of a dialog a default button while it has the
    // focus, and Enter on any other control would press the first of them.
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (!button->isDefault())
            button->setAutoDefault(false);
    }
    NameBuddies(form);
    NameUnnamedControls(form);
    if (auto* mainWindow = qobject_cast<QMainWindow*>(form))
        KeepFocusOffMenuBar(mainWindow);
}

}  // namespace platform
