// SPDX-License-Identifier: MIT
#include "platform/drawing/ProgramStyle.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "platform/controls/IconOnFirstUse.h"

namespace platform {
namespace {

// Qt's raster engine shares a fill among threads from (count + 32) / 64 > 1
// spans: a band of this many scan lines stays below that with up to two
// spans a line (a frame's left and right edge).
constexpr int BandScanLines = 40;
// Room around a scroll bar in a picture of it: Fusion draws the slider's
// edge two pixels beyond the bar.
constexpr int PictureMargin = 3;

// Everything a scroll bar is drawn from, as far as its option tells.
struct SliderKey {
    int version, state, direction, subControls, activeSubControls, orientation;
    int minimum, maximum, tickPosition, tickInterval, sliderPosition, sliderValue, singleStep, pageStep;
    bool upsideDown, dialWrapping;
    double notchTarget;
    int keyboardModifiers;
    QSize size;
    qint64 palette;
    qreal ratio;
    bool operator==(const SliderKey&) const = default;
};

SliderKey KeyOf(const QStyleOptionSlider& slider, qreal ratio)
{
    return {slider.version,
            int(slider.state),
            int(slider.direction),
            int(slider.subControls),
            int(slider.activeSubControls),
            int(slider.orientation),
            slider.minimum,
            slider.maximum,
            int(slider.tickPosition),
            slider.tickInterval,
            slider.sliderPosition,
            slider.sliderValue,
            slider.singleStep,
            slider.pageStep,
            slider.upsideDown,
            slider.dialWrapping,
            slider.notchTarget,
            int(slider.keyboardModifiers),
            slider.rect.size(),
            slider.palette.cacheKey(),
            ratio};
}

// Whether the painter lays its drawing on whole device pixels, unscaled but
// for the device's own ratio, and blends plainly: only then is a picture
// copied or a band clipped exactly where the direct drawing would go.
bool OnWholePixels(const QPainter* painter, qreal ratio)
{
    const QTransform device = painter->deviceTransform();
    const auto whole = [](qreal value) { return value == std::round(value); };
    return whole(ratio) && device.type() <= QTransform::TxScale && device.m11() == ratio &&
           device.m22() == ratio && whole(device.dx()) && whole(device.dy()) && painter->opacity() == 1.0 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

using Drawing = std::function<void(QPainter*)>;

// What a painter draws with besides its device: its pen, brush, font and
// hints.
struct PainterLook {
    QPen pen;
    QBrush brush;
    QFont font;
    QPainter::RenderHints hints;
};

PainterLook LookOf(const QPainter* painter)
{
    return {painter->pen(), painter->brush(), painter->font(), painter->renderHints()};
}

// Draws on `picture`, whose top left corner is `corner` of a painter that
// has `look`, as that painter would.
void DrawLike(const PainterLook& look, QImage& picture, QPoint corner, const Drawing& draw)
{
    QPainter painter(&picture);
    painter.setPen(look.pen);
    painter.setBrush(look.brush);
    painter.setFont(look.font);
    painter.setRenderHints(look.hints);
    painter.translate(-corner);
    draw(&painter);
}

size_t HashOf(const QImage& image, QRect area)
{
    size_t hash = 0;
    const qsizetype rowBytes = qsizetype(area.width()) * image.depth() / 8;
    const qsizetype leftBytes = qsizetype(area.left()) * image.depth() / 8;
    for (int y = area.top(); y <= area.bottom(); ++y)
        hash = qHashBits(image.constScanLine(y) + leftBytes, size_t(rowBytes), hash);
    return hash;
}

// Whether the outermost pixels of `picture`, a copy of `area` of `image`
// drawn on, are still those of `image` on the sides of `area` that are
// `open` (not cut short by the image's edge or the clip): then the drawing
// stayed inside.
bool EdgeUntouched(const QImage& picture, const QImage& image, QRect area, Qt::Edges open)
{
    const auto same = [&](int x, int y) {
        return picture.pixel(x, y) == image.pixel(area.left() + x, area.top() + y);
    };
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (int x = 0; x <= right; ++x) {
        if ((open.testFlag(Qt::TopEdge) && !same(x, 0)) ||
            (open.testFlag(Qt::BottomEdge) && !same(x, bottom)))
            return false;
    }
    for (int y = 0; y <= bottom; ++y) {
        if ((open.testFlag(Qt::LeftEdge) && !same(0, y)) || (open.testFlag(Qt::RightEdge) && !same(right, y)))
            return false;
    }
    return true;
}

// Whether `drawAnotherWay` gives the pixels that `draw` gives in `rect`,
// over a black and over a white background.
bool SamePixels(const QPainter* like, QRect rect, qreal ratio, const Drawing& draw,
                const Drawing& drawAnotherWay)
{
    const QRect area = rect.adjusted(-PictureMargin, -PictureMargin, PictureMargin, PictureMargin);
    for (QColor background : {QColor(Qt::black), QColor(Qt::white)}) {
        QImage pictures[2];
        for (int way = 0; way < 2; ++way) {
            pictures[way] = QImage(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            pictures[way].setDevicePixelRatio(ratio);
            pictures[way].fill(background);
            DrawLike(LookOf(like), pictures[way], area.topLeft(), way == 0 ? draw : drawAnotherWay);
        }
        if (pictures[0] != pictures[1])
            return false;
    }
    return true;
}

// The rows the painter can still paint on, in its coordinates: those of the
// region being painted (its engine's system clip, in device pixels) and of
// its own clip; none, first after last, where it can paint on nothing.
std::pair<int, int> PaintableRows(const QPainter* painter)
{
    std::optional<QRectF> rows;
    if (const QPaintEngine* engine = painter->paintEngine(); engine && !engine->systemClip().isEmpty())
        rows = painter->deviceTransform().inverted().mapRect(QRectF(engine->systemClip().boundingRect()));
    if (painter->hasClipping())
        rows = rows ? *rows & painter->clipBoundingRect() : painter->clipBoundingRect();
    if (!rows)
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    if (rows->isEmpty())
        return {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    return {int(std::floor(rows->top())), int(std::ceil(rows->bottom()))};
}

// A band of a drawing in a picture of its own, and where it goes, in the
// painter's coordinates.
struct BandPicture {
    QImage image;  // null where the drawing reaches the sides of its area
    QPoint corner;
};

// The columns of `picture` that are opaque, as a picture without alpha and
// where it goes, where its rows are all alike and all else in them is
// clear: at scale 1 copying it is copying memory, where blending the
// picture looks at every pixel (at scale 2 Qt's copying of a picture does
// either way). Nothing where the picture is otherwise, or the columns do
// not begin and end on whole pixels of the painter's.
std::optional<BandPicture> OpaqueColumns(const QImage& picture, QPoint corner, qreal ratio)
{
    const auto* top = reinterpret_cast<const QRgb*>(picture.constScanLine(0));
    const std::size_t rowBytes = std::size_t(picture.width()) * sizeof(QRgb);
    for (int y = 1; y < picture.height(); ++y) {
        if (std::memcmp(picture.constScanLine(y), top, rowBytes) != 0)
            return std::nullopt;
    }
    const int width = picture.width();
    int first = 0;
    while (first < width && qAlpha(top[first]) == 0)
        ++first;
    int end = first;
    while (end < width && qAlpha(top[end]) == 255)
        ++end;
    for (int x = end; x < width; ++x) {
        if (qAlpha(top[x]) != 0)
            return std::nullopt;
    }
    const int whole = int(ratio);
    if (end == first || first % whole != 0 || end % whole != 0)
        return std::nullopt;
    QImage columns =
        picture.copy(first, 0, end - first, picture.height()).convertToFormat(QImage::Format_RGB32);
    columns.setDevicePixelRatio(ratio);
    return BandPicture{columns, corner + QPoint(first / whole, 0)};
}

// `area` of a drawing, in the coordinates of `painter`, in a picture of its
// own.
BandPicture PictureOfBand(const QPainter* painter, QRect area, qreal ratio, const Drawing& draw)
{
    QImage picture(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    DrawLike(LookOf(painter), picture, area.topLeft(), draw);
    const int right = picture.width() - 1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (qAlpha(row[0]) != 0 || qAlpha(row[right]) != 0)
            return {QImage(), area.topLeft()};
    }
    return OpaqueColumns(picture, area.topLeft(), ratio).value_or(BandPicture{picture, area.topLeft()});
}

// What a band of a control's frame between its top and bottom edges is
// drawn from: the same key, the same picture.
struct BandKey {
    QRect rect;
    int state = 0;
    int direction = 0;
    qint64 palette = 0;
    qreal ratio = 0;
    QPen pen;
    QBrush brush;
    QFont font;
    int hints = 0;
    bool operator==(const BandKey&) const = default;
};

BandKey BandKeyOf(const QStyleOption* option, const QPainter* painter, qreal ratio)
{
    return {option->rect,   int(option->state), int(option->direction), option->palette.cacheKey(), ratio,
            painter->pen(), painter->brush(),   painter->font(),        int(painter->renderHints())};
}

// `repeated` is the picture of a band between the top and bottom edges, if
// one was drawn before; made here where there is none and one is needed.
void DrawInBands(QPainter* painter, QRect rect, qreal ratio, const Drawing& draw,
                 std::optional<BandPicture>& repeated)
{
    // The bands go on beyond the control, so that whatever it draws outside
    // its bounds is drawn once too.
    constexpr int beyond = 1 << 16;
    const int lines = std::max(1, int(BandScanLines / ratio));
    // A band that nothing of may be painted is not drawn: when a part of the
    // control is painted again (a tab bar on the frame when its window is
    // activated), only the bands of that part.
    const auto [firstPaintable, lastPaintable] = PaintableRows(painter);
    // Every row between the control's top and bottom edges is drawn alike
    // (drawInBands tries that once): each band between the first and the
    // last two is copied from a picture of one, drawn once, where drawing
    // it would lay the whole control out again and clip it to the band.
    const int lastTwo = rect.top() + ((rect.height() - 1) / lines - 1) * lines;
    const QRect between(rect.left() - PictureMargin, 0, rect.width() + 2 * PictureMargin, lines);
    for (int top = rect.top(); top <= rect.bottom(); top += lines) {
        const int first = top == rect.top() ? top - beyond : top;
        const int last = top + lines > rect.bottom() ? top + beyond : top + lines - 1;
        if (last < firstPaintable || first > lastPaintable)
            continue;
        if (top != rect.top() && top < lastTwo) {
            if (!repeated)
                repeated = PictureOfBand(painter, between.translated(0, top), ratio, draw);
            if (!repeated->image.isNull()) {
                painter->drawImage(QPoint(repeated->corner.x(), top), repeated->image);
                continue;
            }
        }
        painter->save();
        painter->setClipRect(QRect(QPoint(rect.left() - beyond, first), QPoint(rect.right() + beyond, last)),
                             Qt::IntersectClip);
        draw(painter);
        painter->restore();
    }
}

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control == CC_ScrollBar && slider && widget &&
            !styleHint(SH_ScrollBar_Transient, option, widget) && drawFromPicture(*slider, painter, widget))
            return;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameTabWidget && widget && drawInBands(element, option, painter, widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        return StandardIconOnFirstUse(baseStyle(), which, option, widget);
    }

private:
    void customEvent(QEvent* event) override
    {
        if (event->type() != PicturesDue)
            return QProxyStyle::customEvent(event);
        picturesDue_ = false;
        // The drawing goes through the base style, which may draw other
        // controls through this style: the records are not walked meanwhile.
        QList<const QWidget*> due;
        for (auto kept = kept_.cbegin(); kept != kept_.cend(); ++kept) {
            if (kept->due)
                due.append(kept.key());
        }
        for (const QWidget* widget : due)
            makePicture(widget);
    }

    // The part `part` of a scroll bar (in its own coordinates, with what it
    // draws beyond itself) as drawn from `key`: over pixels whose hash is
    // `under`, or over anything when `overAnything`.
    struct Picture {
        SliderKey key{};
        QRect part;
        bool overAnything = false;
        size_t under = 0;
        QImage image;
    };

    enum class Verdict { Untried, Exact, Refused };

    // A picture to make, of a drawing that went directly onto its target:
    // what it is drawn from, and the pixels it was drawn over with the sides
    // of them that the target's edge or the clip did not cut short.
    struct DuePicture {
        QStyleOptionSlider slider;
        PainterLook look;
        qreal ratio = 1;
        QPoint topLeft;
        SliderKey key{};
        QRect part;
        size_t under = 0;
        QImage pixelsUnder;
        Qt::Edges open;
    };

    // Two pictures a scroll bar: its window is shown inactive first, then
    // active.
    struct Kept {
        Verdict verdict = Verdict::Untried;
        Picture pictures[2];
        int older = 0;
        std::optional<DuePicture> due;
        // The frame's repeated band, kept while the frame is drawn alike: a
        // part of the frame painted again (under a label whose text
        // changed) copies it instead of drawing the frame once more.
        BandKey bandKey;
        std::optional<BandPicture> band;
    };

    // The record of `widget`, which goes with the widget.
    Kept& keptFor(const QWidget* widget) const
    {
        auto found = kept_.find(widget);
        if (found == kept_.end()) {
            found = kept_.insert(widget, Kept());
            QObject::connect(widget, &QObject::destroyed, this, [this, widget] { kept_.remove(widget); });
        }
        return *found;
    }

    static bool tall(QRect rect, qreal ratio) { return rect.height() * ratio > BandScanLines; }

    // The picture is of the bar drawn over the pixels under it, so it is the
    // very pixels the drawing gives, kept for as long as the same bar comes
    // to be drawn over the same pixels; or, where the bar covers every pixel
    // of its picture (as it does clipped to itself), over any.
    bool drawFromPicture(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPaintEngine* engine = painter->paintEngine();
        const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
        if (!OnWholePixels(painter, ratio) || !device || device->devType() != QInternal::Image)
            return false;
        const QImage& target = *static_cast<const QImage*>(device);
        // The bar with its margin, as far as the image and the clip reach.
        const QRect around =
            slider.rect.adjusted(-PictureMargin, -PictureMargin, PictureMargin, PictureMargin);
        const QRect wanted = painter->deviceTransform().mapRect(QRectF(around)).toRect();
        QRect onTarget = wanted & target.rect();
        if (const QRegion clip = engine->systemClip(); !clip.isEmpty())
            onTarget &= clip.boundingRect();
        const QPointF corner = painter->deviceTransform().inverted().map(QPointF(onTarget.topLeft()));
        if (keptFor(widget).verdict == Verdict::Refused || onTarget.isEmpty() || corner != corner.toPoint())
            return false;
        const QPoint topLeft = corner.toPoint();
        const SliderKey key = KeyOf(slider, ratio);
        const QRect part(topLeft - slider.rect.topLeft(), onTarget.size() / ratio);

        const auto matches = [&](const Picture& picture, std::optional<size_t> under) {
            return !picture.image.isNull() && picture.part == part && picture.key == key &&
                   (under ? picture.under == *under : picture.overAnything);
        };
        const Picture* found = nullptr;
        for (const Picture& picture : keptFor(widget).pictures) {
            if (matches(picture, std::nullopt))
                found = &picture;
        }
        const size_t under = found ? 0 : HashOf(target, onTarget);
        for (const Picture& picture : keptFor(widget).pictures) {
            if (!found && matches(picture, under))
                found = &picture;
        }
        if (!found) {
            // Drawn directly this time, and kept once the program is idle:
            // making a picture draws the bar two or three times over, which
            // a window's first frame need not wait for.
            const Qt::Edges open = (onTarget.left() == wanted.left() ? Qt::LeftEdge : Qt::Edges()) |
                                   (onTarget.top() == wanted.top() ? Qt::TopEdge : Qt::Edges()) |
                                   (onTarget.right() == wanted.right() ? Qt::RightEdge : Qt::Edges()) |
                                   (onTarget.bottom() == wanted.bottom() ? Qt::BottomEdge : Qt::Edges());
            keptFor(widget).due = DuePicture{.slider = slider,
                                             .look = LookOf(painter),
                                             .ratio = ratio,
                                             .topLeft = topLeft,
                                             .key = key,
                                             .part = part,
                                             .under = under,
                                             .pixelsUnder = target.copy(onTarget),
                                             .open = open};
            if (!std::exchange(picturesDue_, true))
                QCoreApplication::postEvent(const_cast<ProgramStyle*>(this), new QEvent(PicturesDue),
                                            Qt::LowEventPriority);
            return false;
        }
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(topLeft, found->image);
        painter->restore();
        return true;
    }

    // The picture of the bar drawn over any pixels, if it covers every pixel
    // of its part, or else over the pixels it was drawn over, if it stayed
    // within them; a bar that did not is drawn directly from then on.
    void makePicture(const QWidget* widget)
    {
        const auto record = kept_.find(widget);
        if (record == kept_.end() || !record->due)
            return;
        const DuePicture due = std::move(*record->due);
        record->due.reset();
        const Drawing draw = [&](QPainter* on) {
            QProxyStyle::drawComplexControl(CC_ScrollBar, &due.slider, on, widget);
        };
        const auto drawnOver = [&](QImage background) {
            background.setDevicePixelRatio(due.ratio);
            DrawLike(due.look, background, due.topLeft, draw);
            return background;
        };
        QImage blank(due.pixelsUnder.size(), due.pixelsUnder.format());
        blank.fill(Qt::black);
        QImage image = drawnOver(blank);
        blank.fill(Qt::white);
        const bool overAnything = image == drawnOver(blank);
        const bool stayedWithin = overAnything || [&] {
            image = drawnOver(due.pixelsUnder);
            return EdgeUntouched(image, due.pixelsUnder, due.pixelsUnder.rect(), due.open);
        }();
        // Found again after the drawing, which may have recorded others.
        const auto found = kept_.find(widget);
        if (found == kept_.end())
            return;
        Kept& kept = *found;
        if (!stayedWithin) {
            kept = Kept();
            kept.verdict = Verdict::Refused;
            return;
        }
        // The same picture twice is kept once.
        Picture& other = kept.pictures[1 - kept.older];
        if (image == other.image)
            image = other.image;
        kept.pictures[kept.older] =
            Picture{due.key, due.part, overAnything, overAnything ? 0 : due.under, image};
        kept.older = 1 - kept.older;
    }

    bool drawInBands(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        if (!tall(option->rect, ratio) || !OnWholePixels(painter, ratio))
            return false;
        Kept& kept = keptFor(widget);
        const Drawing direct = [&](QPainter* on) { QProxyStyle::drawPrimitive(element, option, on, widget); };
        if (kept.verdict == Verdict::Untried)
            kept.verdict =
                bandsExact(element, option, ratio, painter, widget) ? Verdict::Exact : Verdict::Refused;
        if (kept.verdict == Verdict::Refused)
            return false;
        if (const BandKey key = BandKeyOf(option, painter, ratio); !(key == kept.bandKey)) {
            kept.bandKey = key;
            kept.band.reset();
        }
        DrawInBands(painter, option->rect, ratio, direct, kept.band);
        return true;
    }

    // Whether the frame drawn in bands is the frame drawn directly. It is
    // tried on a stretch of it four bands and a row high, its corners, the
    // joins of its five bands and two bands copied from one picture
    // included: every row between is drawn alike, and the whole frame,
    // drawn four times over, would make a large window's first painting
    // wait for it.
    bool bandsExact(PrimitiveElement element, const QStyleOption* option, qreal ratio,
                    const QPainter* painter, const QWidget* widget) const
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
        QStyleOptionTabWidgetFrame sample;
        if (frame) {
            sample = *frame;
            const int lines = std::max(1, int(BandScanLines / ratio));
            sample.rect.setHeight(std::min(frame->rect.height(), 4 * lines + 1));
        }
        const QStyleOption* tried = frame ? &sample : option;
        const Drawing direct = [&](QPainter* on) { QProxyStyle::drawPrimitive(element, tried, on, widget); };
        return SamePixels(painter, tried->rect, ratio, direct, [&](QPainter* on) {
            std::optional<BandPicture> repeated;
            DrawInBands(on, tried->rect, ratio, direct, repeated);
        });
    }

    static inline const QEvent::Type PicturesDue = QEvent::Type(QEvent::registerEventType());
    mutable QHash<const QWidget*, Kept> kept_;
    mutable bool picturesDue_ = false;
};

}  // namespace

void UseProgramStyle(QApplication& app)
{
    // The proxy takes the application's style over, and the application the
    // proxy.
    app.setStyle(new ProgramStyle(QApplication::style()));
}

}  // namespace platform
