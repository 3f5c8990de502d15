// A secondary window of the program: shown modally from the main window,
// only hidden when closed, so it keeps everything it holds. It opens where
// it was last closed; the first time, where its design puts it (or centred
// on the screen when the design gives no position). Enter presses the
// focused button; Escape does not close it.
#pragma once

#include <QDialog>

namespace platform {

class ModalForm : public QDialog {
    Q_OBJECT

public:
    explicit ModalForm(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

}  // namespace platform
