// SPDX-License-Identifier: MIT
#include "platform/FormCanvas.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

FormCanvas::FormCanvas(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // The surface covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
