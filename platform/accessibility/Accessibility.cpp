// SPDX-License-Identifier: MIT
#include "platform/accessibility/Accessibility.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

#include "platform/accessibility/AccessibleCanvas.h"
#include "platform/accessibility/AccessibleTabs.h"
#include "platform/controls/BandList.h"
#include "platform/drawing/FormCanvas.h"
#include "platform/drawing/StretchedImage.h"

namespace platform {
namespace {

QLabel* Sibling(const QWidget* widget, const QVariant& name)
{
    if (!name.isValid() || !widget->parentWidget())
        return nullptr;
    return widget->parentWidget()->findChild<QLabel*>(name.toString(), Qt::FindDirectChildrenOnly);
}

// A label named by the caption beside it; what it shows is its text.
class CaptionedLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    CaptionedLabel(QLabel* label, QLabel* caption)
        : QAccessibleWidget(label, QAccessible::StaticText), caption_(caption)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return caption_->text();
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            found.append({QAccessible::queryAccessibleInterface(caption_), QAccessible::Label});
        return found;
    }

    // The text, read only, without a caret or a selection.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = 0;
        *end = offset < 0 ? 0 : characterCount();
        return {};
    }

private:
    QString shown() const { return static_cast<QLabel*>(widget())->text(); }
    QLabel* caption_;
};

// A bevelled panel groups what its window shows.
class PanelInterface : public QAccessibleWidget {
public:
    explicit PanelInterface(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? widget()->window()->windowTitle() : own;
    }
};

QAccessibleInterface* MakeInterface(const QString& key, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (key == u"QLabel") {
        auto* label = static_cast<QLabel*>(widget);
        if (QAccessibleInterface* onCanvas = MakeCanvasLabel(label))
            return onCanvas;
        if (QLabel* caption = Sibling(label, label->property("captionedBy")))
            return new CaptionedLabel(label, caption);
        return nullptr;
    }
    if (key == u"platform::FormCanvas")
        return MakeCanvasInterface(static_cast<FormCanvas*>(widget));
    if (key == u"QTabBar")
        return MakeTabBar(static_cast<QTabBar*>(widget));
    if (key == u"platform::StretchedImage")
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (key == u"QFrame" && widget->metaObject() == &QFrame::staticMetaObject)
        return new PanelInterface(widget);
    return nullptr;
}

bool HoldsText(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget);
}

void NameScrollBars(QAbstractScrollArea* area)
{
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
        if (bar->accessibleName().isEmpty())
            bar->setAccessibleName(area->accessibleName());
}

}  // namespace

void NameOpenList(QComboBox* list, QAbstractItemView* openList)
{
    if (openList->accessibleName().isEmpty())
        openList->setAccessibleName(list->accessibleName());
    NameScrollBars(openList);
}

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(MakeInterface);
}

void NameUnnamedControls(QWidget* form)
{
    const QString caption = form->windowTitle();
    // A drop-down list's field and open list go by the list's name.
    for (auto* list : form->findChildren<QComboBox*>()) {
        if (list->accessibleName().isEmpty())
            list->setAccessibleName(caption);
        if (QLineEdit* field = list->lineEdit(); field && field->accessibleName().isEmpty())
            field->setAccessibleName(list->accessibleName());
        // A band list builds its open list when first needed, and names it then.
        QAbstractItemView* openList =
            qobject_cast<BandList*>(list) ? list->findChild<QAbstractItemView*>() : list->view();
        if (openList)
            NameOpenList(list, openList);
    }
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const bool candidate = widget->focusPolicy() != Qt::NoFocus || HoldsText(widget) ||
                               qobject_cast<QAbstractScrollArea*>(widget);
        // A tab bar is named by its selected tab.
        if (!candidate || qobject_cast<QTabBar*>(widget) || !widget->accessibleName().isEmpty())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible && accessible->text(QAccessible::Name).isEmpty())
            widget->setAccessibleName(caption);
    }
    for (auto* area : form->findChildren<QAbstractScrollArea*>())
        NameScrollBars(area);
}

}  // namespace platform
