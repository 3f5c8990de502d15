// SPDX-License-Identifier: MIT
// An image kept as strips of alike rows, each row as runs of one colour.
// What the windows draw is a few straight lines and filled areas on a plain
// background, a handful of strips and runs: drawing, filling and showing
// then cost by the strip and the run, not by the pixel, and the image takes
// a few hundred bytes instead of four for each pixel.
#pragma once

#include <vector>

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

namespace platform {

class RunImage {
public:
    struct Run {
        int left;  // the run reaches to the next run's left, or to the width
        QRgb colour;
        bool operator==(const Run&) const = default;
    };
    struct Strip {
        int top;  // the strip reaches to the next strip's top, or to the height
        // Never empty, the first starting at 0; neighbours differ in colour.
        std::vector<Run> runs;
    };

    // Makes the image `size` large, every pixel `colour`.
    void reset(QSize size, QRgb colour);

    QSize size() const { return size_; }
    QRect rect() const { return QRect(QPoint(0, 0), size_); }
    QRgb pixel(QPoint point) const;

    // Sets every pixel of `area` that lies in the image to `colour`.
    void fillRect(QRect area, QRgb colour);

    // Strips from top to bottom; neighbours differ. Filling and showing go
    // by the strip.
    const std::vector<Strip>& strips() const { return strips_; }
    int stripAt(int y) const;
    int stripBottom(int strip) const;
    // The index of the run that holds `x`, and one past the last pixel of a run.
    static int runAt(const std::vector<Run>& runs, int x);
    int runEnd(const std::vector<Run>& runs, int run) const;

    // Sets pixels left to right of every row of a strip to `colour`.
    void fillStripSpan(int strip, int left, int right, QRgb colour);
    // Gives the pixels of colour `from` in strips first to last the colour
    // `to`, and joins runs and strips that became alike.
    void recolour(int first, int last, QRgb from, QRgb to);

    // Every pixel, for those that need them one by one (tests, pictures).
    QImage toImage() const;

private:
    int splitAt(int y);
    void joinAlike(int first, int last);

    QSize size_;
    std::vector<Strip> strips_;
};

}  // namespace platform
