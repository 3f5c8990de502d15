// SPDX-License-Identifier: MIT
#include "platform/accessibility/HeardAfresh.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace platform {
namespace {

class Afresh : public QObject {
public:
    explicit Afresh(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    // The show event comes before Qt tells screen readers of the showing,
    // which then makes the window's interface anew.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && QAccessible::isActive()) {
            if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(watched))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        }
        return false;
    }
};

}  // namespace

void HearAfreshWhenShown(QWidget* window)
{
    new Afresh(window);
}

}  // namespace platform
