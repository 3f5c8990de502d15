// SPDX-License-Identifier: MIT
// The icon theme's pictures are the program's 16x16 icon enlarged in whole
// blocks: every pixel has the colour of the icon pixel it covers, with no
// blending at the edges of the bands.
#include <QImage>
#include <QTest>

class IconTests : public QObject {
    Q_OBJECT

private slots:
    void enlargedInWholeBlocks_data();
    void enlargedInWholeBlocks();
};

void IconTests::enlargedInWholeBlocks_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {TELWIK_ICON_SIZES})
        QTest::newRow(QByteArray::number(size).constData()) << size;
}

void IconTests::enlargedInWholeBlocks()
{
    QFETCH(int, size);
    const QImage picture(QStringLiteral(TELWIK_PICTURE));
    const QImage icon(QStringLiteral(TELWIK_ICON_DIR "/%1x%1/" TELWIK_APP_ID ".png").arg(size));
    QVERIFY(!picture.isNull());
    QVERIFY2(!icon.isNull(), "the theme's icon is missing");
    QCOMPARE(icon.size(), QSize(size, size));

    const int block = size / picture.width();
    QImage blocks(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            blocks.setPixel(x, y, picture.pixel(x / block, y / block));
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32), blocks);
}

QTEST_GUILESS_MAIN(IconTests)
#include "icon_tests.moc"
