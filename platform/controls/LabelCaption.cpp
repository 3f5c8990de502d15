// SPDX-License-Identifier: MIT
#include "platform/controls/LabelCaption.h"

#include <QLabel>

namespace platform {

void SetCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->adjustSize();
}

}  // namespace platform
