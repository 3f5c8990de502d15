// SPDX-License-Identifier: MIT
// The bare program the main window's repaint per mouse movement is measured
// against (repaint-under-x.sh): a Qt main window of the program's shape whose
// client area paints the band picture with plain QPainter calls and asks for
// the picture's rectangle again on every mouse movement, as the program does.
#include <QApplication>
#include <QPaintEvent>

#include "BarePrograms.h"

namespace {

// The rectangle a movement asks for: the outline's pixels, x 50 to 500 and
// y 150 to 260.
constexpr QRect PictureBounds{QPoint(50, 150), QPoint(500, 260)};

class PlainPicture : public QWidget {
public:
    PlainPicture() { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        PaintPlainPicture(painter, event->rect(), palette().color(QPalette::Window));
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        update(PictureBounds);
        QWidget::mouseMoveEvent(event);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    ShowBareMainWindow(window, new PlainPicture);
    return QApplication::exec();
}
