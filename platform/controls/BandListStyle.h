// SPDX-License-Identifier: MIT
// The look of a band list's closed field: a one-pixel frame, the text field
// and a narrow arrow button, as the lists of the designed platform had them.
// Qt's own styles give the arrow and the field's margins so much room that
// the longest colours do not fit the designed widths ("pomarańczowy" in a
// 90-pixel list). Everything is drawn as whole logical pixels without
// smoothing, so it stays crisp at every scale. Everything else (the open
// list, its scroll bar) is the application's style.
#pragma once

#include <QProxyStyle>

namespace platform {

class BandListStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The one instance the band lists share; it lives as long as the
    // application object.
    static BandListStyle* shared();

    // The arrow button's width and the frame's, in logical pixels.
    static constexpr int ArrowWidth = 11;
    static constexpr int FrameWidth = 1;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    BandListStyle();
};

}  // namespace platform
