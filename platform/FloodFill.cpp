// A scanline fill: each step fills one horizontal run and queues the runs
// it touches in the rows above and below.
//
// A pixel filled by this call is told apart from one that merely had the
// fill colour before by its alpha byte, which Format_RGB32 leaves unused:
// filled pixels carry alpha 0 until the end, when every filled run is made
// opaque again. So an area that already holds pixels of the fill colour is
// filled through them, at the cost of two comparisons per pixel.
#include "platform/FloodFill.h"

#include <algorithm>
#include <vector>

namespace platform {

void FloodFillBorder(QImage& image, QPoint seed, QRgb border, QRgb fill)
{
    if (image.format() != QImage::Format_RGB32 || !image.rect().contains(seed))
        return;
    const int width = image.width();
    const int height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto row = [bits, stride](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };

    const QRgb wall = border & RGB_MASK;
    const QRgb marked = fill & RGB_MASK;
    const auto open = [wall, marked](QRgb pixel) { return (pixel & RGB_MASK) != wall && pixel != marked; };

    struct Run {
        int y, left, right;
    };
    std::vector<Run> filled;
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        QRgb* const line = row(p.y());
        if (!open(line[p.x()]))
            continue;
        int left = p.x();
        while (left > 0 && open(line[left - 1]))
            --left;
        int right = p.x();
        while (right + 1 < width && open(line[right + 1]))
            ++right;
        std::fill(line + left, line + right + 1, marked);
        filled.push_back({p.y(), left, right});
        for (const int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= height)
                continue;
            const QRgb* const next = row(y);
            for (int x = left; x <= right; ++x) {
                if (!open(next[x]))
                    continue;
                pending.emplace_back(x, y);
                while (x + 1 <= right && open(next[x + 1]))
                    ++x;
            }
        }
    }
    const QRgb opaque = fill | ~RGB_MASK;
    for (const Run& run : filled)
        std::fill(row(run.y) + run.left, row(run.y) + run.right + 1, opaque);
}

}  // namespace platform
