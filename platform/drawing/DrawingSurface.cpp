// SPDX-License-Identifier: MIT
#include "platform/drawing/DrawingSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <QPainter>

#include "platform/drawing/DeviceGrid.h"
#include "platform/drawing/FloodFill.h"

namespace platform {

void DrawingSurface::reset(QSize size, QColor background)
{
    picture_.reset(size, background.rgb());
}

void DrawingSurface::polyline(std::span<const QPoint> points)
{
    // The line's pixels go to the picture as rectangles: a level segment is
    // one, a steep one a column of rows alike, which the picture keeps as
    // one strip. All are of the pen colour, so their order does not matter.
    QRect pending;
    const auto plot = [&](int x, int y) {
        const QRect pixel(x, y, 1, 1);
        const bool sameRow = pending.top() == y && pending.height() == 1 &&
                             (x == pending.right() + 1 || x == pending.left() - 1);
        const bool sameColumn = pending.left() == x && pending.width() == 1 &&
                                (y == pending.bottom() + 1 || y == pending.top() - 1);
        if (!pending.isEmpty() && (sameRow || sameColumn)) {
            pending |= pixel;
            return;
        }
        picture_.fillRect(pending, pen_);
        pending = pixel;
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Bresenham from points[i - 1] towards points[i], stopping short of it.
        int x = points[i - 1].x();
        int y = points[i - 1].y();
        const int x1 = points[i].x();
        const int y1 = points[i].y();
        const int dx = std::abs(x1 - x);
        const int dy = -std::abs(y1 - y);
        const int sx = x < x1 ? 1 : -1;
        const int sy = y < y1 ? 1 : -1;
        if (x == x1 || y == y1) {
            // A level or upright segment is one rectangle, from its first
            // point up to the pixel before its last: no pixel to walk.
            const QPoint last = y == y1 ? QPoint(x1 - sx, y) : QPoint(x, y1 - sy);
            if (x != x1 || y != y1)
                picture_.fillRect(QRect(QPoint(std::min(x, last.x()), std::min(y, last.y())),
                                        QPoint(std::max(x, last.x()), std::max(y, last.y()))),
                                  pen_);
            continue;
        }
        int error = dx + dy;
        while (x != x1 || y != y1) {
            plot(x, y);
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
            }
        }
    }
    picture_.fillRect(pending, pen_);
}

void DrawingSurface::floodFill(QPoint seed, QColor border)
{
    FloodFillBorder(picture_, seed, border.rgb(), brush_);
}

void DrawingSurface::paint(QPainter& painter, QRect area) const
{
    // A pixel more on each side: at a fractional scale the device pixels of
    // the area's edges show the logical pixels beside it in part.
    area.adjust(-1, -1, 1, 1);
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    const bool wholeScale = scale == std::floor(scale) && toDevice.m22() == scale;
    if (wholeScale || toDevice.type() > QTransform::TxScale || toDevice.m22() != scale) {
        picture_.forEachRun(
            area, [&painter](QRect run, QRgb colour) { painter.fillRect(run, QColor::fromRgb(colour)); });
        return;
    }
    // At a fractional scale, on a grid where every line is as wide as every
    // other (DeviceGrid), painted in device pixels.
    std::vector<int> columns;
    std::vector<int> rows;
    picture_.forEachRun(picture_.rect(), [&](QRect run, QRgb) {
        if (run.width() == 1)
            columns.push_back(run.left());
        if (run.height() == 1 && run.left() == 0)
            rows.push_back(run.top());
    });
    const DeviceGrid across(scale, toDevice.dx(), std::move(columns));
    const DeviceGrid down(scale, toDevice.dy(), std::move(rows));
    painter.save();
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    picture_.forEachRun(area, [&](QRect run, QRgb colour) {
        const QPoint topLeft(across.edge(run.left()), down.edge(run.top()));
        const QPoint end(across.edge(run.right() + 1), down.edge(run.bottom() + 1));
        painter.fillRect(QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())),
                         QColor::fromRgb(colour));
    });
    painter.restore();
}

}  // namespace platform
