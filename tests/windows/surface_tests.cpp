// SPDX-License-Identifier: MIT
// The drawing surface: its picture of strips and runs against plain images
// pixel by pixel, the polyline, the border fill against a breadth-first
// fill, and what a window shows of it against the image shown without
// smoothing, at the scale the test runs at.
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>
#include <random>
#include <vector>

#include "platform/drawing/DeviceGrid.h"
#include "platform/drawing/DrawingSurface.h"
#include "platform/drawing/FloodFill.h"
#include "platform/drawing/FormCanvas.h"
#include "platform/drawing/RunImage.h"

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Grey = qRgb(192, 192, 192);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Palette[] = {Black, Grey, Red, qRgb(0, 128, 0), qRgb(255, 255, 255)};

int CountPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    return count;
}

// The image's pixels as a picture of runs, put in run by run.
platform::RunImage FromImage(const QImage& image)
{
    platform::RunImage picture;
    picture.reset(image.size(), image.pixel(0, 0));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            int end = x + 1;
            while (end < image.width() && image.pixel(end, y) == image.pixel(x, y))
                ++end;
            picture.fillRect(QRect(x, y, end - x, 1), image.pixel(x, y));
            x = end;
        }
    }
    return picture;
}

// What keeps showing cheap: no two neighbouring strips, nor runs, alike.
QString ShapeFault(const platform::RunImage& picture)
{
    struct Strip {
        int top;
        QList<std::pair<int, QRgb>> runs;  // left and colour
    };
    QList<Strip> strips;
    picture.forEachRun(picture.rect(), [&strips](QRect run, QRgb colour) {
        if (strips.isEmpty() || strips.back().top != run.top())
            strips.append(Strip{run.top(), {}});
        strips.back().runs.append({run.left(), colour});
    });
    for (qsizetype strip = 0; strip < strips.size(); ++strip) {
        if (strip > 0 && strips[strip].runs == strips[strip - 1].runs)
            return QStringLiteral("strips at rows %1 and %2 are alike")
                .arg(strips[strip - 1].top)
                .arg(strips[strip].top);
        const auto& runs = strips[strip].runs;
        for (qsizetype run = 1; run < runs.size(); ++run) {
            if (runs[run].second == runs[run - 1].second)
                return QStringLiteral("runs at %1 and %2 of row %3 are alike")
                    .arg(runs[run - 1].first)
                    .arg(runs[run].first)
                    .arg(strips[strip].top);
        }
    }
    return {};
}

// The plainest border fill there is: breadth first, one pixel at a time.
QImage ReferenceFill(QImage image, QPoint seed, QRgb border, QRgb fill)
{
    const auto isBorder = [&](QPoint p) { return (image.pixel(p) & RGB_MASK) == (border & RGB_MASK); };
    if (!image.rect().contains(seed) || isBorder(seed))
        return image;
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    std::queue<QPoint> queue;
    queue.push(seed);
    seen.setPixel(seed, 1);
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop();
        image.setPixel(p, fill);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = p + step;
            if (image.rect().contains(next) && !seen.pixelIndex(next) && !isBorder(next)) {
                seen.setPixel(next, 1);
                queue.push(next);
            }
        }
    }
    return image;
}

QRect RandomRect(std::mt19937& random, QSize size)
{
    // Reaching past the edges now and then.
    const int x = int(random() % (size.width() + 4)) - 2;
    const int y = int(random() % (size.height() + 4)) - 2;
    return QRect(x, y, 1 + int(random() % size.width()), 1 + int(random() % (size.height() / 2 + 1)));
}

// Mazes of two kinds: pixels strewn about, every row different; and
// rectangles, rows alike in strips, as lines and fills make them.
QImage RandomMaze(std::mt19937& random, int round)
{
    const int width = 1 + int(random() % 70);
    const int height = 1 + int(random() % 30);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Grey);
    const unsigned walls = 1 + round % 5;  // in ten
    if (round % 2 == 0) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned dice = random() % 20;
                image.setPixel(x, y, dice < 2 * walls ? Black : dice < 2 * walls + 1 ? Red : Grey);
            }
        }
    } else {
        QPainter painter(&image);
        for (unsigned i = 0; i < 2 + walls * 2; ++i)
            painter.fillRect(RandomRect(random, image.size()), QColor::fromRgb(Palette[random() % 3]));
    }
    return image;
}

QImage ScaledReference(const platform::DrawingSurface& surface, qreal scale)
{
    QImage shown((QSizeF(surface.size()) * scale).toSize(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(scale);
    QPainter painter(&shown);
    painter.drawImage(QRect(QPoint(0, 0), surface.size()), surface.toImage());
    return shown;
}

// The surface shown at a fractional scale, pixel by pixel: each logical
// pixel filling the device pixels between its edges on the grid where every
// line one pixel wide is as wide as every other (DeviceGrid). A column holds
// such a line where a pixel differs from both its neighbours in the row, a
// row where it differs from both rows beside it.
QImage GridReference(const platform::DrawingSurface& surface, qreal scale)
{
    if (scale == std::floor(scale))
        return ScaledReference(surface, scale);
    const QImage picture = surface.toImage();
    const int width = picture.width();
    const int height = picture.height();
    std::vector<int> columns;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const QRgb pixel = picture.pixel(x, y);
            if ((x == 0 || picture.pixel(x - 1, y) != pixel) &&
                (x == width - 1 || picture.pixel(x + 1, y) != pixel)) {
                columns.push_back(x);
                break;
            }
        }
    }
    const auto rowsDiffer = [&picture](int a, int b) {
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, a) != picture.pixel(x, b))
                return true;
        return false;
    };
    std::vector<int> rows;
    for (int y = 0; y < height; ++y)
        if ((y == 0 || rowsDiffer(y - 1, y)) && (y == height - 1 || rowsDiffer(y + 1, y)))
            rows.push_back(y);
    const platform::DeviceGrid across(scale, 0, columns);
    const platform::DeviceGrid down(scale, 0, rows);
    QImage shown((QSizeF(surface.size()) * scale).toSize(), QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int dy = down.edge(y); dy < down.edge(y + 1); ++dy)
                for (int dx = across.edge(x); dx < across.edge(x + 1); ++dx)
                    if (shown.rect().contains(dx, dy))
                        shown.setPixel(dx, dy, picture.pixel(x, y));
    shown.setDevicePixelRatio(scale);
    return shown;
}

QString FirstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) | ~RGB_MASK) != (expected.pixel(x, y) | ~RGB_MASK))
                return QStringLiteral("device pixel (%1,%2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 0, 16)
                    .arg(expected.pixel(x, y), 0, 16);
    return {};
}

// Lines and fills of many colours over a surface, the same for each seed.
void DrawRandomly(platform::DrawingSurface& surface, unsigned seed)
{
    std::mt19937 random(seed);
    const QSize size = surface.size();
    for (int i = 0; i < 12; ++i) {
        std::array<QPoint, 5> points;
        for (QPoint& point : points)
            point =
                QPoint(int(random() % (size.width() + 20)) - 10, int(random() % (size.height() + 20)) - 10);
        // Mostly level and upright lines, as the windows draw them.
        for (std::size_t p = 1; p < points.size(); ++p) {
            if (random() % 3 == 0)
                points[p].setX(points[p - 1].x());
            else if (random() % 2 == 0)
                points[p].setY(points[p - 1].y());
        }
        surface.setPenColor(QColor::fromRgb(Palette[random() % 5]));
        surface.polyline(points);
        surface.setBrushColor(QColor::fromRgb(Palette[random() % 5]));
        surface.floodFill(QPoint(int(random() % size.width()), int(random() % size.height())),
                          QColor::fromRgb(Palette[random() % 5]));
    }
}

}  // namespace

class SurfaceTests : public QObject {
    Q_OBJECT

private slots:
    void pictureKeepsEveryPixel()
    {
        // Rectangles of a few colours, over and beside each other, beyond
        // the edges too: the picture must hold what a plain image holds.
        std::mt19937 random(11);
        for (int round = 0; round < 200; ++round) {
            const QSize size(1 + int(random() % 60), 1 + int(random() % 40));
            QImage expected(size, QImage::Format_RGB32);
            expected.fill(Grey);
            platform::RunImage picture;
            picture.reset(size, Grey);
            QPainter painter(&expected);
            for (int i = 0; i < 1 + round % 12; ++i) {
                const QRect area = RandomRect(random, size);
                const QRgb colour = Palette[random() % 5];
                painter.fillRect(area, QColor::fromRgb(colour));
                picture.fillRect(area, colour);
            }
            painter.end();
            QVERIFY2(picture.toImage() == expected, qPrintable(QStringLiteral("round %1").arg(round)));
            QCOMPARE(ShapeFault(picture), QString());
            for (int n = 0; n < 10; ++n) {
                const QPoint at(int(random() % size.width()), int(random() % size.height()));
                QCOMPARE(picture.pixel(at), expected.pixel(at));
            }
        }
    }

    void polylineLeavesOutTheLastPointOnly()
    {
        platform::DrawingSurface surface;
        surface.reset(QSize(20, 20), QColor::fromRgb(Grey));
        const std::array<QPoint, 3> points{{{2, 2}, {10, 2}, {10, 8}}};
        surface.polyline(points);
        const QImage image = surface.toImage();
        for (int x = 2; x <= 10; ++x)
            QCOMPARE(image.pixel(x, 2) | ~RGB_MASK, Black);
        for (int y = 3; y < 8; ++y)
            QCOMPARE(image.pixel(10, y) | ~RGB_MASK, Black);
        QCOMPARE(image.pixel(10, 8) | ~RGB_MASK, Grey);
        QCOMPARE(CountPixels(image, Black), 9 + 5);
    }

    void levelAndUprightSegmentsRunFromTheirFirstPointToTheLastButOne_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("rightwards") << QPoint(3, 5) << QPoint(9, 5) << QRect(QPoint(3, 5), QPoint(8, 5));
        QTest::newRow("leftwards") << QPoint(9, 5) << QPoint(3, 5) << QRect(QPoint(4, 5), QPoint(9, 5));
        QTest::newRow("downwards") << QPoint(5, 3) << QPoint(5, 9) << QRect(QPoint(5, 3), QPoint(5, 8));
        QTest::newRow("upwards") << QPoint(5, 9) << QPoint(5, 3) << QRect(QPoint(5, 4), QPoint(5, 9));
        QTest::newRow("one pixel") << QPoint(5, 5) << QPoint(6, 5) << QRect(5, 5, 1, 1);
        QTest::newRow("none") << QPoint(5, 5) << QPoint(5, 5) << QRect();
        QTest::newRow("across the edge") << QPoint(-4, 2) << QPoint(30, 2) << QRect(0, 2, 20, 1);
    }

    void levelAndUprightSegmentsRunFromTheirFirstPointToTheLastButOne()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, drawn);
        platform::DrawingSurface surface;
        surface.reset(QSize(20, 20), QColor::fromRgb(Grey));
        const std::array<QPoint, 2> points{{from, to}};
        surface.polyline(points);
        const QImage image = surface.toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y) | ~RGB_MASK, drawn.contains(x, y) ? Black : Grey);
    }

    void diagonalLineIsOnePixelWide()
    {
        platform::DrawingSurface surface;
        surface.reset(QSize(10, 10), QColor::fromRgb(Grey));
        const std::array<QPoint, 2> points{{{0, 0}, {6, 3}}};
        surface.polyline(points);
        // One pixel per column from x 0 to 5, the end point left out.
        const QImage image = surface.toImage();
        QCOMPARE(CountPixels(image, Black), 6);
        QCOMPARE(image.pixel(0, 0) | ~RGB_MASK, Black);
        for (int x = 0; x <= 5; ++x)
            QCOMPARE(CountPixels(image.copy(x, 0, 1, 10), Black), 1);
    }

    void diagonalSegmentsTakeTheirPixels_data()
    {
        // Where the true line passes midway between two pixels, the step
        // towards the end point is taken.
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("pixels");
        QTest::newRow("shallow, a tie") << QPoint(0, 0) << QPoint(2, 1) << QList<QPoint>{{0, 0}, {1, 1}};
        QTest::newRow("shallow, a tie, backwards")
            << QPoint(2, 1) << QPoint(0, 0) << QList<QPoint>{{2, 1}, {1, 0}};
        QTest::newRow("shallow, two ties")
            << QPoint(0, 0) << QPoint(4, 2) << QList<QPoint>{{0, 0}, {1, 1}, {2, 1}, {3, 2}};
        QTest::newRow("steep, a tie") << QPoint(0, 0) << QPoint(1, 2) << QList<QPoint>{{0, 0}, {1, 1}};
        QTest::newRow("steep, upwards")
            << QPoint(1, 4) << QPoint(0, 0) << QList<QPoint>{{1, 4}, {1, 3}, {0, 2}, {0, 1}};
        QTest::newRow("at 45 degrees")
            << QPoint(3, 0) << QPoint(0, 3) << QList<QPoint>{{3, 0}, {2, 1}, {1, 2}};
    }

    void diagonalSegmentsTakeTheirPixels()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, pixels);
        platform::DrawingSurface surface;
        surface.reset(QSize(8, 8), QColor::fromRgb(Grey));
        const std::array<QPoint, 2> points{from, to};
        surface.polyline(points);
        const QImage image = surface.toImage();
        QList<QPoint> drawn;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) | ~RGB_MASK) == Black)
                    drawn << QPoint(x, y);
        const auto byRow = [](QPoint a, QPoint b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        };
        std::sort(pixels.begin(), pixels.end(), byRow);
        QCOMPARE(drawn, pixels);
    }

    void polylineBeyondTheEdgesDrawsWhatIsInside()
    {
        platform::DrawingSurface surface;
        surface.reset(QSize(10, 10), QColor::fromRgb(Grey));
        const std::array<QPoint, 3> points{{{-5, 4}, {15, 4}, {15, -3}}};
        surface.polyline(points);
        const QImage image = surface.toImage();
        QCOMPARE(CountPixels(image, Black), 10);
        for (int x = 0; x < 10; ++x)
            QCOMPARE(image.pixel(x, 4) | ~RGB_MASK, Black);
    }

    void fillStopsAtTheBorderColourOnly()
    {
        // A black ring with a wall of the fill colour and a pixel of another
        // colour inside: the fill passes through both, and stays in.
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(Grey);
        for (int i = 2; i <= 9; ++i) {
            image.setPixel(i, 2, Black);
            image.setPixel(i, 9, Black);
            image.setPixel(2, i, Black);
            image.setPixel(9, i, Black);
        }
        for (int i = 3; i <= 8; ++i)
            image.setPixel(5, i, Red);
        image.setPixel(7, 7, qRgb(1, 2, 3));
        platform::RunImage picture = FromImage(image);
        platform::FloodFillBorder(picture, QPoint(3, 3), Black, Red);
        const QImage filled = picture.toImage();
        for (int y = 3; y <= 8; ++y)
            for (int x = 3; x <= 8; ++x)
                QCOMPARE(filled.pixel(x, y) | ~RGB_MASK, Red);
        QCOMPARE(CountPixels(filled, Grey), 144 - 64);
        QCOMPARE(CountPixels(filled, Black), 28);
        QCOMPARE(ShapeFault(picture), QString());
    }

    void fillFromABorderPixelOrOutsideDoesNothing()
    {
        // A black line across: open pixels right above and below a seed on
        // the line stay as they are.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Grey);
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, 4, Black);
        platform::RunImage picture = FromImage(image);
        for (const QPoint seed : {QPoint(3, 4), QPoint(-1, 3), QPoint(3, 8)})
            platform::FloodFillBorder(picture, seed, Black, Red);
        QCOMPARE(picture.toImage(), image);
    }

    void fillReachesTheEdges()
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Grey);
        for (int y = 0; y < 20; ++y)
            image.setPixel(15, y, Black);
        platform::RunImage picture = FromImage(image);
        platform::FloodFillBorder(picture, QPoint(29, 19), Black, Red);
        const QImage filled = picture.toImage();
        QCOMPARE(CountPixels(filled, Red), 14 * 20);
        QCOMPARE(filled.pixel(0, 0) | ~RGB_MASK, Grey);
    }

    void fillAgreesWithABreadthFirstFill()
    {
        // Sparse to dense, with pixels of the fill colour about, seeded
        // anywhere, on the border too.
        std::mt19937 random(7);
        for (int round = 0; round < 600; ++round) {
            const QImage image = RandomMaze(random, round);
            const QPoint seed(int(random() % image.width()), int(random() % image.height()));
            platform::RunImage picture = FromImage(image);
            QVERIFY2(picture.toImage() == image, qPrintable(QStringLiteral("round %1").arg(round)));
            const QRgb border = round % 7 == 0 ? Red : Black;  // the fill's own colour as border too
            platform::FloodFillBorder(picture, seed, border, Red);
            QVERIFY2(picture.toImage() == ReferenceFill(image, seed, border, Red),
                     qPrintable(QStringLiteral("round %1").arg(round)));
            QCOMPARE(ShapeFault(picture), QString());
        }
    }

    void deviceGridKeepsLinesEven_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("offset");  // where the picture starts on the device
        QTest::addColumn<int>("width");     // of every line, in device pixels
        for (const qreal offset : {0.0, 0.25, 0.5})
            for (const auto& [scale, width] : {std::pair(1.25, 1), std::pair(1.5, 2), std::pair(1.75, 2)})
                QTest::addRow("%g from %g", scale, offset) << qreal(scale) << qreal(offset) << width;
    }

    void deviceGridKeepsLinesEven()
    {
        QFETCH(qreal, scale);
        QFETCH(qreal, offset);
        QFETCH(int, width);
        // The colour chart's rules, and two lines side by side, which are a
        // feature two pixels wide and stay as they fall.
        const std::vector<int> lines{10, 110, 235, 320, 430, 650, 300, 301};
        const platform::DeviceGrid grid(scale, offset, lines);
        QCOMPARE(grid.lineWidth(), width);
        for (const int line : {10, 110, 235, 320, 430, 650})
            QCOMPARE(grid.edge(line + 1) - grid.edge(line), width);
        for (int position = 0; position <= 700; ++position) {
            // Every logical pixel shows, near where the scale puts it.
            QVERIFY(grid.edge(position + 1) > grid.edge(position));
            QVERIFY(std::abs(grid.edge(position) - (position * scale + offset)) <= 1);
        }
    }

    void windowShowsTheSurfaceExactly()
    {
        // What the window shows, against the surface's pixels shown as an
        // image without smoothing at a whole scale, and on the grid of even
        // lines at a fractional one: the same device pixels.
        platform::FormCanvas canvas;
        canvas.resize(237, 131);
        unsigned seed = 1;
        connect(&canvas, &platform::FormCanvas::paint, &canvas,
                [&] { DrawRandomly(canvas.surface(), seed); });
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        const qreal scale = canvas.devicePixelRatioF();
        for (; seed <= 20; ++seed) {
            const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(FirstDifference(shown, GridReference(canvas.surface(), scale)), QString());
        }
    }

    void partOfTheSurfaceShowsAllItsDevicePixels()
    {
        // A repaint of part of the window: every device pixel the part
        // touches, also those that show a pixel beside it in part, comes out
        // right, and whatever else is painted is right too.
        platform::DrawingSurface surface;
        surface.reset(QSize(97, 61), QColor::fromRgb(Grey));
        DrawRandomly(surface, 5);
        std::mt19937 random(3);
        constexpr QRgb Unpainted = qRgb(1, 2, 3);
        for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) {
            const QImage expected = GridReference(surface, scale);
            for (int round = 0; round < 20; ++round) {
                const QRect area = RandomRect(random, surface.size()) & QRect(QPoint(0, 0), surface.size());
                if (area.isEmpty())
                    continue;
                QImage shown(expected.size(), QImage::Format_RGB32);
                shown.setDevicePixelRatio(scale);
                shown.fill(Unpainted);
                QPainter painter(&shown);
                surface.paint(painter, area);
                painter.end();
                const QRect touched =
                    QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale).toAlignedRect();
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x) {
                        const QRgb pixel = shown.pixel(x, y);
                        if (pixel == expected.pixel(x, y) || (pixel == Unpainted && !touched.contains(x, y)))
                            continue;
                        QFAIL(qPrintable(
                            QStringLiteral("scale %1, area %2,%3 %4x%5: device pixel (%6,%7) is %8")
                                .arg(scale)
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())
                                .arg(x)
                                .arg(y)
                                .arg(pixel, 0, 16)));
                    }
                }
            }
        }
    }
};

QTEST_MAIN(SurfaceTests)
#include "surface_tests.moc"
