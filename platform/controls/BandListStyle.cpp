// SPDX-License-Identifier: MIT
#include "platform/controls/BandListStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace platform {
namespace {

// A raised button face with a light edge left and top, a dark one right and
// bottom, and a solid triangle pointing down in its middle.
void DrawArrowButton(QPainter* painter, QRect button, const QPalette& palette, bool sunken, bool enabled)
{
    painter->fillRect(button, palette.color(QPalette::Button));
    const QColor light = palette.color(sunken ? QPalette::Dark : QPalette::Light);
    const QColor dark = palette.color(sunken ? QPalette::Light : QPalette::Dark);
    painter->fillRect(QRect(button.topLeft(), QSize(button.width(), 1)), light);
    painter->fillRect(QRect(button.topLeft(), QSize(1, button.height())), light);
    painter->fillRect(QRect(button.left(), button.bottom(), button.width(), 1), dark);
    painter->fillRect(QRect(button.right(), button.top(), 1, button.height()), dark);

    // Rows of 5, 3 and 1 pixels, a pixel further down when pressed.
    const QColor ink = palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    constexpr int rows = 3;
    const int offset = sunken ? 1 : 0;
    const int left = button.left() + (button.width() - (2 * rows - 1)) / 2 + offset;
    const int top = button.top() + (button.height() - rows) / 2 + offset;
    for (int row = 0; row < rows; ++row)
        painter->fillRect(QRect(left + row, top + row, 2 * (rows - row) - 1, 1), ink);
}

}  // namespace

BandListStyle::BandListStyle() = default;

BandListStyle* BandListStyle::shared()
{
    static BandListStyle* style = [] {
        Q_ASSERT(qApp);
        auto* created = new BandListStyle;
        // The application's style stays the base of this one, and the style
        // goes with the application object.
        created->setParent(qApp);
        return created;
    }();
    return style;
}

QRect BandListStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                    const QWidget* widget) const
{
    if (control != CC_ComboBox)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect inside = option->rect.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    const QRect arrow(inside.right() - ArrowWidth + 1, inside.top(), ArrowWidth, inside.height());
    switch (sub) {
    case SC_ComboBoxFrame:
        return option->rect;
    case SC_ComboBoxArrow:
        return visualRect(option->direction, option->rect, arrow);
    case SC_ComboBoxEditField:
        // A pixel's gap from the frame; the band list puts its text there.
        return visualRect(
            option->direction, option->rect,
            QRect(inside.left() + 1, inside.top(), arrow.left() - inside.left() - 1, inside.height()));
    default:
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void BandListStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QPalette& palette = option->palette;
    const bool enabled = option->state & State_Enabled;
    const QRect frame = option->rect;
    painter->fillRect(frame, palette.color(QPalette::Dark));
    painter->fillRect(frame.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth),
                      palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Base));
    const bool sunken = (option->activeSubControls & SC_ComboBoxArrow) && (option->state & State_Sunken);
    DrawArrowButton(painter, subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget), palette, sunken,
                    enabled);
    painter->restore();
}

}  // namespace platform
