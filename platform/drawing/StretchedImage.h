// SPDX-License-Identifier: MIT
// A picture stretched to the size of its widget pixel for pixel, without
// smoothing, so a small picture of few colours keeps its colours and edges.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

class StretchedImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)

public:
    using QWidget::QWidget;

    QPixmap pixmap() const { return pixmap_; }
    void setPixmap(const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
};

}  // namespace platform
