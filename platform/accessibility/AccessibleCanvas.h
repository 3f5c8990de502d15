// SPDX-License-Identifier: MIT
// A drawing surface and its captions as a screen reader reads them.
//
// A ruled chart is a table. The ruling the surface is given
// (FormCanvas::setTableRuling) says where its columns and its heading row
// are: each vertical rule bounds a ruled column, the first level rule below
// the frame's top closes the heading row. Captions above it head the ruled
// column they stand in, and span its columns; a ruled column without a
// heading holds the row headers. Below it, captions in a ruled column stand
// in columns of their own where their left edges lie apart (a series of
// several columns), and in rows by their tops, a few pixels off counting as
// the same row. A cell without a caption is an empty cell, and a cell
// scrolled out of view is not showing.
//
// Labels whose design gives them "partOf" (the name of the label they
// continue) are read as one with that label, as one name, while they stay
// apart on screen.
//
// Whether a surface is a chart is only asked when a screen reader reads it,
// so its interfaces may be made before its window is set up.
#pragma once

class QAccessibleInterface;
class QLabel;

namespace platform {

class FormCanvas;

QAccessibleInterface* MakeCanvasInterface(FormCanvas* canvas);
// For a label standing on a drawing surface.
QAccessibleInterface* MakeCanvasLabel(QLabel* label);

}  // namespace platform
