// SPDX-License-Identifier: MIT
// What the three reference charts share: each rules its fixed captions into
// a table with one open black line through fixed points, drawn on its client
// area on every repaint, and screen readers read the captions as the cells
// and headings of that table.
#pragma once

#include <span>

#include <QPoint>

class QWidget;

namespace platform {
class FormCanvas;
}

// Sets a chart window up from its design and gives its client area `ruling`
// as the ruling of its table.
void SetUpChart(QWidget* form, platform::FormCanvas* clientArea, std::span<const QPoint> ruling);

// Draws the client area's ruling: the chart window's FormPaint.
void DrawRuling(platform::FormCanvas* clientArea);
