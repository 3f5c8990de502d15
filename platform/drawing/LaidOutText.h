// SPDX-License-Identifier: MIT
// A control's one-line caption drawn from glyphs laid out once. Qt lays out
// and shapes the text of a label, a check box or a button at every paint
// (QPainter::drawText with a rectangle): a fifth of each opening of a window
// of many labels, where the text and its font have not changed. The glyphs
// of a text in a font are kept (a few hundred bytes a caption, up to a
// bounded number of captions) and drawn where Qt's own layout puts them:
// the line placed by the rectangle's alignment as Qt places it, at the same
// fractions of a pixel.
//
// Only captions that Qt lays out as one plain line, left to right: no line
// breaks, tabs, access key marks, wrapping, justification, decorations of
// the font, spaces at either end, nor a text that does not fit its
// rectangle, which Qt clips. Anything else is left to Qt.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace platform {

class LaidOutText {
public:
    // Draws `text` in `rect` with `flags` as QPainter::drawText(rect, flags,
    // text) does, with the painter's font and pen, and says so; or draws
    // nothing and says not, when the text is not such a caption.
    bool draw(QPainter* painter, const QRect& rect, int flags, const QString& text);

private:
    struct Caption {
        QString text;
        QFont font;
        int dpi = 0;
        bool operator==(const Caption& other) const = default;
    };
    friend size_t qHash(const Caption& caption, size_t seed)
    {
        return qHashMulti(seed, caption.text, caption.font, caption.dpi);
    }

    // One line as Qt lays it out for drawing a text in a rectangle: its
    // glyphs placed from the line's top left, and its measures.
    struct Line {
        QList<QGlyphRun> glyphs;
        qreal naturalWidth = 0;
        qreal advance = 0;
        qreal height = 0;
        int pixelSize = 0;
        bool oneLine = false;
    };

    static Line layOut(const QString& text, const QFont& font);
    const Line& laidOut(const QString& text, const QFont& font, int dpi);

    QHash<Caption, Line> kept_;
};

}  // namespace platform
