// SPDX-License-Identifier: MIT
#include "platform/drawing/StretchedImage.h"

#include <QPainter>

namespace platform {

void StretchedImage::setPixmap(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    update();
}

void StretchedImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);  // no smooth transform: nearest pixels
    painter.drawPixmap(rect(), pixmap_);
}

}  // namespace platform
