// SPDX-License-Identifier: MIT
#include "platform/windows/FormPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

#include "platform/windows/FrameToCome.h"
#include "platform/windows/WindowSystem.h"

namespace platform {
namespace {

// The frame Qt measured for `window`, or none where it is no frame: where
// the window manager has not told the frame yet, Qt measures the window it
// has framed the window with, and one it has not sized yet (KWin's starts
// as small as a window can be) gives negative sides, which would make the
// window larger by nearly its whole size.
QMargins MeasuredFrame(const QWindow* window)
{
    const QMargins measured = window->frameMargins();
    if (std::min({measured.left(), measured.top(), measured.right(), measured.bottom()}) < 0)
        return {};
    return measured;
}

// Until a window of its own is framed, Qt guesses a frame (40 pixels of
// title bar when no window is up yet); the frame of a window of the program
// already up is the best guess there is: the one the window manager told,
// else the one Qt measured.
QMargins GuessedFrame()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const QWindow* window = widget->windowHandle();
        if (!window || !window->isVisible() || !window->isExposed())
            continue;
        if (const std::optional<QMargins> told = FrameGiven(widget, QMargins()))
            return *told;
        if (const QMargins measured = MeasuredFrame(window); !measured.isNull())
            return measured;
    }
    return {};
}

// A window in any of these states has the size and place the window manager
// gave it, not its normal ones.
constexpr Qt::WindowStates NotNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
// The states that a window keeps while hidden and shows again with.
constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

// Where the designed place leaves part of the frame off the screen's free
// area, the place nearest to it that shows the whole frame; a frame larger
// than the area shows its top left corner, with the title bar.
QRect MovedIn(QRect frame, QRect screen)
{
    if (OnNobodysScreen())
        return frame;
    frame.moveLeft(std::max(std::min(frame.left(), screen.right() + 1 - frame.width()), screen.left()));
    frame.moveTop(std::max(std::min(frame.top(), screen.bottom() + 1 - frame.height()), screen.top()));
    return frame;
}

// False where the window system places every window itself (Wayland).
bool ProgramPlacesWindows()
{
    return !UnderWayland();
}

}  // namespace

FormPlacement::FormPlacement(QWidget* form, std::optional<QPoint> firstPosition, QSize outerSize)
    : QObject(form), form_(form), firstPosition_(firstPosition), outerSize_(outerSize)
{
    // The frame's corner needs no frame: Qt asks the window manager to put
    // the frame there.
    if (firstPosition_ && ProgramPlacesWindows())
        form->move(*firstPosition_);
    form->installEventFilter(this);
}

void FormPlacement::askFrameAhead()
{
    if (stage_ == Stage::NotShown && dependsOnFrame() && ProgramPlacesWindows())
        AskFrameAhead(form_);
}

void FormPlacement::placeAhead()
{
    if (stage_ != Stage::NotShown || !dependsOnFrame() || !ProgramPlacesWindows() || form_->isVisible())
        return;
    if (const std::optional<QMargins> frame = FrameAnsweredYet(form_))
        placeBy(*frame);
    else if (const QMargins guessed = GuessedFrame(); !FrameAskedAhead(form_) && !guessed.isNull())
        placeBy(guessed);  // the window manager tells no frame ahead (KWin)
}

bool FormPlacement::dependsOnFrame() const
{
    return outerSize_.isValid() || (!firstPosition_ && ProgramPlacesWindows());
}

bool FormPlacement::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* window = form_->windowHandle();
    if (watched == form_ && event->type() == QEvent::Show && window) {
        // Shown, not yet mapped: what is set now goes with the map request.
        firstShowing_ = stage_ == Stage::NotShown;
        stage_ = Stage::Mapping;
        awaitingPlace_ = false;
        window->installEventFilter(this);
        if (firstShowing_ && dependsOnFrame()) {
            knownFrame_ = WaitForFrameAnswer(form_).value_or(GuessedFrame());
            placeBy(knownFrame_);
        }
        // Qt under Wayland may apply the compositor's last answer to a
        // window already hidden: one left enlarged is mapped at its normal
        // size all the same.
        if (leftEnlarged_ && !ProgramPlacesWindows() && normal_.isValid())
            form_->resize(normal_.size());
    } else if (watched == form_ && event->type() == QEvent::WindowActivate && stage_ != Stage::Mapping) {
        enlargeAsLeft();
    } else if (watched == form_ && event->type() == QEvent::Hide) {
        if (stage_ != Stage::Settled)
            settle();
        keepStateWhenHidden();
    } else if (watched == window && stage_ == Stage::Mapping && event->type() == QEvent::Expose &&
               window->isExposed()) {
        correctOnce();
    } else if (watched == form_ && event->type() == QEvent::WindowStateChange &&
               (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Enlarged) &&
               !(form_->windowState() & NotNormal)) {
        // The window manager's resize may come after its new state, and is
        // checked with the normal geometry as it is now. A Wayland
        // compositor's always does, and until it has come no other size is
        // the client's to take.
        if (ProgramPlacesWindows())
            QMetaObject::invokeMethod(
                this, [this, normal = normal_] { restoreNormalSize(normal); }, Qt::QueuedConnection);
        else
            restoringTo_ = normal_;
    } else if (watched == form_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        if (event->type() == QEvent::Resize && restoringTo_.isValid())
            QMetaObject::invokeMethod(
                this, [this, normal = std::exchange(restoringTo_, {})] { restoreNormalSize(normal); },
                Qt::QueuedConnection);
        if (!(form_->windowState() & NotNormal) && form_->isVisible() && !maximisedAsQtCannotTell())
            normal_ = form_->geometry();
        // The window system's answer to the correction, whatever it gave.
        if (stage_ == Stage::Corrected)
            settle();
        else if (stage_ == Stage::Mapping && awaitingPlace_ && event->type() == QEvent::Move)
            correctOnce();
    }
    return false;
}

QRect FormPlacement::wantedFrame(QMargins frame) const
{
    if (!firstShowing_)
        return QRect(leftAt_.value_or(form_->frameGeometry().topLeft()), form_->size().grownBy(frame));
    const QSize frameSize = outerSize_.isValid() ? outerSize_ : form_->size().grownBy(frame);
    const QRect screen = form_->screen()->availableGeometry();
    if (firstPosition_)
        return MovedIn(QRect(*firstPosition_, frameSize), screen);
    return MovedIn(QRect(screen.topLeft() + QPoint((screen.width() - frameSize.width()) / 2,
                                                   (screen.height() - frameSize.height()) / 2),
                         frameSize),
                   screen);
}

void FormPlacement::placeBy(QMargins frame)
{
    const QRect wanted = wantedFrame(frame);
    // Size and place in one request, the client's own rectangle: a resize
    // and a move of the frame apart can reach the window manager in either
    // order, and the frame would shift by its margins.
    if (ProgramPlacesWindows())
        form_->setGeometry(wanted.marginsRemoved(frame));
    else
        form_->resize(wanted.size().shrunkBy(frame));
}

QMargins FormPlacement::frameNow()
{
    QMargins frame = MeasuredFrame(form_->windowHandle());
    if (const std::optional<QMargins> given = FrameGiven(form_, frame.isNull() ? knownFrame_ : frame))
        frame = *given;
    if (!frame.isNull())
        knownFrame_ = frame;
    return frame;
}

void FormPlacement::correctOnce()
{
    // Exposed by a window manager that tells no frame before it has told
    // the place it gave the window (i3): Qt's geometry is still the one
    // asked for, and a correction by it would change nothing. The window's
    // next move tells it.
    if (ProgramPlacesWindows() && !WindowManagerTellsFrames(form_)) {
        const std::optional<QPoint> given = PlaceGiven(form_);
        awaitingPlace_ = given && *given != form_->geometry().topLeft();
        if (awaitingPlace_)
            return;
    }
    const QMargins frame = frameNow();
    const bool untouched = !(form_->windowState() & NotNormal);
    const QRect wanted = wantedFrame(frame);
    const bool placed = ProgramPlacesWindows() ? form_->geometry().marginsAdded(frame) == wanted
                                               : form_->size() == wanted.size().shrunkBy(frame);
    const bool mayCorrect = firstShowing_ ? (dependsOnFrame() || firstPosition_) : leftAt_.has_value();
    if (untouched && mayCorrect && !placed) {
        stage_ = Stage::Corrected;
        placeBy(frame);
    } else {
        settle();
    }
    if (ProgramPlacesWindows() || form_->isActiveWindow())
        enlargeAsLeft();
}

// Mapped at its normal size first, and maximised or made full screen once
// the window manager has taken it in, so that it knows the size to restore
// it to. A Wayland compositor asked to enlarge a window it has not yet
// mapped (mutter, KWin, sway) restores it to a size of its own choosing; one
// asked before it has activated the window may answer the activation with
// the window's earlier size and the new state (mutter): there the exposure
// paints and commits the first buffer, and the request waits until the
// window is active.
void FormPlacement::enlargeAsLeft()
{
    if (!leftEnlarged_)
        return;
    const Qt::WindowStates enlarged = std::exchange(leftEnlarged_, {});
    QMetaObject::invokeMethod(
        form_, [form = form_, enlarged] { form->setWindowState(form->windowState() | enlarged); },
        Qt::QueuedConnection);
}

void FormPlacement::settle()
{
    stage_ = Stage::Settled;
    if (QWindow* window = form_->windowHandle())
        window->removeEventFilter(this);
    if (firstShowing_)
        emit settled();
}

void FormPlacement::restoreNormalSize(QRect normal)
{
    if (!normal.isValid() || (form_->windowState() & NotNormal))
        return;
    // Restored, yet over the whole screen: restored to the maximised size.
    if (ProgramPlacesWindows() && coversScreen())
        form_->setGeometry(normal);
    // Qt under Wayland, back from full screen (where it draws no title bar)
    // to a size the compositor leaves to it (weston), may take its title
    // bar and borders off the normal size twice.
    else if (!ProgramPlacesWindows() && form_->windowHandle() &&
             form_->size() == normal.size().shrunkBy(form_->windowHandle()->frameMargins()))
        form_->resize(normal.size());
}

// A frame over the whole screen is a maximised one whose state has not
// arrived yet (icewm resizes first). A window maximised in one direction
// alone is normal to Qt: fluxbox maximises one direction, then the other,
// and restores so too. Only a window whose size has left its normal one is
// asked after: a window dragged about keeps its size, and asks the window
// system nothing at every move.
bool FormPlacement::maximisedAsQtCannotTell() const
{
    return coversScreen() || (form_->size() != normal_.size() && MaximisedInADirection(form_));
}

// As large as the screen's free area, wherever it stands: icewm gives a
// window it maximises the size first and the place after.
bool FormPlacement::coversScreen() const
{
    const QSize frame = form_->frameGeometry().size();
    const QSize screen = form_->screen()->availableGeometry().size();
    return frame.width() >= screen.width() && frame.height() >= screen.height();
}

void FormPlacement::keepStateWhenHidden()
{
    // Shown again maximised (or full screen), the window would be mapped at
    // that size, and the window manager would take it for its normal one:
    // it is mapped at its normal size and enlarged once exposed.
    // One not yet enlarged again (never activated) still is. One of fixed
    // size never is, whatever state the window system had it in as it hid
    // (NoMaximise.h).
    leftEnlarged_ |= form_->windowState() & Enlarged;
    if (form_->minimumSize() == form_->maximumSize())
        leftEnlarged_ = {};
    if (leftEnlarged_) {
        const QRect normal = normal_.isValid() ? normal_ : form_->normalGeometry();
        // The frame it had when normal: a maximised one lacks its side
        // borders (openbox, fluxbox, xfwm4), and the corner reckoned by it
        // would move the window by them at every reopening.
        const QMargins frame = knownFrame_;
        form_->setWindowState(form_->windowState() & ~Enlarged);
        form_->setGeometry(normal);
        // The hidden widget's geometry reaches the window system only when
        // it is next shown, after the window manager has read the window's.
        if (QWindow* window = form_->windowHandle())
            window->setGeometry(normal);
        leftAt_ = normal.topLeft() - QPoint(frame.left(), frame.top());
    } else if (!(form_->windowState() & NotNormal)) {
        const QMargins frame = form_->windowHandle() ? frameNow() : QMargins();
        leftAt_ = form_->geometry().topLeft() - QPoint(frame.left(), frame.top());
    } else {
        leftAt_.reset();
    }
}

}  // namespace platform
