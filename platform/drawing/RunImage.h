// SPDX-License-Identifier: MIT
// An image kept as strips of alike rows, each row as runs of one colour.
// What the program draws is a few straight lines and filled areas on a plain
// background, a handful of strips and runs: drawing, filling and showing
// then cost by the strip and the run, not by the pixel, and the image takes
// a few hundred bytes instead of four for each pixel.
//
// Why not a plain QImage: the program's pictures are drawn again in full on
// every repaint, and a plain picture of the window's size is cleared, filled
// and shown pixel by pixel each time, where this one takes a handful of
// strips and runs; a run is shown as one rectangle however many device
// pixels it covers. The bench's repaint per mouse movement under X
// (repaint-under-x.sh) is what tells the two apart.
#pragma once

#include <algorithm>
#include <vector>

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

namespace platform {

class RunImage {
public:
    // Makes the image `size` large, every pixel `colour`.
    void reset(QSize size, QRgb colour);

    QSize size() const { return size_; }
    QRect rect() const { return QRect(QPoint(0, 0), size_); }
    QRgb pixel(QPoint point) const;

    // Sets every pixel of `area` that lies in the image to `colour`.
    void fillRect(QRect area, QRgb colour);

    // Calls `visit(QRect, QRgb)` once for each run of each strip that `area`
    // meets, with the part of it inside `area`: top to bottom, left to
    // right, rectangles of one colour that together cover `area` exactly.
    template <class Visit>
    void forEachRun(QRect area, Visit&& visit) const;

    // Strips are numbered from the top, 0 to stripCount() - 1; neighbouring
    // strips differ, neighbouring runs of a strip differ in colour. A
    // strip's number holds until the image next changes.
    int stripCount() const { return int(strips_.size()); }
    int stripAt(int y) const;

    // The run of strip `strip` that holds column `x`.
    struct Span {
        int left, right;  // its first and last column
        QRgb colour;
    };
    Span runAround(int strip, int x) const;

    // Sets pixels left to right of every row of a strip to `colour`.
    void fillStripSpan(int strip, int left, int right, QRgb colour);
    // Gives the pixels of colour `from` in strips first to last the colour
    // `to`, and joins runs and strips that became alike.
    void recolour(int first, int last, QRgb from, QRgb to);

    // Every pixel, for those that need them one by one (tests, pictures).
    QImage toImage() const;

private:
    struct Run {
        int left;  // the run reaches to the next run's left, or to the width
        QRgb colour;
        bool operator==(const Run&) const = default;
    };
    struct Strip {
        int top;  // the strip reaches to the next strip's top, or to the height
        // Never empty, the first starting at 0.
        std::vector<Run> runs;
    };

    int stripBottom(int strip) const;
    static int runAt(const std::vector<Run>& runs, int x);
    int runEnd(const std::vector<Run>& runs, int run) const;
    static void fillRuns(std::vector<Run>& runs, int width, int left, int right, QRgb colour);
    int splitAt(int y);
    void joinAlike(int first, int last);

    QSize size_;
    std::vector<Strip> strips_;
};

template <class Visit>
void RunImage::forEachRun(QRect area, Visit&& visit) const
{
    area &= rect();
    if (area.isEmpty())
        return;
    for (int strip = stripAt(area.top()); strip < stripCount() && strips_[strip].top <= area.bottom();
         ++strip) {
        const int top = std::max(strips_[strip].top, area.top());
        const int bottom = std::min(stripBottom(strip), area.bottom());
        const std::vector<Run>& runs = strips_[strip].runs;
        for (int run = runAt(runs, area.left()); run < int(runs.size()) && runs[run].left <= area.right();
             ++run) {
            const int left = std::max(runs[run].left, area.left());
            const int right = std::min(runEnd(runs, run) - 1, area.right());
            visit(QRect(QPoint(left, top), QPoint(right, bottom)), runs[run].colour);
        }
    }
}

}  // namespace platform
