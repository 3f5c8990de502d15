// SPDX-License-Identifier: MIT
// A window's drawing surface: a pen colour for lines, a brush colour for
// fills, an open polyline and a border flood fill, on a picture the size of
// the window's client area in logical pixels. The surface keeps what is
// drawn on it; the window shows it on every repaint (see FormCanvas).
#pragma once

#include <span>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include "platform/drawing/RunImage.h"

class QPainter;

namespace platform {

class DrawingSurface {
public:
    // Makes the surface `size` large, all `background`, keeping the colours.
    void reset(QSize size, QColor background);

    void setPenColor(QColor color) { pen_ = color.rgb(); }
    void setBrushColor(QColor color) { brush_ = color.rgb(); }

    // One-pixel lines from each point to the next; each segment includes its
    // first point and leaves out its last, so the final point of the whole
    // line stays undrawn unless an earlier segment covered it.
    void polyline(std::span<const QPoint> points);

    // Fills with the brush colour outward from `seed` up to pixels of
    // `border` (a border fill).
    void floodFill(QPoint seed, QColor border);

    // Shows the part of the surface that `area` needs, one rectangle for
    // each run of a colour in a strip of alike rows: exact logical pixels at
    // any scale, as an image shown without smoothing would give them.
    void paint(QPainter& painter, QRect area) const;

    QSize size() const { return picture_.size(); }
    QImage toImage() const { return picture_.toImage(); }

private:
    RunImage picture_;
    QRgb pen_ = qRgb(0, 0, 0);
    QRgb brush_ = qRgb(255, 255, 255);
};

}  // namespace platform
