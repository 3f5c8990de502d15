// SPDX-License-Identifier: MIT
// Where a window first stands and how large it first is, as its design
// says, and nothing more: once the window system has framed the window,
// every move, resize, maximise and restore is the user's or the window
// manager's, and the program never undoes one.
//
// A window whose design gives its outer size (frame included), or that opens
// centred on its screen, depends on a frame that the window system tells only
// once it has framed the window. Before it is first mapped such a window is
// placed by the frame another window of the program already has; when it is
// first exposed, by its own frame, once, if that turned out other. A window
// with a designed position needs no frame: its frame's corner is put there.
//
// Between showings the window keeps its place, its normal size and whether
// it was maximised: one hidden while maximised comes back maximised, and
// restoring it then gives back its earlier size.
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

// False where the window system places every window itself (Wayland).
bool ProgramPlacesWindows();

class FormPlacement : public QObject {
    Q_OBJECT

public:
    // `firstPosition`: the frame's top left corner; without it the window is
    // centred. `outerSize`: the frame's size, invalid when the design gives
    // the client's.
    FormPlacement(QWidget* form, std::optional<QPoint> firstPosition, QSize outerSize);

signals:
    // The first showing has the place and size the program asked for, or
    // what the window system gave instead: from now on a change of either
    // is not the program's.
    void settled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stage { NotShown, Guessed, Corrected, Settled };

    bool dependsOnFrame() const;
    void placeBy(QMargins frame);
    void settle();
    void keepStateWhenHidden();
    void bringBackState();

    QWidget* form_;
    std::optional<QPoint> firstPosition_;
    QSize outerSize_;
    Stage stage_ = Stage::NotShown;
    QMargins placedBy_;
    bool leftMaximised_ = false;
    QRect normalGeometry_;
};

}  // namespace platform
