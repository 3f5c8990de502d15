// SPDX-License-Identifier: MIT
// The client area of a window that draws on its own surface. On every
// repaint it announces paint() for the window's handler to draw on
// surface(), then shows the surface; mouse movements over the area itself
// (not over its child controls) announce mouseMoved().
//
// The surface is kept in logical pixels and shown without smoothing, so the
// drawing stays exact at 96 dpi and crisp, not blurred, at other scales.
#pragma once

#include <span>
#include <vector>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "platform/drawing/DrawingSurface.h"

namespace platform {

class FormCanvas : public QWidget {
    Q_OBJECT

public:
    explicit FormCanvas(QWidget* parent = nullptr);

    DrawingSurface& surface() { return surface_; }

    // The ruling that divides the area into a table: screen readers then
    // read its captions as the table's cells and headings (AccessibleChart).
    void setTableRuling(std::span<const QPoint> ruling) { tableRuling_.assign(ruling.begin(), ruling.end()); }
    const std::vector<QPoint>& tableRuling() const { return tableRuling_; }

    // Asks for a repaint of `area` at the screen's next frame: at once when
    // the last repaint is a frame or more ago, else when the frame is due.
    // A mouse moves many times a frame; the screen shows one of them.
    void updateAtNextFrame(const QRect& area);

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
    QElapsedTimer sincePaint_;
    QTimer frameTimer_;
    QRect dueArea_;
    std::vector<QPoint> tableRuling_;
};

}  // namespace platform
