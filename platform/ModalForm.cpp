// SPDX-License-Identifier: MIT
#include "platform/ModalForm.h"

#include <QKeyEvent>

#include "platform/FormKeys.h"

namespace platform {

ModalForm::ModalForm(QWidget* parent) : QDialog(parent)
{
    if (parent)
        parent->installEventFilter(this);
}

void ModalForm::buildNow()
{
    if (built_)
        return;
    built_ = true;
    build();
}

void ModalForm::paintAhead()
{
    if (!built_ || shown_)
        return;
    ensurePolished();
    (void)grab();
}

void ModalForm::setVisible(bool visible)
{
    if (visible) {
        buildNow();
        shown_ = true;
    }
    QDialog::setVisible(visible);
}

bool ModalForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::WindowActivate && isVisible() &&
        isMinimized()) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        raise();
        activateWindow();
    }
    return QDialog::eventFilter(watched, event);
}

void ModalForm::keyPressEvent(QKeyEvent* event)
{
    if (!HandleFormKey(this, event))
        QDialog::keyPressEvent(event);
}

}  // namespace platform
