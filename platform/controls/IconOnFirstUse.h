// SPDX-License-Identifier: MIT
// A style's standard icon, made the first time something asks for its
// pixels or its sizes. Qt's styles make their icons from image files, and the
// first image file a program reads has Qt read the metadata of every image
// format plugin installed. A menu bar asks for one as it is created, for the
// button that shows only when the bar is too narrow for its menus: made at
// once, that icon would have every start wait for the plugins' metadata,
// where the bar is seldom too narrow.
#pragma once

#include <QIcon>
#include <QStyle>

class QStyleOption;
class QWidget;

namespace platform {

// The icon `style` gives for `which`, asked of it at first use with the
// general part of `option` (direction, state, palette) and with `widget`
// while it lives. Where the style has gone by then, the application's is
// asked.
QIcon StandardIconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                             const QWidget* widget);

}  // namespace platform
