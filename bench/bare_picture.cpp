// SPDX-License-Identifier: MIT
// The bare program the main window's repaint per mouse movement is measured
// against (repaint-under-x.sh): a Qt main window of the program's shape whose
// client area paints the band picture with plain QPainter calls and asks for
// the picture's rectangle again on every mouse movement, as the program does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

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
        painter.fillRect(event->rect(), palette().color(QPalette::Window));
        const QRgb cells[] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(255, 255, 0), qRgb(0, 0, 255),
                              qRgb(255, 255, 255)};
        for (int i = 0; i < 5; ++i)
            painter.fillRect(51 + 90 * i, 151, 89, 109, QColor::fromRgb(cells[i]));
        painter.setPen(Qt::black);
        painter.drawRect(50, 150, 450, 110);
        for (int x = 140; x < 500; x += 90)
            painter.drawLine(x, 150, x, 260);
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
    window.setWindowTitle(QStringLiteral("Telwik rezystorów"));
    window.menuBar()->addMenu(QStringLiteral("Plik"));
    window.menuBar()->addMenu(QStringLiteral("Pomoc"));
    auto* client = new PlainPicture;
    client->setFixedSize(539, 358);
    window.setCentralWidget(client);
    window.move(297, 162);
    window.show();
    return QApplication::exec();
}
