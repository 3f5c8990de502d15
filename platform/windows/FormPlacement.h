// SPDX-License-Identifier: MIT
// Where a window first stands and how large it first is, as its design
// says, and nothing more: once the window system has framed the window,
// every move, resize, maximise and restore is the user's or the window
// manager's, and the program never undoes one.
//
// A window whose design gives its outer size (frame included), or that opens
// centred on its screen, depends on a frame that the window system tells only
// once it has framed the window: before it is first mapped such a window is
// placed by the frame the window manager says it will give it (FrameToCome.h),
// else by the frame another window of the program already has. A window with
// a designed position asks for its frame's corner there.
//
// Between showings the window keeps its place, its normal size and whether
// it was maximised or full screen: one hidden so comes back so, and
// restoring it then gives back its earlier size, also where the window
// manager (icewm) would restore it to its maximised one.
//
// Window managers differ in how they read a requested position (icewm puts
// the frame's corner where the client's was asked, or the reverse): when a
// showing is first exposed, and the frame is known, a frame that does not
// stand where it should (its designed place and size the first time, where
// it was left later) is put there, once, before the user can touch it.
//
// Under Wayland a client cannot place its windows: the compositor places
// them (a modal one over its owner), and only the outer size is asked for.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

#include <optional>

class QWidget;

namespace platform {

class FormPlacement : public QObject {
    Q_OBJECT

public:
    // `firstPosition`: the frame's top left corner; without it the window is
    // centred. `outerSize`: the frame's size, invalid when the design gives
    // the client's.
    FormPlacement(QWidget* form, std::optional<QPoint> firstPosition, QSize outerSize);

    // Where the first showing depends on the frame, asks the window manager
    // now for the frame to come, so that its answer is there by then.
    void askFrameAhead();

    // Where the first showing depends on the frame and the window manager
    // has told it already (or tells none ahead, and another window of the
    // program has one), gives the hidden window now the size and place that
    // showing will give it, so that it is painted ahead at its size.
    void placeAhead();

signals:
    // The first showing has the place and size the program asked for, or
    // what the window system gave instead: from now on a change of either
    // is not the program's.
    void settled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stage { NotShown, Mapping, Corrected, Settled };

    bool dependsOnFrame() const;
    // Where the frame belongs, measured by `frame`.
    QRect wantedFrame(QMargins frame) const;
    void placeBy(QMargins frame);
    // The window's frame as the window manager says it is now.
    QMargins frameNow();
    void correctOnce();
    void settle();
    void keepStateWhenHidden();
    void enlargeAsLeft();
    void restoreNormalSize(QRect normal);
    bool maximisedAsQtCannotTell() const;
    bool coversScreen() const;

    QWidget* form_;
    std::optional<QPoint> firstPosition_;
    QSize outerSize_;
    Stage stage_ = Stage::NotShown;
    bool firstShowing_ = true;
    std::optional<QPoint> leftAt_;   // the frame's corner when last hidden
    Qt::WindowStates leftEnlarged_;  // maximised or full screen when hidden
    // The normal geometry, kept here: some window managers (icewm) resize
    // before they tell the maximised state, and Qt takes the maximised
    // size for the normal one.
    QRect normal_;
    // Under Wayland, the normal geometry to check by the next resize, the
    // compositor's answer to a restoring.
    QRect restoringTo_;
    // The frame the window last had, or was told it would have.
    QMargins knownFrame_;
    // Exposed while the window system had the window elsewhere than Qt.
    bool awaitingPlace_ = false;
};

}  // namespace platform
