// SPDX-License-Identifier: MIT
// A secondary window of the program: shown modally from the main window,
// only hidden when closed, so it keeps everything it holds, its place on the
// screen included (SetUpForm gives it an explicit position, so Qt does not
// centre it again). Enter presses the focused button; Escape does not close
// it.
//
// Its parent is its owner, the main window: the window system keeps it
// above its owner and with it. Minimised while it blocks its owner, it
// takes its owner down with it, and comes back above the owner as soon as
// the owner is activated (from the task bar, by Alt+Tab, by a click), so
// the program never sits there taking no input with nothing to show why.
// While it blocks its owner, the owner wants no keyboard focus: a click on
// the owner leaves the keys with the modal window.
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

protected:
    // The window's own building from its design, with its setup.
    virtual void build() {}

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void comeBackOnWayland();
    void keepOwnerFromFocus(bool blocked);

    bool built_ = false;
    // Active since it was last mapped: before that, an activation of its
    // owner is the compositor's answer to an earlier change (the window
    // closed before), not the user bringing the owner up over it.
    bool activeSinceMapped_ = false;
};

}  // namespace platform
