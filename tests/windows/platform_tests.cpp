// SPDX-License-Identifier: MIT
// The platform layer on its own: the border fill and polyline on bare
// images, the automatic access-key rule, the decimal separator.
#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <array>
#include <queue>
#include <random>

#include "WindowTesting.h"
#include "platform/AccessKeys.h"
#include "platform/BandList.h"
#include "platform/DecimalSeparator.h"
#include "platform/DrawingSurface.h"
#include "platform/FloodFill.h"
#include "platform/FormSetup.h"
#include "platform/LabelCaption.h"

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Grey = qRgb(192, 192, 192);
constexpr QRgb Red = qRgb(255, 0, 0);

int CountPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    return count;
}

// The plainest border fill there is: breadth first, one pixel at a time.
QImage ReferenceFill(QImage image, QPoint seed, QRgb border, QRgb fill)
{
    const auto isBorder = [&](QPoint p) { return (image.pixel(p) & RGB_MASK) == (border & RGB_MASK); };
    if (!image.rect().contains(seed) || isBorder(seed))
        return image;
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    std::queue<QPoint> queue;
    queue.push(seed);
    seen.setPixel(seed, 1);
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop();
        image.setPixel(p, fill);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = p + step;
            if (image.rect().contains(next) && !seen.pixelIndex(next) && !isBorder(next)) {
                seen.setPixel(next, 1);
                queue.push(next);
            }
        }
    }
    return image;
}

}  // namespace

class PlatformTests : public QObject {
    Q_OBJECT

private slots:
    void polylineLeavesOutTheLastPointOnly()
    {
        platform::DrawingSurface surface;
        surface.reset(QSize(20, 20), QColor::fromRgb(Grey));
        const std::array<QPoint, 3> points{{{2, 2}, {10, 2}, {10, 8}}};
        surface.polyline(points);
        const QImage& image = surface.image();
        for (int x = 2; x <= 10; ++x)
            QCOMPARE(image.pixel(x, 2) | ~RGB_MASK, Black);
        for (int y = 3; y < 8; ++y)
            QCOMPARE(image.pixel(10, y) | ~RGB_MASK, Black);
        QCOMPARE(image.pixel(10, 8) | ~RGB_MASK, Grey);
        QCOMPARE(CountPixels(image, Black), 9 + 5);
    }

    void diagonalLineIsOnePixelWide()
    {
        platform::DrawingSurface surface;
        surface.reset(QSize(10, 10), QColor::fromRgb(Grey));
        const std::array<QPoint, 2> points{{{0, 0}, {6, 3}}};
        surface.polyline(points);
        // One pixel per column from x 0 to 5, the end point left out.
        QCOMPARE(CountPixels(surface.image(), Black), 6);
        QCOMPARE(surface.image().pixel(0, 0) | ~RGB_MASK, Black);
    }

    void borderFillStopsAtTheBorderColourOnly()
    {
        // A black ring with a pixel of the fill colour and one of another
        // colour inside: the fill passes through both, and stays in.
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(Grey);
        for (int i = 2; i <= 9; ++i) {
            image.setPixel(i, 2, Black);
            image.setPixel(i, 9, Black);
            image.setPixel(2, i, Black);
            image.setPixel(9, i, Black);
        }
        for (int i = 3; i <= 8; ++i)
            image.setPixel(5, i, Red);  // a wall of the fill colour
        image.setPixel(7, 7, qRgb(1, 2, 3));
        platform::FloodFillBorder(image, QPoint(3, 3), Black, Red);
        for (int y = 3; y <= 8; ++y)
            for (int x = 3; x <= 8; ++x)
                QCOMPARE(image.pixel(x, y) | ~RGB_MASK, Red);
        QCOMPARE(CountPixels(image, Grey), 144 - 64);
        QCOMPARE(CountPixels(image, Black), 28);
    }

    void borderFillFromABorderPixelOrOutsideDoesNothing()
    {
        // A black line across a grey image: open pixels right above and
        // below a seed on the line stay as they are.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Grey);
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, 4, Black);
        const QImage before = image;
        platform::FloodFillBorder(image, QPoint(3, 4), Black, Red);
        platform::FloodFillBorder(image, QPoint(-1, 3), Black, Red);
        platform::FloodFillBorder(image, QPoint(3, 8), Black, Red);
        QCOMPARE(image, before);
    }

    void borderFillReachesTheImageEdges()
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Grey);
        for (int y = 0; y < 20; ++y)
            image.setPixel(15, y, Black);
        platform::FloodFillBorder(image, QPoint(29, 19), Black, Red);
        QCOMPARE(CountPixels(image, Red), 14 * 20);
        QCOMPARE(image.pixel(0, 0) | ~RGB_MASK, Grey);
    }

    void borderFillAgreesWithABreadthFirstFill()
    {
        // Random mazes of border pixels, sparse to dense, with pixels of the
        // fill colour scattered about, seeded anywhere.
        std::mt19937 random(7);
        for (int round = 0; round < 300; ++round) {
            const int width = 1 + int(random() % 70);
            const int height = 1 + int(random() % 30);
            const unsigned walls = 1 + round % 5;  // in ten
            QImage image(width, height, QImage::Format_RGB32);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const unsigned dice = random() % 20;
                    image.setPixel(x, y, dice < 2 * walls ? Black : dice < 2 * walls + 1 ? Red : Grey);
                }
            }
            const QPoint seed(int(random() % width), int(random() % height));
            const QImage expected = ReferenceFill(image, seed, Black, Red);
            platform::FloodFillBorder(image, seed, Black, Red);
            QVERIFY2(image == expected, qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    void onlyDialogBordersGoWithoutIcon_data()
    {
        QTest::addColumn<QString>("border");
        QTest::addColumn<bool>("icon");
        QTest::newRow("dialog") << "dialog" << false;
        QTest::newRow("single") << "single" << true;
        QTest::newRow("sizeable") << "sizeable" << true;
        QTest::newRow("none given") << "" << true;
    }

    void onlyDialogBordersGoWithoutIcon()
    {
        QFETCH(QString, border);
        QFETCH(bool, icon);
        QPixmap red(16, 16);
        red.fill(Qt::red);
        QApplication::setWindowIcon(QIcon(red));
        QDialog form;
        if (!border.isEmpty())
            form.setProperty("borderStyle", border);
        form.setProperty("clientSize", QSize(100, 80));
        platform::SetUpForm(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (icon)
            QCOMPARE(form.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        else
            QCOMPARE(windowtesting::IconFault(&form), QString());
        QApplication::setWindowIcon(QIcon());
    }

    void accessKeys_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("keys");  // one character per caption, '-' for none
        QTest::newRow("menu bar") << QStringList{"Plik", "Pomoc"} << "Po";
        QTest::newRow("file menu") << QStringList{"Telwik",        "Kod literowy", "Tabele ciągów",
                                                  "Wartosci barw", QString(),      "Zamknij"}
                                   << "TKaW-Z";
        QTest::newRow("help menu") << QStringList{"Pomoc", "O programie"} << "PO";
        QTest::newRow("diacritics never count") << QStringList{"Łódź", "Żółw"} << "dw";
        QTest::newRow("case-insensitive") << QStringList{"abc", "ABC", "Abc"} << "aBc";
        QTest::newRow("digits") << QStringList{"1 2", "12"} << "12";
        QTest::newRow("nothing left") << QStringList{"ab", "ba", "a-b", ""} << "ab--";
    }

    void accessKeys()
    {
        QFETCH(QStringList, captions);
        QFETCH(QString, keys);
        const QList<qsizetype> positions = platform::AutomaticAccessKeys(captions);
        QCOMPARE(positions.size(), captions.size());
        QString found;
        for (qsizetype i = 0; i < captions.size(); ++i)
            found += positions[i] < 0 ? QChar(u'-') : captions[i][positions[i]];
        QCOMPARE(found, keys);
    }

    void accessKeysMarkTheActionTexts()
    {
        QMenu menu;
        QAction* first = menu.addAction(QStringLiteral("A&B"));  // a literal '&'
        menu.addSeparator();
        QAction* second = menu.addAction(QStringLiteral("ab"));
        QAction* third = menu.addAction(QStringLiteral("ą"));
        // Written as "A&&B" by the user, that is A&B.
        first->setText(QStringLiteral("A&&B"));
        platform::ApplyAutomaticAccessKeys(menu.actions());
        QCOMPARE(first->text(), QStringLiteral("&A&&B"));
        QCOMPARE(second->text(), QStringLiteral("a&b"));
        QCOMPARE(third->text(), QStringLiteral("ą"));
        // Applying again recomputes from the plain captions.
        first->setText(QStringLiteral("Bx"));
        platform::ApplyAutomaticAccessKeys(menu.actions());
        QCOMPARE(first->text(), QStringLiteral("&Bx"));
        QCOMPARE(second->text(), QStringLiteral("&ab"));
        QCOMPARE(platform::PlainCaption(QStringLiteral("&A&&B&")), QStringLiteral("A&B"));
    }

    void decimalSeparatorFollowsTheNumericLocale_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcNumeric");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("separator");
        QTest::newRow("Polish") << QByteArray("pl_PL.UTF-8") << QByteArray() << QByteArray() << ",";
        QTest::newRow("English") << QByteArray("en_US.UTF-8") << QByteArray() << QByteArray() << ".";
        QTest::newRow("C") << QByteArray("C") << QByteArray() << QByteArray() << ".";
        QTest::newRow("numeric over lang")
            << QByteArray() << QByteArray("de_DE") << QByteArray("en_GB") << ",";
        QTest::newRow("all over numeric")
            << QByteArray("en_GB") << QByteArray("de_DE") << QByteArray() << ".";
        QTest::newRow("lang") << QByteArray() << QByteArray() << QByteArray("pl_PL") << ",";
        QTest::newRow("unreadable") << QByteArray("xx_YY") << QByteArray() << QByteArray() << ".";
        QTest::newRow("Arabic") << QByteArray("ar_EG") << QByteArray() << QByteArray()
                                << QString(QChar(0x066B));
    }

    void decimalSeparatorFollowsTheNumericLocale()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcNumeric);
        QFETCH(QByteArray, lang);
        QFETCH(QString, separator);
        const auto set = [](const char* name, const QByteArray& value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("LC_ALL", lcAll);
        set("LC_NUMERIC", lcNumeric);
        set("LANG", lang);
        QCOMPARE(QString::fromStdString(platform::ReadDecimalSeparator()), separator);
    }

    void decimalSeparatorIsReadAgainOnALocaleChange()
    {
        qunsetenv("LC_NUMERIC");
        qunsetenv("LANG");
        qputenv("LC_ALL", "pl_PL.UTF-8");
        platform::FollowDecimalSeparator(QCoreApplication::instance());
        QCOMPARE(platform::DecimalSeparator(), std::string(","));

        qputenv("LC_ALL", "en_US.UTF-8");
        QCOMPARE(platform::DecimalSeparator(), std::string(","));  // until announced
        QWidget window;
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(platform::DecimalSeparator(), std::string("."));

        qputenv("LC_ALL", "pl_PL.UTF-8");
        QEvent again(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &again);
        QCOMPARE(platform::DecimalSeparator(), std::string(","));
    }

    void openBandListFitsItsLongestEntry()
    {
        platform::BandList list;
        list.addItems({QStringLiteral("ab"), QStringLiteral("pomarańczowy"), QStringLiteral("cd")});
        list.setGeometry(0, 0, 40, 21);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.showPopup();
        QAbstractItemView* view = list.view();
        QTRY_VERIFY(view->isVisible());
        const QModelIndex longest = view->model()->index(1, 0);
        QVERIFY(view->viewport()->width() >= view->sizeHintForIndex(longest).width());
        list.hidePopup();
    }

    void captionsResizeTheirLabel()
    {
        QLabel label;
        label.setFont(QFont(label.font().family(), 10, QFont::Bold));
        label.setText(QStringLiteral("8"));
        label.adjustSize();
        for (const char* text : {"999000", "Kohm", "Mohm", "", "0,25"}) {
            platform::SetCaption(&label, QString::fromUtf8(text));
            QCOMPARE(label.text(), QString::fromUtf8(text));
            QVERIFY(label.contentsRect().width() >= label.fontMetrics().horizontalAdvance(label.text()));
        }
    }
};

QTEST_MAIN(PlatformTests)
#include "platform_tests.moc"
