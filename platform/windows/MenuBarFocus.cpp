// SPDX-License-Identifier: MIT
#include "platform/windows/MenuBarFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

namespace platform {
namespace {

class MenuBarFocus : public QObject {
public:
    MenuBarFocus(QMainWindow* window, QMenuBar* bar) : QObject(window), window_(window), bar_(bar)
    {
        bar->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now != bar_ && now->window() == window_)
                last_ = now;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Alt and the access keys give the menu bar the focus for the menu
        // reason; anything else (the window's activation) is the focus its
        // menu bar kept from before.
        if (watched == bar_ && event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::MenuBarFocusReason && last_ &&
            last_->isVisible() && last_->isEnabled())
            last_->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    QMainWindow* window_;
    QMenuBar* bar_;
    QPointer<QWidget> last_;
};

}  // namespace

void KeepFocusOffMenuBar(QMainWindow* window)
{
    if (QMenuBar* bar = qobject_cast<QMenuBar*>(window->menuWidget()))
        new MenuBarFocus(window, bar);
}

}  // namespace platform
