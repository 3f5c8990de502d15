// SPDX-License-Identifier: MIT
#include "platform/accessibility/AccessibleCaptions.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace platform {
namespace {

QLabel* CaptionOf(const QLabel* value)
{
    const QVariant name = value->property("captionedBy");
    if (!name.isValid() || !value->parentWidget())
        return nullptr;
    return value->parentWidget()->findChild<QLabel*>(name.toString(), Qt::FindDirectChildrenOnly);
}

QList<QLabel*> ValuesOf(const QLabel* caption)
{
    QList<QLabel*> values;
    if (caption->objectName().isEmpty() || !caption->parentWidget())
        return values;
    for (QLabel* label : caption->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->property("captionedBy").toString() == caption->objectName())
            values << label;
    return values;
}

// Plain one-line text, read only, without a caret or a selection.
class CaptionedLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CaptionedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? shown() : QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (QLabel* caption = CaptionOf(label());
            caption && (match & QAccessible::Label) && !shown().isEmpty())
            found.append({QAccessible::queryAccessibleInterface(caption), QAccessible::Label});
        if (match & QAccessible::Labelled) {
            for (QLabel* value : ValuesOf(label()))
                if (!value->text().isEmpty())
                    found.append({QAccessible::queryAccessibleInterface(value), QAccessible::Labelled});
        }
        return found;
    }

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = 0;
        *end = offset < 0 ? 0 : characterCount();
        return {};
    }

    // Where the label draws each character, on the screen.
    QRect characterRect(int offset) const override
    {
        const QString text = shown();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(label()->font());
        const QRect line = textLine(metrics);
        const int x = line.x() + metrics.horizontalAdvance(text.left(offset));
        const QRect character(x, line.y(), metrics.horizontalAdvance(text.at(offset)), line.height());
        return QRect(label()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    QString shown() const { return label()->text(); }

    QRect textLine(const QFontMetrics& metrics) const
    {
        const int margin = label()->margin();
        const QRect room = label()->contentsRect().adjusted(margin, margin, -margin, -margin);
        return QStyle::alignedRect(label()->layoutDirection(), label()->alignment(),
                                   QSize(metrics.horizontalAdvance(shown()), metrics.height()), room);
    }
};

}  // namespace

QAccessibleInterface* MakeCaptionedLabel(QLabel* label)
{
    if (!CaptionOf(label) && ValuesOf(label).isEmpty())
        return nullptr;
    return new CaptionedLabel(label);
}

}  // namespace platform
