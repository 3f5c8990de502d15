// SPDX-License-Identifier: MIT
#include "platform/windows/FormKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace platform {

bool HandleFormKey(QWidget* window, QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(window->focusWidget())) {
            if (button->isEnabled())
                button->click();
            event->accept();
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace platform
