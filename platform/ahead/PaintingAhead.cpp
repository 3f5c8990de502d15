// SPDX-License-Identifier: MIT
#include "platform/ahead/PaintingAhead.h"

#include <QImage>
#include <QWidget>

#include "platform/controls/FormScrollArea.h"
#include "platform/windows/FormPlacement.h"

namespace platform {

void PaintAhead(QWidget* window)
{
    Q_ASSERT(window->isWindow() && !window->isVisible());
    window->ensurePolished();
    // Placed first, then scrolled for that size.
    if (auto* placement = window->findChild<FormPlacement*>(QString(), Qt::FindDirectChildrenOnly))
        placement->placeAhead();
    if (auto* area = window->findChild<FormScrollArea*>())
        area->scrollAhead();
    // In strips, into one small picture at the screen's scale: a picture of
    // the whole window, freed at once, would leave the allocator holding
    // memory of its size.
    constexpr int StripHeight = 64;
    const qreal ratio = window->devicePixelRatioF();
    QImage strip((QSizeF(window->width(), StripHeight) * ratio).toSize(), QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio);
    for (int top = 0; top < window->height(); top += StripHeight)
        window->render(&strip, QPoint(), QRegion(0, top, window->width(), StripHeight));
}

}  // namespace platform
