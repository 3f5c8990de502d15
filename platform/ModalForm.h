// A secondary window of the program: shown modally from the main window,
// only hidden when closed, so it keeps everything it holds, its place on the
// screen included (SetUpForm gives it an explicit position, so Qt does not
// centre it again). Enter presses the focused button; Escape does not close
// it.
#pragma once

#include <QDialog>

namespace platform {

class ModalForm : public QDialog {
    Q_OBJECT

public:
    explicit ModalForm(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
