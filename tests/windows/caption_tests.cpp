// SPDX-License-Identifier: MIT
// Captions drawn from glyphs laid out once give the very pixels that Qt's
// drawing of a text in a rectangle gives, wherever the rectangle's alignment
// puts the line (at fractions of a pixel too), at every scale; and what
// they cannot draw alike is left to Qt. Labels in the program's style look
// as they do in its base style.
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

#include "platform/drawing/LaidOutText.h"
#include "platform/drawing/ProgramStyle.h"

namespace {

QImage Blank(QSize size, qreal ratio)
{
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(236, 233, 216));
    return picture;
}

QImage Rendered(QWidget* widget, qreal ratio)
{
    QImage picture = Blank(widget->size(), ratio);
    widget->render(&picture);
    return picture;
}

}  // namespace

class CaptionTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        base_.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        platform::UseProgramStyle(*qApp);
    }

    void drawnAsQtDrawsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("laidOut");
        const QFont plain(QStringLiteral("Liberation Sans"), 8);
        QFont bold(QStringLiteral("Liberation Sans"), 10);
        bold.setBold(true);
        const QFont large(QStringLiteral("DejaVu Sans"), 14);
        QFont underlined = plain;
        underlined.setUnderline(true);
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int centre = Qt::AlignCenter;
        const int right = Qt::AlignRight | Qt::AlignBottom;
        // Odd sizes put the centred line at halves and quarters of a pixel.
        QTest::newRow("plain, left") << "Mnożnik" << plain << left << QSize(81, 17) << true;
        QTest::newRow("bold, centred") << "Tolerancja ±5%" << bold << centre << QSize(133, 23) << true;
        QTest::newRow("large, right") << "4,7 kΩ" << large << right << QSize(97, 31) << true;
        QTest::newRow("top, no alignment") << "Zamknij" << plain << 0 << QSize(60, 20) << true;
        QTest::newRow("inner spaces") << "Kod literowo cyfrowy" << plain << centre << QSize(151, 19) << true;
        QTest::newRow("unclipped, too wide")
            << "Wartosci barw" << plain << (left | Qt::TextDontClip) << QSize(20, 9) << true;
        QTest::newRow("too wide, clipped") << "Wartosci barw" << plain << centre << QSize(20, 9) << false;
        QTest::newRow("access key") << "&Plik" << plain << (left | Qt::TextShowMnemonic) << QSize(50, 20)
                                    << false;
        QTest::newRow("two lines") << "Tabele\nciągów" << plain << left << QSize(80, 40) << false;
        QTest::newRow("tab") << "a\tb" << plain << left << QSize(80, 20) << false;
        QTest::newRow("trailing space") << "Pasek " << plain << left << QSize(80, 20) << false;
        QTest::newRow("wrapped") << "Pasek 4" << plain << (left | Qt::TextWordWrap) << QSize(80, 20) << false;
        QTest::newRow("underlined") << "Pasek 4" << underlined << left << QSize(80, 20) << false;
    }

    // Each caption twice from the same glyphs, at scales whole and not, and
    // the same text in another font after it.
    void drawnAsQtDrawsThem()
    {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(int, flags);
        QFETCH(QSize, size);
        QFETCH(bool, laidOut);
        platform::LaidOutText captions;
        const QRect rect(QPoint(3, 2), size);
        const QSize picture = size + QSize(6, 4);
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            for (const QFont& drawnIn : {font, QFont(QStringLiteral("DejaVu Serif"), 9)}) {
                for (int again = 0; again < 2; ++again) {
                    QImage kept = Blank(picture, ratio);
                    QPainter painter(&kept);
                    painter.setFont(drawnIn);
                    const bool drawn = captions.draw(&painter, rect, flags, text);
                    painter.end();
                    if (drawnIn == font)
                        QCOMPARE(drawn, laidOut);
                    if (drawn) {
                        QImage expected = Blank(picture, ratio);
                        QPainter qt(&expected);
                        qt.setFont(drawnIn);
                        qt.drawText(rect, flags, text);
                        qt.end();
                        QVERIFY2(kept == expected, qPrintable(QStringLiteral("at %1, drawing %2, %3")
                                                                  .arg(ratio)
                                                                  .arg(again + 1)
                                                                  .arg(drawnIn.family())));
                    } else {
                        QVERIFY(kept == Blank(picture, ratio));
                    }
                }
            }
        }
    }

    // Labels of every kind of caption, in the program's style and in its
    // base style.
    void labelsLookAsInBaseStyle()
    {
        QLabel plain(QStringLiteral("Mnożnik"));
        QLabel centred(QStringLiteral("Tolerancja ±5%"));
        centred.setAlignment(Qt::AlignCenter);
        QLabel disabled(QStringLiteral("Współczynnik"));
        disabled.setEnabled(false);
        QLabel accessKey(QStringLiteral("&Pasek 1"));
        accessKey.setBuddy(&plain);
        QFont bold = centred.font();
        bold.setBold(true);
        centred.setFont(bold);
        for (QLabel* label : {&plain, &centred, &disabled, &accessKey}) {
            label->resize(117, 21);
            QLabel twin(label->text());
            twin.setAlignment(label->alignment());
            twin.setEnabled(label->isEnabled());
            twin.setFont(label->font());
            if (label->buddy())
                twin.setBuddy(&plain);
            twin.setStyle(base_.get());
            twin.resize(label->size());
            for (qreal ratio : {1.0, 2.0}) {
                for (int again = 0; again < 2; ++again)
                    QVERIFY2(Rendered(label, ratio) == Rendered(&twin, ratio), qPrintable(label->text()));
            }
        }
    }

private:
    std::unique_ptr<QStyle> base_;
};

QTEST_MAIN(CaptionTests)
#include "caption_tests.moc"
