#include "platform/ModalForm.h"

#include <QKeyEvent>

#include "platform/FormKeys.h"

namespace platform {

ModalForm::ModalForm(QWidget* parent) : QDialog(parent) {}

void ModalForm::keyPressEvent(QKeyEvent* event)
{
    if (!HandleFormKey(this, event))
        QDialog::keyPressEvent(event);
}

}  // namespace platform
