// SPDX-License-Identifier: MIT
// An editable drop-down list that completes what the user types.
//
// After each typed character the first entry, in list order, that begins
// with the field's text (compared without regard to case) becomes the
// selected position, and the rest of that entry is filled in highlighted,
// so that the next character replaces it. Backspace deletes the highlighted
// rest, or else the character before the caret, and leaves nothing
// selected. After every other edit (Delete, cut, paste, undo, Enter, the
// focus leaving) the selected position is the entry the field shows in full,
// or nothing. So the selected position never names an entry other than the
// one on screen, and whoever reads it reads what the user sees.
// A paste of nothing (an empty clipboard) does nothing, as it does in the
// program's text box.
//
// The closed field is drawn by BandListStyle: a thin frame and a narrow
// arrow, so that every entry shows whole at the designed widths. A pick from
// the open list leaves the whole entry highlighted, as Tab into the list
// does, so that typing replaces it.
//
// Rows are 13 pixels high, 8 show at a time when the list is open, and the
// open list is wide enough for its longest entry. Enter inserts nothing and
// presses nothing; Escape only closes an open list.
//
// The open list (Qt's popup frame with its item view, scroll bars and
// delegate) is built when it is first needed: the first opening, or whoever
// first asks for view() or the item delegate, a screen reader among them.
// A window of many lists opens without paying for lists nobody opens; Qt's
// setEditable would build it at once. Whoever builds it, openListBuilt
// tells of it the moment it exists (NameUnnamedControls names it after the
// list then), and it is set up before it first shows.
#pragma once

#include <QComboBox>

class QAbstractItemView;

namespace platform {

class BandList : public QComboBox {
    Q_OBJECT

public:
    explicit BandList(QWidget* parent = nullptr);

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The open list has just been made, not yet set up.
    void openListBuilt(QAbstractItemView* openList);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpOpenList();
    void placeField();
    void bringHintsUpToDate() const;
    void fitTextToField();
    void completeTypedText();
    void deleteBackward();
    void selectEntryShown();
    void select(int index, const QString& text, int cursor, int highlighted = 0);

    bool adjusting_ = false;
    bool openListBuilt_ = false;
    bool openListSetUp_ = false;
    // Whether Qt may keep size hints it computed, and whether a style or
    // font change passed it by since, while the list had no open list (see
    // changeEvent).
    mutable bool hintsAsked_ = false;
    bool hintsStale_ = false;
};

}  // namespace platform
