// SPDX-License-Identifier: MIT
// The icon theme's pictures: the 16x16 one is the program's own icon pixel
// for pixel; the larger ones draw the same resistor, so that a line across
// its body meets the outline and the bands in the icon's colours and order.
#include <QImage>
#include <QTest>

namespace {

// The colours a row meets from left to right, each run of one colour once,
// counting only the pixels of exactly one of the icon's own colours: the
// blends at the edges of a drawing at scale, and a clear background, drop out.
// The letters stand for the colours' places in the palette.
QString ColoursAcross(const QImage& image, int y, const QImage& palette)
{
    const QList<QRgb> colours = palette.colorTable();
    QString sequence;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        const qsizetype index = qAlpha(pixel) == 255 ? colours.indexOf(pixel) : -1;
        if (index < 0)
            continue;
        const QChar colour(char16_t(u'a' + index));
        if (!sequence.endsWith(colour))
            sequence += colour;
    }
    return sequence;
}

// The same without the background around the resistor, at either end.
QString ResistorAcross(const QImage& image, int y, const QImage& palette, QRgb background)
{
    QString sequence = ColoursAcross(image, y, palette);
    const QChar backgroundColour(char16_t(u'a' + palette.colorTable().indexOf(background)));
    while (sequence.startsWith(backgroundColour))
        sequence.remove(0, 1);
    while (sequence.endsWith(backgroundColour))
        sequence.chop(1);
    return sequence;
}

QImage ThemeIcon(int size)
{
    return QImage(QStringLiteral(TELWIK_ICON_DIR "/telwik-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class IconTests : public QObject {
    Q_OBJECT

private slots:
    void smallestIsTheIconItself();
    void largerDrawTheSameResistor_data();
    void largerDrawTheSameResistor();
};

void IconTests::smallestIsTheIconItself()
{
    const QImage picture(QStringLiteral(TELWIK_PICTURE));
    QVERIFY(!picture.isNull());
    const QImage icon = ThemeIcon(picture.width());
    QVERIFY2(!icon.isNull(), "the theme's icon is missing");
    QCOMPARE(icon, picture.convertToFormat(QImage::Format_ARGB32));
}

void IconTests::largerDrawTheSameResistor_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("row");
    // Rows of the 16x16 picture: through the leads and through the body.
    for (const int size : {TELWIK_ICON_SIZES}) {
        if (size == 16)
            continue;
        for (const int row : {7, 9})
            QTest::addRow("%d px, row %d", size, row) << size << row;
    }
}

void IconTests::largerDrawTheSameResistor()
{
    QFETCH(int, size);
    QFETCH(int, row);
    const QImage picture(QStringLiteral(TELWIK_PICTURE));
    QVERIFY(!picture.isNull());
    const QImage icon = ThemeIcon(size);
    QVERIFY2(!icon.isNull(), "the theme's icon is missing");
    QCOMPARE(icon.size(), QSize(size, size));

    const QImage palette = picture.convertToFormat(QImage::Format_Indexed8);
    const QRgb background = picture.pixel(0, 0);
    const int y = (2 * row + 1) * size / 32;
    QCOMPARE(ResistorAcross(icon, y, palette, background), ResistorAcross(picture, row, palette, background));
    // Drawn to scale, not enlarged: at the top-left corner of the body the
    // line is thinner than the picture's pixel would be.
    const int block = size / picture.width();
    QVERIFY2(icon.pixel(2 * block + block - 1, 4 * block + block - 1) != picture.pixel(2, 4),
             "the icon is the small picture enlarged");
}

QTEST_GUILESS_MAIN(IconTests)
#include "icon_tests.moc"
