// SPDX-License-Identifier: MIT
#include "platform/ModalForm.h"

#include <QKeyEvent>

#include "platform/FormKeys.h"

namespace platform {

ModalForm::ModalForm(QWidget* parent) : QDialog(parent) {}

void ModalForm::buildNow()
{
    if (built_)
        return;
    built_ = true;
    build();
}

void ModalForm::setVisible(bool visible)
{
    if (visible)
        buildNow();
    QDialog::setVisible(visible);
}

void ModalForm::keyPressEvent(QKeyEvent* event)
{
    if (!HandleFormKey(this, event))
        QDialog::keyPressEvent(event);
}

}  // namespace platform
