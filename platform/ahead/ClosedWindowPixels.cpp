// SPDX-License-Identifier: MIT
#include "platform/ahead/ClosedWindowPixels.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include "platform/windows/WindowSystem.h"

namespace platform {

ClosedWindowPixels* ClosedWindowPixels::Of(QWidget* window)
{
    Q_ASSERT(window->isWindow());
    if (auto* pixels = window->findChild<ClosedWindowPixels*>(QString(), Qt::FindDirectChildrenOnly))
        return pixels;
    return new ClosedWindowPixels(window);
}

ClosedWindowPixels::ClosedWindowPixels(QWidget* window) : QObject(window), window_(window)
{
    Q_ASSERT(!window->isVisible());
    window->installEventFilter(this);
}

bool ClosedWindowPixels::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Show) {
        shown_ = true;
        window_->removeEventFilter(this);
    }
    return false;
}

void ClosedWindowPixels::setOpeningNear(bool near)
{
    near_ += near ? 1 : -1;
    Q_ASSERT(near_ >= 0);
}

bool ClosedWindowPixels::restore()
{
    // A window never shown has no pixels to get back: its first showing
    // sizes its store.
    QBackingStore* store = window_->backingStore();
    if (!near_ || !shown_ || window_->isVisible() || !store || store->size() == window_->size() ||
        UnderWayland())
        return false;
    store->resize(window_->size());
    // Touched now rather than by the first frame, which paints every pixel
    // anyway: a write a page has the system find memory for it. A fill
    // would write every pixel once more, and at scale 2 that pushes the
    // opening's own code and data out of the processor's caches.
    constexpr qsizetype SmallestPage = 4096;
    store->beginPaint(QRegion(window_->rect()));
    if (QPaintDevice* device = store->paintDevice(); device && device->devType() == QInternal::Image) {
        QImage& image = *static_cast<QImage*>(device);
        uchar* const bits = image.bits();
        for (qsizetype at = 0; at < image.sizeInBytes(); at += SmallestPage)
            bits[at] = 0;
    }
    store->endPaint();
    return true;
}

void ClosedWindowPixels::release()
{
    if (QBackingStore* store = window_->backingStore(); store && !near_ && !window_->isVisible())
        store->resize(QSize(1, 1));
}

}  // namespace platform
