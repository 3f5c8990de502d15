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

void ModalForm::hideEvent(QHideEvent* event)
{
    // QDialog centres itself on every showing until it has been moved
    // explicitly; pinning the place it was closed at keeps it there.
    if (!testAttribute(Qt::WA_Moved))
        move(pos());
    QDialog::hideEvent(event);
}

}  // namespace platform
