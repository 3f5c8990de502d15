// SPDX-License-Identifier: MIT
#include "platform/drawing/LaidOutText.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace platform {
namespace {

// Captions kept before all are let go: the windows' own are a few hundred;
// a caption the program rewrites (a computed result) adds one at each text.
constexpr qsizetype KeptCaptions = 2048;

bool IsPlainCaption(const QString& text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    // What Qt's drawing treats apart: line breaks, tabs, access key marks
    // and the mark between length variants.
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u'&' || c == QChar(0x9c) ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

// Whether the painter draws text as the glyphs kept here are drawn: on Qt's
// raster engine, from its glyph cache, unscaled or scaled without turning.
bool DrawsGlyphsAlike(const QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter->pen().style() == Qt::NoPen ||
        painter->backgroundMode() == Qt::OpaqueMode ||
        painter->deviceTransform().type() > QTransform::TxScale)
        return false;
    const QFont& font = painter->font();
    return !font.underline() && !font.overline() && !font.strikeOut() && font.letterSpacing() == 0 &&
           font.wordSpacing() == 0;
}

// Qt draws glyphs of 64 device pixels and more as outlines, not from its
// cache; kept well below.
bool FromGlyphCache(const QPainter* painter, int pixelSize)
{
    const qreal scale = std::sqrt(std::abs(painter->deviceTransform().determinant()));
    return (pixelSize + 1) * scale < 48;
}

}  // namespace

LaidOutText::Line LaidOutText::layOut(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Qt gives a line the width of no rectangle: it never wraps.
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    return {line.glyphRuns(),
            line.naturalTextWidth(),
            line.horizontalAdvance(),
            line.ascent() + line.descent(),
            QFontInfo(font).pixelSize(),
            oneLine};
}

const LaidOutText::Line& LaidOutText::laidOut(const QString& text, const QFont& font, int dpi)
{
    Caption caption{text, font, dpi};
    if (auto found = kept_.constFind(caption); found != kept_.cend())
        return *found;
    if (kept_.size() >= KeptCaptions)
        kept_.clear();
    return *kept_.insert(caption, layOut(text, font));
}

bool LaidOutText::draw(QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    constexpr int laidOutOtherwise = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced |
                                     Qt::AlignJustify | Qt::TextForceRightToLeft | Qt::TextDontPrint;
    if (flags & laidOutOtherwise)
        return false;
    // A painter of no direction of its own lays a text out the way the text
    // itself reads.
    const Qt::LayoutDirection direction = painter->layoutDirection();
    if (!(flags & Qt::TextForceLeftToRight) && direction != Qt::LeftToRight &&
        (direction != Qt::LayoutDirectionAuto || text.isRightToLeft()))
        return false;
    if (!IsPlainCaption(text) || !DrawsGlyphsAlike(painter))
        return false;
    const Line& line = laidOut(text, painter->font(), painter->device()->logicalDpiY());
    if (!line.oneLine || !FromGlyphCache(painter, line.pixelSize))
        return false;

    // The line's place in the rectangle, as Qt's drawing of a text in a
    // rectangle computes it.
    const QRectF area(rect);
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = area.height() - line.height;
    else if (flags & Qt::AlignVCenter)
        top = (area.height() - line.height) / 2;
    qreal boundsLeft = 0;
    qreal left = 0;
    if (flags & Qt::AlignRight) {
        boundsLeft = area.width() - line.naturalWidth;
        left = area.width() - line.advance;
    } else if (flags & Qt::AlignHCenter) {
        boundsLeft = (area.width() - line.naturalWidth) / 2;
        left = (area.width() - line.advance) / 2;
    }
    // A text that does not fit is clipped by Qt: left to it.
    const QRectF bounds(area.x() + boundsLeft, area.y() + top, line.naturalWidth, line.height);
    if (!(flags & Qt::TextDontClip) && !area.contains(bounds))
        return false;
    // Qt draws the line from its origin in 64ths of a pixel, cut towards
    // zero, then places the glyphs from there.
    const auto sixtyFourths = [](qreal at) { return std::trunc(at * 64) / 64; };
    const QPointF origin(sixtyFourths(area.x() + left), sixtyFourths(area.y() + top));
    for (const QGlyphRun& run : line.glyphs)
        painter->drawGlyphRun(origin, run);
    return true;
}

}  // namespace platform
