// SPDX-License-Identifier: MIT
#include "platform/controls/FormScrollArea.h"

#include <QImage>
#include <QScrollBar>
#include <QShowEvent>

namespace platform {
namespace {

constexpr int ArrowStep = 8;

// The value from `from` on that brings first..last into the `visible` pixels
// that start at it.
int ValueToShow(int from, int first, int last, int visible)
{
    int value = from;
    if (last >= value + visible)
        value = last - visible + 1;
    if (first < value)
        value = first;
    return value;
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
        // Only the user triggers actions: a scroll by the program does not.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { firstScroll_ = FirstScroll::Done; });
    }
}

void FormScrollArea::scrollIntoView(QWidget* child)
{
    scrollIntoViewFrom(child, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
}

// Each bar is set once: set to the value it has, it does not move the view,
// and the window is not painted again for nothing.
void FormScrollArea::scrollIntoViewFrom(QWidget* child, QPoint from)
{
    Q_ASSERT(widget() && widget()->isAncestorOf(child));
    const QRect area(child->mapTo(widget(), QPoint(0, 0)), child->size());
    horizontalScrollBar()->setValue(ValueToShow(from.x(), area.left(), area.right(), viewport()->width()));
    verticalScrollBar()->setValue(ValueToShow(from.y(), area.top(), area.bottom(), viewport()->height()));
}

void FormScrollArea::windowSettled()
{
    if (firstScroll_ != FirstScroll::Following)
        return;
    firstScroll_ = FirstScroll::LastOne;
    scheduleFirstScroll();
}

void FormScrollArea::scrollAhead()
{
    if (firstScroll_ != FirstScroll::NotShown || !widget())
        return;
    // Rendered, a hidden window delivers the size events it has pending, and
    // its view is laid out for the size the window has now.
    QImage none(1, 1, QImage::Format_RGB32);
    window()->render(&none, QPoint(), QRegion(0, 0, 1, 1));
    scrollFocusIntoView();
}

void FormScrollArea::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    if (firstScroll_ == FirstScroll::NotShown && !event->spontaneous()) {
        firstScroll_ = FirstScroll::Following;
        scheduleFirstScroll();
    }
}

void FormScrollArea::hideEvent(QHideEvent* event)
{
    QScrollArea::hideEvent(event);
    if (!event->spontaneous() && firstScroll_ != FirstScroll::NotShown)
        firstScroll_ = FirstScroll::Done;
}

void FormScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (firstScroll_ == FirstScroll::Following || firstScroll_ == FirstScroll::LastOne)
        scheduleFirstScroll();
}

// The view and its scroll bars are laid out for a new size with events of
// their own: the scroll waits for them.
void FormScrollArea::scheduleFirstScroll()
{
    if (scrollDue_)
        return;
    scrollDue_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            scrollDue_ = false;
            // The user may have scrolled, or the window been hidden, since.
            if (firstScroll_ == FirstScroll::Done)
                return;
            scrollFocusIntoView();
            if (firstScroll_ == FirstScroll::LastOne)
                firstScroll_ = FirstScroll::Done;
        },
        Qt::QueuedConnection);
}

// Measured from the unscrolled content each time: how far to scroll depends
// on the size of the view. The focus may not be given yet (it is when the
// window is activated): it goes to the first control that takes it, as
// activation would do.
void FormScrollArea::scrollFocusIntoView()
{
    QWidget* form = window();
    if (!form->focusWidget()) {
        for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && w->isEnabled()) {
                w->setFocus(Qt::ActiveWindowFocusReason);
                break;
            }
        }
    }
    QWidget* focus = form->focusWidget();
    if (!focus || !widget() || !widget()->isAncestorOf(focus))
        return;
    scrollIntoViewFrom(focus, QPoint(horizontalScrollBar()->minimum(), verticalScrollBar()->minimum()));
}

}  // namespace platform
