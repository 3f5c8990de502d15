// SPDX-License-Identifier: MIT
// A secondary window of the program: shown modally from the main window,
// only hidden when closed, so it keeps everything it holds, its place on the
// screen included (SetUpForm gives it an explicit position, so Qt does not
// centre it again), but for its pixels, which it holds only while open or
// while the user is a step away from opening it again (see below).
// Enter presses the focused button; Escape does not close it.
//
// Its parent is its owner, the main window: the window system keeps it
// above its owner and with it. Minimised while it blocks its owner, it
// takes its owner down with it, and comes back above the owner as soon as
// the owner is activated (from the task bar, by Alt+Tab, by a click), so
// the program never sits there taking no input with nothing to show why.
//
// Its controls are built from its design the first time it is shown, not
// when it is created: the program creates every window at start-up, and
// what nothing shows yet need not stand before the main window's first
// frame, nor take memory before it is needed.
#pragma once

#include <QDialog>

namespace platform {

class ModalForm : public QDialog {
    Q_OBJECT

public:
    explicit ModalForm(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    // Builds the controls now, as the first showing would; once only.
    void buildNow();
    bool isBuilt() const { return built_; }

    // Paints the built window once where nobody sees it, as its first
    // showing would, so that what that painting needs the first time (the
    // style's polish, laid-out text, glyphs at the screen's scale) is ready
    // when it opens.
    void paintAhead();
    bool wasShown() const { return shown_; }

signals:
    // About to be painted ahead: what its first showing sets before its
    // first frame (its size, a scroll) may be set now.
    void paintingAhead();

public:
    // A closed window needs none of its pixels (its backing store, the
    // window's size at the screen's scale: megabytes a window at scale 2)
    // until it opens again, and then it is painted whole anyway: it lets
    // them go as it closes, and the repaint manager gives the store the
    // window's size again before its first frame. New memory costs an
    // opening a few milliseconds, though, so while the user is a step away
    // from opening it (its menu open, the pointer over its button), it has
    // them back ahead; those of the others its owner has that were held so
    // while this one was chosen go as this one closes. Awaited is counted:
    // the steps towards one window may overlap (the pointer over its button
    // while its menu opens).
    void setAwaited(bool awaited);
    // Back to the window's size, every page of it touched, if closed and
    // awaited and without them; whether that was to do.
    bool getPixelsBack();
    // Lets them go, if closed and no longer awaited.
    void letPixelsGo();

protected:
    // The window's own building from its design, with its setup.
    virtual void build() {}

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void comeBackOnWayland();

    int awaited_ = 0;
    bool built_ = false;
    bool shown_ = false;
};

}  // namespace platform
