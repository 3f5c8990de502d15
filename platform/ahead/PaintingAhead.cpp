// SPDX-License-Identifier: MIT
#include "platform/ahead/PaintingAhead.h"

#include <QImage>
#include <QScrollBar>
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
    // The program's style keeps a picture of the part of a scroll bar it
    // last drew, and a strip held only a slice of a bar that crosses strips:
    // such a bar is drawn once more whole, as the first showing draws it.
    for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        const int top = bar->mapTo(window, QPoint()).y();
        if (top / StripHeight == (top + bar->height() - 1) / StripHeight || !bar->isVisibleTo(window))
            continue;
        QImage whole((QSizeF(bar->size()) * ratio).toSize(), QImage::Format_RGB32);
        whole.setDevicePixelRatio(ratio);
        bar->render(&whole);
    }
}

}  // namespace platform
