// SPDX-License-Identifier: MIT
#include "platform/controls/BandList.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QChildEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "platform/controls/BandListStyle.h"

namespace platform {
namespace {

constexpr int RowHeight = 13;
constexpr int VisibleRows = 8;

class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
    }
};

// A key that puts its text into the field, as opposed to a shortcut or a
// key that moves or deletes.
bool IsTyping(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool IsPlainKey(const QKeyEvent* event, Qt::Key key)
{
    return event->key() == key && !(event->modifiers() & ~Qt::KeypadModifier);
}

}  // namespace

BandList::BandList(QWidget* parent) : QComboBox(parent)
{
    setStyle(BandListStyle::shared());
    // Editable as setEditable(true) makes a list, without the open list it
    // builds at once: under a popup style (Fusion's, for a list not yet
    // editable) it builds it to set its scroll bars.
    auto* field = new QLineEdit(this);
    field->setPalette(palette());
    setLineEdit(field);
    adjustSize();
    placeField();
    // Completion follows the rule above, not QCompleter's (which leaves the
    // selected position alone while completing), and typed text never
    // becomes a new entry.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(VisibleRows);
    fitTextToField();

    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!adjusting_)
            selectEntryShown();
    });
    // A pick from the open list, by mouse or keys, leaves the whole entry
    // highlighted, as Tab into the list does: typing replaces it.
    connect(this, &QComboBox::activated, this, [this] { lineEdit()->selectAll(); });
}

void BandList::changeEvent(QEvent* event)
{
    const bool styleOrFont = event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange;
    if (styleOrFont && !openListBuilt_) {
        // QComboBox would build the open list here only to hand it the
        // change; built later, it takes the style and font of that time.
        // What Qt keeps of the change for the closed list, its size hints,
        // it gets when the open list is built (setUpOpenList), which the
        // next request for a hint brings forward.
        hintsStale_ = hintsStale_ || hintsAsked_;
        QWidget::changeEvent(event);
        placeField();
    } else {
        QComboBox::changeEvent(event);
    }
    if (event->type() == QEvent::FontChange)
        fitTextToField();
}

void BandList::placeField()
{
    // Where QComboBox puts the field on every resize, for the style.
    QResizeEvent unchanged(size(), size());
    QComboBox::resizeEvent(&unchanged);
}

void BandList::childEvent(QChildEvent* event)
{
    // Qt makes the open list's frame, a window of its own, a child of the
    // list; the item view goes into it as the frame is made.
    if (event->added() && event->child()->isWidgetType() && static_cast<QWidget*>(event->child())->isWindow())
        event->child()->installEventFilter(this);
    QComboBox::childEvent(event);
}

bool BandList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        if (auto* openList = qobject_cast<QAbstractItemView*>(static_cast<QChildEvent*>(event)->child())) {
            openListBuilt_ = true;
            watched->removeEventFilter(this);
            // Told at once: a screen reader that had Qt build it asks for
            // its name next. The rest waits for the event loop or the
            // opening, whichever comes first: Qt is not done with it yet.
            emit openListBuilt(openList);
            QMetaObject::invokeMethod(this, &BandList::setUpOpenList, Qt::QueuedConnection);
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void BandList::setUpOpenList()
{
    if (openListSetUp_)
        return;
    openListSetUp_ = true;
    view();  // builds it, where nothing has yet
    if (hintsStale_) {
        // Qt's own handling of the changes it missed, now that the open
        // list is there to take them.
        hintsStale_ = false;
        QEvent style(QEvent::StyleChange);
        QComboBox::changeEvent(&style);
        QEvent font(QEvent::FontChange);
        QComboBox::changeEvent(&font);
    }
    setItemDelegate(new FixedRowDelegate(this));
}

void BandList::bringHintsUpToDate() const
{
    hintsAsked_ = true;
    if (hintsStale_)
        const_cast<BandList*>(this)->setUpOpenList();
}

QSize BandList::sizeHint() const
{
    bringHintsUpToDate();
    return QComboBox::sizeHint();
}

QSize BandList::minimumSizeHint() const
{
    bringHintsUpToDate();
    return QComboBox::minimumSizeHint();
}

void BandList::fitTextToField()
{
    // Qt's line edit keeps 2 pixels either side of its text, room the
    // designed field never gave: its text stood a pixel inside the frame,
    // where BandListStyle puts the edit field.
    constexpr int QtMargin = 2;
    lineEdit()->setTextMargins(-QtMargin, 0, -QtMargin, 0);
}

void BandList::keyPressEvent(QKeyEvent* event)
{
    if (IsPlainKey(event, Qt::Key_Return) || IsPlainKey(event, Qt::Key_Enter)) {
        // Takes what the field shows, the completed rest included.
        selectEntryShown();
        lineEdit()->end(false);
        event->accept();
    } else if (IsPlainKey(event, Qt::Key_Backspace)) {
        deleteBackward();
        event->accept();
    } else if (event->matches(QKeySequence::Paste) && QGuiApplication::clipboard()->text().isEmpty()) {
        // Qt's field would put nothing in place of the highlighted text.
        event->accept();
    } else if (IsTyping(event)) {
        const QString before = lineEdit()->text();
        adjusting_ = true;
        QComboBox::keyPressEvent(event);
        adjusting_ = false;
        if (lineEdit()->text() != before)
            completeTypedText();
    } else {
        QComboBox::keyPressEvent(event);
    }
}

void BandList::inputMethodEvent(QInputMethodEvent* event)
{
    // Letters composed by an input method arrive here, not as key presses.
    const QString before = lineEdit()->text();
    adjusting_ = true;
    QComboBox::inputMethodEvent(event);
    adjusting_ = false;
    if (!event->commitString().isEmpty() && lineEdit()->text() != before)
        completeTypedText();
}

void BandList::focusOutEvent(QFocusEvent* event)
{
    // QComboBox selects an entry matching the text exactly, case included,
    // as the focus leaves; the rule here is the entry shown, in any case.
    QComboBox::focusOutEvent(event);
    selectEntryShown();
}

void BandList::showPopup()
{
    setUpOpenList();
    // Qt makes the open list as wide as the field; the longest entry must fit.
    int width = view()->sizeHintForColumn(0) + 2 * view()->frameWidth();
    if (count() > maxVisibleItems())
        width += view()->verticalScrollBar()->sizeHint().width();
    view()->setMinimumWidth(width);
    QComboBox::showPopup();
}

void BandList::completeTypedText()
{
    const QString typed = lineEdit()->text();
    for (int i = 0; i < count(); ++i) {
        const QString entry = itemText(i);
        if (entry.startsWith(typed, Qt::CaseInsensitive)) {
            // What the user typed stays as typed; the rest comes from the entry.
            const QString rest = entry.mid(typed.size());
            select(i, typed + rest, typed.size(), rest.size());
            return;
        }
    }
    select(-1, typed, lineEdit()->cursorPosition());
}

void BandList::deleteBackward()
{
    QLineEdit* field = lineEdit();
    if (!field->hasSelectedText() && field->cursorPosition() == 0)
        return;  // nothing to delete, nothing changes
    adjusting_ = true;
    field->backspace();
    adjusting_ = false;
    select(-1, field->text(), field->cursorPosition());
}

void BandList::selectEntryShown()
{
    const QString shown = lineEdit()->text();
    if (currentIndex() >= 0 && itemText(currentIndex()).compare(shown, Qt::CaseInsensitive) == 0)
        return;
    int index = -1;
    for (int i = 0; i < count() && index < 0 && !shown.isEmpty(); ++i) {
        if (itemText(i).compare(shown, Qt::CaseInsensitive) == 0)
            index = i;
    }
    select(index, shown, lineEdit()->cursorPosition());
}

void BandList::select(int index, const QString& text, int cursor, int highlighted)
{
    QLineEdit* field = lineEdit();
    adjusting_ = true;
    // setCurrentIndex writes the entry's text (or nothing) into the field,
    // whatever the field's signals; the field then gets back what it showed.
    setCurrentIndex(index);
    if (field->text() != text)
        field->setText(text);
    if (highlighted > 0)
        field->setSelection(cursor, highlighted);
    else
        field->setCursorPosition(cursor);
    adjusting_ = false;
}

}  // namespace platform
