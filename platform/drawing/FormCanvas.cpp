// SPDX-License-Identifier: MIT
#include "platform/drawing/FormCanvas.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace platform {

FormCanvas::FormCanvas(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // The surface covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        update(dueArea_);
        dueArea_ = QRect();
    });
}

void FormCanvas::updateAtNextFrame(const QRect& area)
{
    dueArea_ |= area;
    if (frameTimer_.isActive())
        return;
    const qreal rate = screen() && screen()->refreshRate() > 0 ? screen()->refreshRate() : 60;
    const qint64 frame = qint64(1e9 / rate);
    const qint64 since = sincePaint_.isValid() ? sincePaint_.nsecsElapsed() : frame;
    if (since >= frame) {
        update(dueArea_);
        dueArea_ = QRect();
        return;
    }
    frameTimer_.start(int((frame - since + 999'999) / 1'000'000));
}

void FormCanvas::clearSurface()
{
    // Button face, the colour of dialog backgrounds: Qt's window colour.
    surface_.reset(size(), palette().color(QPalette::Window));
}

void FormCanvas::resizeEvent(QResizeEvent* event)
{
    clearSurface();
    QWidget::resizeEvent(event);
}

void FormCanvas::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        clearSurface();
    QWidget::changeEvent(event);
}

void FormCanvas::paintEvent(QPaintEvent* event)
{
    sincePaint_.start();
    // A repaint for other reasons may already show what the frame was for.
    if (frameTimer_.isActive() && event->rect().contains(dueArea_)) {
        frameTimer_.stop();
        dueArea_ = QRect();
    }
    emit paint();
    QPainter painter(this);
    surface_.paint(painter, event->rect());
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

}  // namespace platform
