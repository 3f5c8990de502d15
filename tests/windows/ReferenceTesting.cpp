// SPDX-License-Identifier: MIT
#include "ReferenceTesting.h"

#include <cmath>
#include <cstdlib>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include "WindowTesting.h"
#include "forms/Unit1.h"
#include "platform/drawing/FormCanvas.h"

namespace referencetesting {
namespace {

// Checks drawn forms in tests by comparing what a canvas paints with what a list of corner points
// says it should. The points become a mask in logical pixels, the canvas is rendered to an image
// in device pixels, and the two are matched through the device pixel ratio, with a looser method
// where that ratio is fractional. Caption and button positions are held against the same mask.
// Other helpers open a dialog from the main window's menu and try its focus and keys. The checks
// report faults as text, so an empty result means that nothing was found.
constexpr QRgb Black = qRgb(0, 0, 0);

// The logical pixels of the ruling: the segments are straight lines across
// or down, each with both its end points.
QImage RuleMask(QSize size, std::span<const QPoint> points)
{
    // One bit per logical pixel: 1 is rule, 0 is background. The points form one connected path,
    // so a ruling with a gap in it cannot be given in a single list.
    QImage mask(size, QImage::Format_Mono);
    mask.fill(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPoint a = points[i - 1];
        const QPoint b = points[i];
        Q_ASSERT(a.x() == b.x() || a.y() == b.y());
        // QRect takes both corners as inside, so (2,5) to (2,8) marks four pixels. Sorting the
        // coordinates first lets a segment run in either direction.
        const QRect segment(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                            QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
        // Points may lie beyond the canvas; those pixels are left out here, since setPixel needs a
        // position inside the image.
        for (int y = segment.top(); y <= segment.bottom(); ++y)
            for (int x = segment.left(); x <= segment.right(); ++x)
                if (mask.rect().contains(x, y))
                    mask.setPixel(x, y, 1);
    }
    return mask;
}

// The canvas as shown, in device pixels, with or without its children.
QImage CanvasPixels(platform::FormCanvas* canvas, bool children)
{
    const qreal scale = canvas->devicePixelRatioF();
    // The size is rounded to whole device pixels: 101 by 50 at a scale of 1.5 gives 152 by 75. The
    // ratio must be set before rendering, so that the canvas paints in logical coordinates and
    // fills the whole pixmap.
    QPixmap pixmap((QSizeF(canvas->size()) * scale).toSize());
    pixmap.setDevicePixelRatio(scale);
    QWidget::RenderFlags flags = QWidget::DrawWindowBackground;
    if (children)
        flags |= QWidget::DrawChildren;
    canvas->render(&pixmap, QPoint(), QRegion(), flags);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QString Where(int x, int y)
{
    return QStringLiteral("(%1,%2)").arg(x).arg(y);
}

}  // namespace

// The trigger is handed to WhileModal, whose result is returned. whileShown runs only once the
// window is active; otherwise it is skipped with a warning, so a test should have whileShown leave
// a trace if it relies on it having run.
bool ShowFromMenu(QDialog* window, const char* entry, const std::function<void()>& whileShown)
{
    QAction* action = windowtesting::Child<QAction>(Form1, entry);
    return windowtesting::WhileModal(
        window, [action] { action->trigger(); },
        [&] {
            if (windowtesting::WaitForActive(window))
                whileShown();
            else
                qWarning("%s never became active", qPrintable(window->objectName()));
        });
}

// Searches nested children too, but compares each label's position within its own parent. Null if
// there is none; with several at one place the last found is returned, after a warning.
QLabel* LabelAt(QWidget* parent, QPoint pos)
{
    QLabel* found = nullptr;
    for (QLabel* label : parent->findChildren<QLabel*>()) {
        if (label->pos() != pos)
            continue;
        if (found)
            qWarning("two labels at (%d,%d)", pos.x(), pos.y());
        found = label;
    }
    return found;
}

// The bounding box, in the canvas's coordinates, of the pixels that differ from the label's
// background colour, so the label's empty margins do not count. A label that shows nothing gives a
// null rectangle, which callers must test for. The canvas must be an ancestor of the label, as
// mapTo requires.
QRect Ink(QLabel* label, QWidget* canvas)
{
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = label->palette().color(QPalette::Window).rgb();
    QRect ink;
    // Setting the alpha bits on both sides makes the comparison one of colour alone.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | ~RGB_MASK) != (background | ~RGB_MASK))
                ink |= QRect(x, y, 1, 1);
    if (ink.isNull())
        return {};
    const qreal scale = label->devicePixelRatioF();
    // Both edges are inclusive and rounded down to the logical pixel that holds them: at a scale
    // of 1.5, device pixels 3 to 7 become logical pixels 2 to 4.
    const QRect logical(QPoint(int(ink.left() / scale), int(ink.top() / scale)),
                        QPoint(int(ink.right() / scale), int(ink.bottom() / scale)));
    return logical.translated(label->mapTo(canvas, QPoint(0, 0)));
}

namespace {

// The device pixels of the black run through device pixel `at` along a row
// (across) or a column; {first, past the last}.
std::pair<int, int> BlackRun(const QImage& image, QPoint at, bool across)
{
    const auto black = [&image](int x, int y) {
        return image.rect().contains(x, y) && (image.pixel(x, y) | ~RGB_MASK) == Black;
    };
    // Both ends start at the given pixel and move outwards until a pixel is not black or the image
    // ends. With black at 6, 7 and 8 and a start at 7 the result is {6, 9}, a width of 3. A start
    // with no black on it or just before it gives an empty run, first equal to last.
    int first = across ? at.x() : at.y();
    int last = first;
    if (across) {
        while (black(first - 1, at.y()))
            --first;
        while (black(last, at.y()))
            ++last;
    } else {
        while (black(at.x(), first - 1))
            --first;
        while (black(at.x(), last))
            ++last;
    }
    return {first, last};
}

// At a fractional scale: every device pixel black or background, and
// every rule, across its middle, black over the same number of device
// pixels as every other, close to where its logical pixels lie.
void FractionalRulingFaults(const QImage& bare, qreal scale, std::span<const QPoint> points, QRgb background,
                            QStringList& faults)
{
    // Blended pixels are what antialiasing would leave. The limit of five keeps one bad rendering
    // from flooding the report; the checks of single rules below still run and are not limited.
    for (int y = 0; y < bare.height() && faults.size() < 5; ++y)
        for (int x = 0; x < bare.width() && faults.size() < 5; ++x)
            if (const QRgb pixel = bare.pixel(x, y) | ~RGB_MASK; pixel != Black && pixel != background)
                faults << QStringLiteral("device pixel %1 is blended: %2").arg(Where(x, y)).arg(pixel, 0, 16);
    QMap<int, QStringList> widths;  // device width: the rules of that width
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPoint a = points[i - 1];
        const QPoint b = points[i];
        const bool vertical = a.x() == b.x();
        if (std::abs(vertical ? b.y() - a.y() : b.x() - a.x()) < 4)
            continue;  // too short to have a middle clear of other rules
        const QPoint middle = (a + b) / 2;
        const int position = vertical ? a.x() : a.y();
        const QRect logical(QPoint(0, 0), (QSizeF(bare.size()) / scale).toSize());
        if (!logical.contains(vertical ? QPoint(position, middle.y()) : QPoint(middle.x(), position)))
            continue;  // beyond the edge of the window
        // Adding one half aims at the centre of a logical pixel, away from its edges, where
        // rounding could pick the neighbouring device pixel.
        const QPoint device(int((middle.x() + 0.5) * scale), int((middle.y() + 0.5) * scale));
        const QPoint onRule = vertical ? QPoint(int((position + 0.5) * scale), device.y())
                                       : QPoint(device.x(), int((position + 0.5) * scale));
        // The run is measured across the rule: along the row for a vertical rule, along the column
        // for a horizontal one. That gives its thickness, not its length.
        const auto [first, last] = BlackRun(bare, onRule, vertical);
        const QString rule =
            QStringLiteral("%1 %2").arg(vertical ? QStringLiteral("x") : QStringLiteral("y")).arg(position);
        // An empty run means the rule is missing there. Otherwise rounding is allowed for: at a
        // scale of 1.5 the rule at 10 is probed at device pixel 15, and its run may start no
        // earlier than 14 and end, exclusively, no later than 18.
        if (first >= last || first < int(position * scale) - 1 || last > int((position + 1) * scale) + 2)
            faults << QStringLiteral("the rule at %1 lies at device pixels %2 to %3")
                          .arg(rule)
                          .arg(first)
                          .arg(last);
        // Recorded even when the position is at fault, so a missing rule counts as width 0 and
        // also shows up among the unlike widths.
        widths[last - first] << rule;
    }
    if (widths.size() > 1) {
        QStringList kinds;
        for (auto it = widths.begin(); it != widths.end(); ++it)
            kinds << QStringLiteral("%1 pixels: %2").arg(it.key()).arg(it.value().join(u' '));
        faults << QStringLiteral("rules of unlike widths: ") + kinds.join(QStringLiteral("; "));
    }
}

}  // namespace

// Compares the bare canvas with the mask first, then looks for children that hide a rule. The
// points must be in the canvas's logical coordinates.
QStringList RulingFaults(platform::FormCanvas* canvas, std::span<const QPoint> points)
{
    QStringList faults;
    const QImage mask = RuleMask(canvas->size(), points);
    const QRgb background = canvas->palette().color(QPalette::Window).rgb() | ~RGB_MASK;
    const qreal scale = canvas->devicePixelRatioF();
    const QImage bare = CanvasPixels(canvas, false);
    // At a whole scale each logical pixel covers a whole block of device pixels, so an exact
    // comparison is possible. At a fractional one the blocks have no whole size, and only colour,
    // position and even width can be required.
    if (scale != std::floor(scale)) {
        FractionalRulingFaults(bare, scale, points, background, faults);
    } else {
        for (int y = 0; y < bare.height() && faults.size() < 5; ++y) {
            for (int x = 0; x < bare.width() && faults.size() < 5; ++x) {
                // At a scale of 2, device pixels 6 and 7 both belong to logical pixel 3.
                const QPoint logical(int(x / scale), int(y / scale));
                const QRgb expected = mask.pixelIndex(logical) ? Black : background;
                if ((bare.pixel(x, y) | ~RGB_MASK) != expected)
                    faults << QStringLiteral("device pixel %1 is %2, not %3")
                                  .arg(Where(x, y))
                                  .arg(bare.pixel(x, y), 0, 16)
                                  .arg(expected, 0, 16);
            }
        }
    }
    // Captions paint no background of their own: a rule under one stays.
    const QImage whole = CanvasPixels(canvas, true);
    // Works from the black actually drawn on the bare canvas, not from the mask, so it holds at
    // any scale. The higher limit leaves room for these faults after five from the comparison
    // above.
    for (int y = 0; y < whole.height() && faults.size() < 10; ++y)
        for (int x = 0; x < whole.width() && faults.size() < 10; ++x)
            if ((bare.pixel(x, y) | ~RGB_MASK) == Black && (whole.pixel(x, y) | ~RGB_MASK) != Black)
                faults << QStringLiteral("the rule is covered at device pixel ") + Where(x, y);
    return faults;
}

QStringList CaptionsOnRules(platform::FormCanvas* canvas, std::span<const QPoint> points)
{
    QStringList faults;
    const QImage mask = RuleMask(canvas->size(), points);
    // The bounding box of all the points. Each is added as a one-pixel rectangle because an empty
    // one would not extend the union.
    QRect frame;
    for (const QPoint point : points)
        frame |= QRect(point, QSize(1, 1));
    const auto touchesRule = [&mask](QRect area) {
        // Clear of a rule: not on it, nor right beside it.
        area = area.adjusted(-1, -1, 1, 1) & mask.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (mask.pixelIndex(x, y))
                    return true;
        return false;
    };
    for (QLabel* label : canvas->findChildren<QLabel*>()) {
        const QRect ink = Ink(label, canvas);
        // Tested first, because a null rectangle would grow into a real one at the canvas's corner
        // and be checked there.
        if (ink.isNull())
            faults << label->objectName() + QStringLiteral(" shows nothing");
        else if (touchesRule(ink))
            faults << label->objectName() + QStringLiteral(" touches a rule");
        else if (!frame.contains(ink))
            faults << label->objectName() + QStringLiteral(" lies outside the frame");
    }
    // A button is judged by its whole rectangle, not its ink. That rectangle is in its parent's
    // coordinates, which match the mask for buttons placed directly on the canvas.
    for (QPushButton* button : canvas->findChildren<QPushButton*>())
        if (touchesRule(button->geometry()))
            faults << button->objectName() + QStringLiteral(" touches a rule");
    return faults;
}

// Names the descendants that accept focus in any way, by Tab, click or wheel; the chart itself is
// not looked at.
QStringList FocusTakers(QWidget* chart)
{
    QStringList names;
    for (QWidget* widget : chart->findChildren<QWidget*>())
        if (widget->focusPolicy() != Qt::NoFocus)
            names << widget->objectName();
    return names;
}

// Returns the first fault met, or an empty string if Escape left the dialog open and the Enter key
// closed it.
QString EnterClosesEscapeDoesNot(QDialog* chart, const windowtesting::EnterKey& enter)
{
    QString fault;
    const bool modal = windowtesting::WhileModal(
        chart, [chart] { chart->exec(); },
        [chart, &enter, &fault] {
            if (!windowtesting::WaitForActive(chart)) {
                fault = QStringLiteral("never active");
                return;
            }
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->objectName() != QLatin1String("Button1")) {
                fault = QStringLiteral("Button1 has not the focus");
                return;
            }
            // Escape has to come first: once Enter has closed the dialog, there is nothing left on
            // which to try it.
            QTest::keyClick(focus, Qt::Key_Escape);
            if (!chart->isVisible()) {
                fault = QStringLiteral("Escape closed it");
                return;
            }
            windowtesting::PressEnter(focus, enter);
            if (chart->isVisible())
                fault = QString::fromUtf8(enter.name) + QStringLiteral(" left it open");
        });
    // A fault found inside the callback is more exact, so this general one is used only when there
    // is none.
    if (!modal && fault.isEmpty())
        fault = QStringLiteral("not shown modally");
    return fault;
}

}  // namespace referencetesting
