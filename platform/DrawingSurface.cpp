// SPDX-License-Identifier: MIT
#include "platform/DrawingSurface.h"

#include <cstdlib>

#include "platform/FloodFill.h"

namespace platform {

void DrawingSurface::reset(QSize size, QColor background)
{
    if (image_.size() != size)
        image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(background.rgb());
}

void DrawingSurface::polyline(std::span<const QPoint> points)
{
    // Row addresses once: QImage::scanLine() checks for sharing on every call.
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const auto plot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = pen_;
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
}

void DrawingSurface::floodFillBorder(QPoint seed, QColor border)
{
    FloodFillBorder(image_, seed, border.rgb(), brush_);
}

}  // namespace platform
