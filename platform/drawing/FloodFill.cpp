// SPDX-License-Identifier: MIT
// A seed fill by runs (after Heckbert's in Graphics Gems), taken from rows
// to strips of alike rows: an open stretch of one row of a strip is open,
// at the same place, in every row of it, so it is filled in all of them at
// once. Each step fills the open stretches of one strip that meet a
// stretch already filled in the strip next to it, and queues what it filled
// for the strip beyond. The strip it came from is looked at again only
// where a stretch reaches past the one it came from.
//
// A pixel filled by this call is told apart from one that merely had the
// fill colour before by its alpha byte, which stays 255 on every colour the
// image holds otherwise: filled stretches carry alpha 0 until the end, when
// they are given the fill colour itself. So an area that already holds
// pixels of the fill colour is filled through them.
#include "platform/drawing/FloodFill.h"

#include <algorithm>
#include <vector>

#include "platform/drawing/RunImage.h"

namespace platform {

void FloodFillBorder(RunImage& image, QPoint seed, QRgb border, QRgb fill)
{
    if (!image.rect().contains(seed))
        return;
    const QRgb wall = border & RGB_MASK;
    const QRgb marked = fill & RGB_MASK;
    const auto open = [wall, marked](QRgb pixel) { return (pixel & RGB_MASK) != wall && pixel != marked; };
    if (!open(image.pixel(seed)))
        return;

    // Strip `strip` is to be looked at over left to right, which is filled
    // in the strip before it, going `direction` (1 downwards, -1 upwards).
    struct Step {
        int strip, left, right, direction;
    };
    // Kept from call to call: a picture drawn again on every repaint fills
    // again each time, and need not allocate for it.
    static thread_local std::vector<Step> pending;
    pending.clear();
    const int strips = image.stripCount();
    const auto queue = [strips](int strip, int left, int right, int direction) {
        if (strip >= 0 && strip < strips)
            pending.push_back({strip, left, right, direction});
    };

    // The seed's strip, as if reached from the strip above, and the strip
    // below it over the seed's column.
    const int seedStrip = image.stripAt(seed.y());
    queue(seedStrip + 1, seed.x(), seed.x(), 1);
    queue(seedStrip, seed.x(), seed.x(), -1);
    int first = seedStrip;
    int last = seedStrip;
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        int x = step.left;
        while (x <= step.right) {
            const RunImage::Span holder = image.runAround(step.strip, x);
            if (!open(holder.colour)) {
                x = holder.right + 1;
                continue;
            }
            // Neighbouring runs differ in colour, but more than one colour may be open.
            int left = holder.left;
            while (left > 0) {
                const RunImage::Span before = image.runAround(step.strip, left - 1);
                if (!open(before.colour))
                    break;
                left = before.left;
            }
            int right = holder.right;
            while (right + 1 < image.size().width()) {
                const RunImage::Span after = image.runAround(step.strip, right + 1);
                if (!open(after.colour))
                    break;
                right = after.right;
            }
            image.fillStripSpan(step.strip, left, right, marked);
            first = std::min(first, step.strip);
            last = std::max(last, step.strip);
            queue(step.strip + step.direction, left, right, step.direction);
            if (left < step.left)
                queue(step.strip - step.direction, left, step.left - 1, -step.direction);
            if (right > step.right)
                queue(step.strip - step.direction, step.right + 1, right, -step.direction);
            x = right + 1;  // closed or outside
        }
    }
    image.recolour(first, last, marked, fill | ~RGB_MASK);
}

}  // namespace platform
