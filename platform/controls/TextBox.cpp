// SPDX-License-Identifier: MIT
#include "platform/controls/TextBox.h"

namespace platform {

bool TextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (canInsertFromMimeData(source))
        QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace platform
