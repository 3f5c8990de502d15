// SPDX-License-Identifier: MIT
#include "platform/accessibility/AccessibleTabs.h"

#include <vector>

#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>

#include "platform/controls/AccessKeys.h"

namespace platform {
namespace {

class Tab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Tab(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? PlainCaption(bar_->tabText(index_)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const bool current = bar_->currentIndex() == index_;
        state.selectable = true;
        state.selected = current;
        state.focusable = bar_->focusPolicy() != Qt::NoFocus;
        state.focused = current && bar_->hasFocus();
        state.disabled = !bar_->isTabEnabled(index_);
        state.invisible = !bar_->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            bar_->setCurrentIndex(index_);
    }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

class TabBar : public QAccessibleWidget {
public:
    explicit TabBar(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList)
    {
        QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int current) {
            // The tab that was selected and the one that now is.
            for (int i = 0; i < int(tabs_.size()); ++i) {
                if (i == current || i == previous_) {
                    QAccessible::State changed;
                    changed.selected = true;
                    QAccessibleStateChangeEvent event(child(i), changed);
                    QAccessible::updateAccessibility(&event);
                }
            }
            previous_ = current;
        });
        previous_ = bar->currentIndex();
    }

    ~TabBar() override
    {
        for (QAccessible::Id id : tabs_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tabBar()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= tabBar()->count())
            return nullptr;
        if (int(tabs_.size()) <= index)
            tabs_.resize(index + 1, 0);
        if (!tabs_[index])
            tabs_[index] = QAccessible::registerAccessibleInterface(new Tab(tabBar(), index));
        return QAccessible::accessibleInterface(tabs_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < int(tabs_.size()); ++i)
            if (tabs_[i] && QAccessible::accessibleInterface(tabs_[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        return tabBar()->hasFocus() ? child(tabBar()->currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && tabBar()->currentIndex() >= 0)
            return PlainCaption(tabBar()->tabText(tabBar()->currentIndex()));
        return QAccessibleWidget::text(t);
    }

private:
    QTabBar* tabBar() const { return static_cast<QTabBar*>(widget()); }
    mutable std::vector<QAccessible::Id> tabs_;
    int previous_ = -1;
};

}  // namespace

QAccessibleInterface* MakeTabBar(QTabBar* bar)
{
    return new TabBar(bar);
}

}  // namespace platform
