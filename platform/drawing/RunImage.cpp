// SPDX-License-Identifier: MIT
#include "platform/drawing/RunImage.h"

#include <algorithm>
#include <iterator>

namespace platform {

void RunImage::reset(QSize size, QRgb colour)
{
    size_ = size;
    strips_.clear();
    if (!size.isEmpty())
        strips_.push_back({0, {{0, colour}}});
}

int RunImage::stripAt(int y) const
{
    Q_ASSERT(y >= 0 && y < size_.height());
    const auto startsAfter = [](int row, const Strip& strip) { return row < strip.top; };
    return int(std::upper_bound(strips_.begin(), strips_.end(), y, startsAfter) - strips_.begin()) - 1;
}

int RunImage::stripBottom(int strip) const
{
    return strip + 1 < int(strips_.size()) ? strips_[strip + 1].top - 1 : size_.height() - 1;
}

int RunImage::runAt(const std::vector<Run>& runs, int x)
{
    const auto startsAfter = [](int column, const Run& run) { return column < run.left; };
    return int(std::upper_bound(runs.begin(), runs.end(), x, startsAfter) - runs.begin()) - 1;
}

int RunImage::runEnd(const std::vector<Run>& runs, int run) const
{
    return run + 1 < int(runs.size()) ? runs[run + 1].left : size_.width();
}

RunImage::Span RunImage::runAround(int strip, int x) const
{
    Q_ASSERT(strip >= 0 && strip < stripCount() && x >= 0 && x < size_.width());
    const std::vector<Run>& runs = strips_[strip].runs;
    const int run = runAt(runs, x);
    return {runs[run].left, runEnd(runs, run) - 1, runs[run].colour};
}

QRgb RunImage::pixel(QPoint point) const
{
    Q_ASSERT(rect().contains(point));
    const std::vector<Run>& runs = strips_[stripAt(point.y())].runs;
    return runs[runAt(runs, point.x())].colour;
}

// Sets pixels left to right of one row `width` pixels long to `colour`.
void RunImage::fillRuns(std::vector<Run>& runs, int width, int left, int right, QRgb colour)
{
    const int holder = runAt(runs, left);
    const int holderEnd = holder + 1 < int(runs.size()) ? runs[holder + 1].left : width;
    // Lines are drawn again on every repaint, mostly over themselves.
    if (runs[holder].colour == colour && holderEnd > right)
        return;
    const auto startsAfter = [](int x, const Run& run) { return x < run.left; };
    const auto startsBefore = [](const Run& run, int x) { return run.left < x; };
    const auto beyond = std::upper_bound(runs.begin(), runs.end(), right + 1, startsAfter);
    const QRgb colourBeyond = std::prev(beyond)->colour;  // the colour of pixel right + 1
    const auto from = std::lower_bound(runs.begin(), runs.end(), left, startsBefore);
    Run replacement[2];
    int count = 0;
    if (from == runs.begin() || std::prev(from)->colour != colour)
        replacement[count++] = {left, colour};
    if (right + 1 < width && colourBeyond != colour)
        replacement[count++] = {right + 1, colourBeyond};
    runs.insert(runs.erase(from, beyond), replacement, replacement + count);
}

int RunImage::splitAt(int y)
{
    const int strip = stripAt(y);
    if (strips_[strip].top == y)
        return strip;
    Strip lower{y, strips_[strip].runs};
    strips_.insert(strips_.begin() + strip + 1, std::move(lower));
    return strip + 1;
}

void RunImage::joinAlike(int first, int last)
{
    for (int strip = std::min(last, int(strips_.size()) - 1); strip > std::max(first, 0); --strip) {
        if (strips_[strip].runs == strips_[strip - 1].runs)
            strips_.erase(strips_.begin() + strip);
    }
}

void RunImage::fillRect(QRect area, QRgb colour)
{
    area &= rect();
    if (area.isEmpty())
        return;
    // Splitting strips costs copies; drawing over what is there costs nothing.
    bool changes = false;
    for (int strip = stripAt(area.top());
         !changes && strip < int(strips_.size()) && strips_[strip].top <= area.bottom(); ++strip) {
        const std::vector<Run>& runs = strips_[strip].runs;
        const int holder = runAt(runs, area.left());
        changes = runs[holder].colour != colour || runEnd(runs, holder) <= area.right();
    }
    if (!changes)
        return;
    const int first = splitAt(area.top());
    const int end = area.bottom() + 1 < size_.height() ? splitAt(area.bottom() + 1) : int(strips_.size());
    for (int strip = first; strip < end; ++strip)
        fillRuns(strips_[strip].runs, size_.width(), area.left(), area.right(), colour);
    joinAlike(first - 1, end);
}

void RunImage::fillStripSpan(int strip, int left, int right, QRgb colour)
{
    Q_ASSERT(left >= 0 && left <= right && right < size_.width());
    fillRuns(strips_[strip].runs, size_.width(), left, right, colour);
}

void RunImage::recolour(int first, int last, QRgb from, QRgb to)
{
    const auto alike = [](const Run& a, const Run& b) { return a.colour == b.colour; };
    for (int strip = first; strip <= last; ++strip) {
        std::vector<Run>& runs = strips_[strip].runs;
        for (Run& run : runs) {
            if (run.colour == from)
                run.colour = to;
        }
        runs.erase(std::unique(runs.begin(), runs.end(), alike), runs.end());
    }
    joinAlike(first - 1, last + 1);
}

QImage RunImage::toImage() const
{
    QImage image(size_, QImage::Format_RGB32);
    forEachRun(rect(), [&image](QRect run, QRgb colour) {
        for (int y = run.top(); y <= run.bottom(); ++y) {
            QRgb* const line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line + run.left(), line + run.right() + 1, colour);
        }
    });
    return image;
}

}  // namespace platform
