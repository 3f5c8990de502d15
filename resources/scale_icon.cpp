// SPDX-License-Identifier: MIT
// Writes the program's icon as a PNG of the icon theme at SIZE pixels. Each
// pixel of the 16x16 picture becomes a square block of SIZE/16 pixels, so the
// larger icons are as sharp as the small one instead of a blurred enlargement.
//
// Usage: scale_icon PICTURE SIZE OUTPUT.png
#include <cstdio>

#include <QByteArray>
#include <QImage>
#include <QString>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    bool isNumber = false;
    const int size = QByteArray(argv[2]).toInt(&isNumber);
    if (!isNumber || size <= 0 || size % picture.width() != 0 || picture.width() != picture.height()) {
        std::fprintf(stderr, "%s: %s is not a whole multiple of the square picture's %d pixels\n", argv[0],
                     argv[2], picture.width());
        return 1;
    }
    // Fast transformation is nearest-neighbour sampling: whole blocks, no
    // blending, at a whole multiple of the size.
    const QImage icon = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
