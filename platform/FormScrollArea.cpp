// SPDX-License-Identifier: MIT
#include "platform/FormScrollArea.h"

#include <QScrollBar>

namespace platform {
namespace {

constexpr int ArrowStep = 8;

// Brings first..last into the `visible` pixels that start at the bar's value.
void ScrollToShow(QScrollBar* bar, int first, int last, int visible)
{
    int value = bar->value();
    if (last >= value + visible)
        value = last - visible + 1;
    if (first < value)
        value = first;
    bar->setValue(value);
}

}  // namespace

FormScrollArea::FormScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(ArrowStep);
        bar->setTracking(false);
    }
}

void FormScrollArea::scrollIntoView(QWidget* child)
{
    Q_ASSERT(widget() && widget()->isAncestorOf(child));
    const QRect area(child->mapTo(widget(), QPoint(0, 0)), child->size());
    ScrollToShow(horizontalScrollBar(), area.left(), area.right(), viewport()->width());
    ScrollToShow(verticalScrollBar(), area.top(), area.bottom(), viewport()->height());
}

}  // namespace platform
