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
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "platform/accessibility/AccessibleCanvas.h"
#include "platform/accessibility/AccessibleCaptions.h"
#include "platform/accessibility/AccessibleTabs.h"
#include "platform/controls/AccessKeys.h"
#include "platform/controls/BandList.h"
#include "platform/drawing/FormCanvas.h"
#include "platform/drawing/StretchedImage.h"

namespace platform {
namespace {

// A page of a tab control, which a screen reader names as the focus enters
// it: a panel named by its tab.
class TabPage : public QAccessibleWidget {
public:
    TabPage(QWidget* page, QTabWidget* tabs) : QAccessibleWidget(page, QAccessible::Grouping), tabs_(tabs) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        return PlainCaption(tabs_->tabText(tabs_->indexOf(widget())));
    }

private:
    QTabWidget* tabs_;
};

QTabWidget* TabsOfPage(const QWidget* widget)
{
    QWidget* stack = widget->parentWidget();
    if (!qobject_cast<QStackedWidget*>(stack))
        return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs && tabs->indexOf(const_cast<QWidget*>(widget)) >= 0 ? tabs : nullptr;
}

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
        return MakeCaptionedLabel(label);
    }
    if (key == u"QWidget") {
        if (QTabWidget* tabs = TabsOfPage(widget))
            return new TabPage(widget, tabs);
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

// The open list of `list` and its scroll bars go by the list's name.
void NameOpenList(QComboBox* list, QAbstractItemView* openList)
{
    if (openList->accessibleName().isEmpty())
        openList->setAccessibleName(list->accessibleName());
    NameScrollBars(openList);
}

}  // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(MakeInterface);
}

void NameUnnamedControls(QWidget* form)
{
    const QString caption = form->windowTitle();
    // A drop-down list's open list goes by the list's name. Its field is
    // read as part of the list, which a name of its own would say twice.
    for (auto* list : form->findChildren<QComboBox*>()) {
        if (list->accessibleName().isEmpty())
            list->setAccessibleName(caption);
        // A band list builds its open list when first needed: named then.
        auto* bandList = qobject_cast<BandList*>(list);
        if (bandList)
            QObject::connect(bandList, &BandList::openListBuilt, bandList,
                             [bandList](QAbstractItemView* openList) { NameOpenList(bandList, openList); });
        QAbstractItemView* openList = bandList ? list->findChild<QAbstractItemView*>() : list->view();
        if (openList)
            NameOpenList(list, openList);
    }
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const bool candidate = widget->focusPolicy() != Qt::NoFocus || HoldsText(widget) ||
                               qobject_cast<QAbstractScrollArea*>(widget);
        // A tab bar is named by its selected tab, a list's field by the list.
        if (!candidate || qobject_cast<QTabBar*>(widget) ||
            qobject_cast<QComboBox*>(widget->parentWidget()) || !widget->accessibleName().isEmpty())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible && accessible->text(QAccessible::Name).isEmpty())
            widget->setAccessibleName(caption);
    }
    for (auto* area : form->findChildren<QAbstractScrollArea*>())
        NameScrollBars(area);
}

}  // namespace platform
