// SPDX-License-Identifier: MIT
// A seed fill by runs (after Heckbert's in Graphics Gems): each step fills
// the open runs of one row below a run already filled in the row above it
// (or above one below), and queues the runs it filled for the row beyond.
// The row it came from is looked at again only where a run reaches past the
// run it came from, so most pixels are tested once.
//
// A pixel filled by this call is told apart from one that merely had the
// fill colour before by its alpha byte, which Format_RGB32 leaves unused:
// filled pixels carry alpha 0 until the end, when every filled run is made
// opaque again. So an area that already holds pixels of the fill colour is
// filled through them.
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
    if (!open(row(seed.y())[seed.x()]))
        return;

    // Row y holds a filled run from left to right; row y + dy is to be looked at.
    struct Step {
        int y, left, right, dy;
    };
    std::vector<Step> pending;
    const auto queue = [&pending, height](int y, int left, int right, int dy) {
        if (y + dy >= 0 && y + dy < height)
            pending.push_back({y, left, right, dy});
    };
    struct Run {
        int y, left, right;
    };
    std::vector<Run> filled;

    // The seed's own row, as if reached from the row below it and from above.
    queue(seed.y(), seed.x(), seed.x(), 1);
    queue(seed.y() + 1, seed.x(), seed.x(), -1);
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        const int y = step.y + step.dy;
        QRgb* const line = row(y);
        int x = step.left;
        while (x <= step.right) {
            if (!open(line[x])) {
                ++x;
                continue;
            }
            // Each pixel is marked as soon as it is found open.
            line[x] = marked;
            int left = x;
            if (x == step.left) {
                while (left > 0 && open(line[left - 1]))
                    line[--left] = marked;
                if (left < step.left)
                    queue(y, left, step.left - 1, -step.dy);
            }
            int right = x;
            // Most of the work is here, in long open runs: four pixels a step.
            while (right + 4 < width) {
                QRgb* const next = line + right + 1;
                if (!(open(next[0]) & open(next[1]) & open(next[2]) & open(next[3])))
                    break;
                next[0] = next[1] = next[2] = next[3] = marked;
                right += 4;
            }
            while (right + 1 < width && open(line[right + 1]))
                line[++right] = marked;
            filled.push_back({y, left, right});
            queue(y, left, right, step.dy);
            if (right > step.right)
                queue(y, step.right + 1, right, -step.dy);
            x = right + 2;  // right + 1 is closed or outside
        }
    }
    const QRgb opaque = fill | ~RGB_MASK;
    for (const Run& run : filled)
        std::fill(row(run.y) + run.left, row(run.y) + run.right + 1, opaque);
}

}  // namespace platform
