// SPDX-License-Identifier: MIT
// The program's multi-line text box: Qt's plain text box, but a paste of
// nothing does nothing. With nobody owning the clipboard (right after
// logging in) Qt's X11 clipboard hands over contents in no format at all,
// and Qt 6.4's text box reads the first of their formats regardless and
// ends the program; contents with no text (a picture, say) would only
// erase the selection. Whatever brings the paste (Ctrl+V, Shift+Insert,
// a middle click, a drop), such contents are passed over. A box that does
// not take tabs (tabChangesFocus) leaves its text as it is on Tab where no
// other control takes the focus: Qt would type the tab into it then.
#pragma once

#include <QPlainTextEdit>

namespace platform {

class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
