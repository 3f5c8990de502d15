// A scanline fill: each step fills one horizontal run and queues the runs
// it touches in the rows above and below. Pixels already filled are marked
// in a bit set rather than recognised by colour, so an area that already
// holds pixels of the fill colour is filled through them.
#include "platform/FloodFill.h"

#include <cstdint>
#include <vector>

namespace platform {
namespace {

class Visited {
public:
    Visited(int width, int height)
        : width_(width), bits_((static_cast<std::size_t>(width) * height + 63) / 64)
    {
    }
    bool test(int x, int y) const
    {
        const std::size_t i = index(x, y);
        return (bits_[i / 64] >> (i % 64)) & 1U;
    }
    void set(int x, int y)
    {
        const std::size_t i = index(x, y);
        bits_[i / 64] |= std::uint64_t{1} << (i % 64);
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    int width_;
    std::vector<std::uint64_t> bits_;
};

}  // namespace

void FloodFillBorder(QImage& image, QPoint seed, QRgb border, QRgb fill)
{
    const int width = image.width();
    const int height = image.height();
    if (!image.rect().contains(seed))
        return;
    border &= RGB_MASK;
    const QRgb fillPixel = fill | ~RGB_MASK;

    auto row = [&image](int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); };
    Visited visited(width, height);
    auto open = [&](const QRgb* line, int x, int y) {
        return (line[x] & RGB_MASK) != border && !visited.test(x, y);
    };

    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        QRgb* line = row(p.y());
        if (!open(line, p.x(), p.y()))
            continue;
        int left = p.x();
        while (left > 0 && open(line, left - 1, p.y()))
            --left;
        int right = p.x();
        while (right + 1 < width && open(line, right + 1, p.y()))
            ++right;
        for (int x = left; x <= right; ++x) {
            line[x] = fillPixel;
            visited.set(x, p.y());
        }
        for (const int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= height)
                continue;
            const QRgb* next = row(y);
            for (int x = left; x <= right; ++x) {
                if (!open(next, x, y))
                    continue;
                pending.emplace_back(x, y);
                while (x + 1 <= right && open(next, x + 1, y))
                    ++x;
            }
        }
    }
}

}  // namespace platform
