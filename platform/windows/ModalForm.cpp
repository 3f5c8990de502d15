// SPDX-License-Identifier: MIT
#include "platform/windows/ModalForm.h"

#include <QBackingStore>
#include <QImage>
#include <QKeyEvent>

#include "platform/windows/FormKeys.h"
#include "platform/windows/WindowSystem.h"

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
    emit paintingAhead();
    // In strips, into one small picture at the screen's scale: a picture of
    // the whole window, freed at once, would leave the allocator holding
    // memory of its size.
    constexpr int StripHeight = 64;
    const qreal ratio = devicePixelRatioF();
    QImage strip((QSizeF(width(), StripHeight) * ratio).toSize(), QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio);
    for (int top = 0; top < height(); top += StripHeight)
        render(&strip, QPoint(), QRegion(0, top, width(), StripHeight));
}

void ModalForm::setVisible(bool visible)
{
    if (visible) {
        buildNow();
        shown_ = true;
    }
    QDialog::setVisible(visible);
    if (visible)
        return;
    // Its own, and those of the windows that were a step away from opening
    // when it was chosen instead.
    const QList<ModalForm*> owned = parentWidget()
                                        ? parentWidget()->findChildren<ModalForm*>(Qt::FindDirectChildrenOnly)
                                        : QList<ModalForm*>{this};
    for (ModalForm* form : owned)
        form->letPixelsGo();
}

void ModalForm::setAwaited(bool awaited)
{
    awaited_ += awaited ? 1 : -1;
    Q_ASSERT(awaited_ >= 0);
}

bool ModalForm::getPixelsBack()
{
    // A window never shown has no pixels to get back: its first showing
    // sizes its store (which a window made ahead already has, empty). Qt's
    // Wayland store keeps its buffers until the window paints again at
    // another size, so letting go frees nothing there to get back; nor can
    // a closed window be painted there, having no surface to size it by.
    QBackingStore* store = backingStore();
    if (!awaited_ || !shown_ || isVisible() || !store || store->size() == size() || UnderWayland())
        return false;
    store->resize(size());
    // Touched now rather than by the first frame, which paints every pixel
    // anyway: a write a page has the system find memory for it. A fill
    // would write every pixel once more, and at scale 2 that pushes the
    // opening's own code and data out of the processor's caches.
    constexpr qsizetype SmallestPage = 4096;
    store->beginPaint(QRegion(rect()));
    if (QPaintDevice* device = store->paintDevice(); device && device->devType() == QInternal::Image) {
        QImage& image = *static_cast<QImage*>(device);
        uchar* const bits = image.bits();
        for (qsizetype at = 0; at < image.sizeInBytes(); at += SmallestPage)
            bits[at] = 0;
    }
    store->endPaint();
    return true;
}

void ModalForm::letPixelsGo()
{
    if (QBackingStore* store = backingStore(); store && !awaited_ && !isVisible())
        store->resize(QSize(1, 1));
}

bool ModalForm::eventFilter(QObject* watched, QEvent* event)
{
    // Its owner restored (from the task bar) or activated: the owner may be
    // restored without being active, as Qt passes the activation of a
    // blocked window on to its modal window, which is minimised.
    if (watched == parentWidget() && isVisible()) {
        const bool activated = event->type() == QEvent::WindowActivate;
        const bool restored = event->type() == QEvent::WindowStateChange && !parentWidget()->isMinimized();
        if (UnderWayland()) {
            if (activated && !isActiveWindow())
                comeBackOnWayland();
        } else if ((activated || restored) && isMinimized()) {
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            raise();
            activateWindow();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ModalForm::changeEvent(QEvent* event)
{
    // Some window managers (icewm) activate the owner when its modal window
    // is minimised, and leave it standing there blocked, where a click on
    // it activates nothing. The owner goes down with its modal window and
    // comes back with it.
    QWidget* owner = parentWidget();
    if (event->type() == QEvent::WindowStateChange && isMinimized() && isVisible() && owner &&
        !owner->isMinimized())
        owner->showMinimized();
    QDialog::changeEvent(event);
}

// A Wayland client hears nothing of its window being minimised and has no
// request to bring it back; a window mapped anew comes up, above its owner
// and active. Only the window is unmapped and mapped, not the dialog hidden
// and shown: that would end its modal loop.
void ModalForm::comeBackOnWayland()
{
    QWidget::setVisible(false);
    QWidget::setVisible(true);
}

void ModalForm::keyPressEvent(QKeyEvent* event)
{
    if (!HandleFormKey(this, event))
        QDialog::keyPressEvent(event);
}

}  // namespace platform
