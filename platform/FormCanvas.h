// SPDX-License-Identifier: MIT
// The client area of a window that draws on its own surface. On every
// repaint it announces paint() for the window's handler to draw on
// surface(), then shows the surface; mouse movements over the area itself
// (not over its child controls) announce mouseMoved().
//
// The surface is kept in logical pixels and shown without smoothing, so the
// drawing stays exact at 96 dpi and crisp, not blurred, at other scales.
#pragma once

#include <QWidget>

#include "platform/DrawingSurface.h"

namespace platform {

class FormCanvas : public QWidget {
    Q_OBJECT

public:
    explicit FormCanvas(QWidget* parent = nullptr);

    DrawingSurface& surface() { return surface_; }

signals:
    void paint();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void clearSurface();

    DrawingSurface surface_;
};

}  // namespace platform
