// SPDX-License-Identifier: MIT
// The main window as the user meets it: its frame, the band picture, the
// menu with its access keys, the buttons, focus and keys, fonts and icon.
#include <cmath>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "WindowTesting.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit5.h"
#include "forms/Unit7.h"
#include "platform/locale/ProgramFont.h"

using windowtesting::Rendered;
using windowtesting::WhileModal;

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);

// The colour the picture has at (x, y) in client coordinates, or 0 outside.
QRgb ExpectedPictureColour(int x, int y)
{
    if (x < 50 || x > 500 || y < 150 || y > 260)
        return 0;
    if (y == 150 || y == 260 || (x - 50) % 90 == 0)
        return Black;
    constexpr QRgb cells[] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(255, 255, 0), qRgb(0, 0, 255),
                              qRgb(255, 255, 255)};
    return cells[(x - 50) / 90];
}

// Every logical pixel in and around the picture; at a scale other than 1
// also every device pixel from where the outline starts, which must be one
// of the picture's own colours.
QStringList PictureFaults(const QImage& image, qreal scale, QRgb background)
{
    QStringList faults;
    for (int y = 140; y <= 270 && faults.size() < 5; ++y) {
        for (int x = 40; x <= 510 && faults.size() < 5; ++x) {
            const QRgb expected = ExpectedPictureColour(x, y) ? ExpectedPictureColour(x, y) : background;
            const QPoint device(int((x + 0.5) * scale), int((y + 0.5) * scale));
            const QRgb actual = image.pixel(device) | ~RGB_MASK;
            if (actual != expected)
                faults << QStringLiteral("(%1,%2) is %3, not %4")
                              .arg(x)
                              .arg(y)
                              .arg(actual, 0, 16)
                              .arg(expected, 0, 16);
        }
    }
    const QList<QRgb> own{Black,           qRgb(255, 0, 0),    qRgb(0, 128, 0), qRgb(255, 255, 0),
                          qRgb(0, 0, 255), qRgb(255, 255, 255)};
    for (int y = int(std::ceil(150 * scale)); y < int(261 * scale) && faults.size() < 5; ++y)
        for (int x = int(std::ceil(50 * scale)); x < int(501 * scale) && faults.size() < 5; ++x)
            if (!own.contains(image.pixel(x, y) | ~RGB_MASK))
                faults << QStringLiteral("device pixel (%1,%2) is blended").arg(x).arg(y);
    return faults;
}

// Button face, the main window's background, is the colour dialogs have.
QRgb DialogBackground()
{
    return AboutBox->palette().color(AboutBox->backgroundRole()).rgb();
}

QString Texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts.join(u'|');
}

// Counts the repaints of the widget it watches.
struct PaintCounter : QObject {
    int* count;
    explicit PaintCounter(int* c) : count(c) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++*count;
        return false;
    }
};

}  // namespace

class Form1Tests : public QObject {
    Q_OBJECT

    template <class T>
    T* child(const char* name)
    {
        return windowtesting::Child<T>(Form1, name);
    }

    void showMainWindow()
    {
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

private slots:
    void initTestCase()
    {
        windowtesting::StartProgram();
        QVERIFY(Form1);
        QVERIFY(AboutBox);
        QVERIFY(!AboutBox->isVisible());
    }

    void init() { showMainWindow(); }

    void firstActivationFocusesButton1()
    {
        // A main window of its own, shown for the first time.
        QVERIFY(windowtesting::RestartProgram());
        QCOMPARE(Form1->focusWidget(), child<QPushButton>("Button1"));
    }

    void frameAndTitle()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Telwik rezystorów"));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Telwik"));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Telwik"));
        QWidget* client = Form1->centralWidget();
        QCOMPARE(client->size(), QSize(539, 358));
        QCOMPARE(client->y(), Form1->menuBar()->height());
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QCOMPARE(Form1->size(), QSize(539, 358 + Form1->menuBar()->height()));
        QCOMPARE(Form1->pos(), QPoint(297, 162));
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // The menu keeps the system's font; only the client area is in the design's.
        QCOMPARE(Form1->menuBar()->font(), QApplication::font(Form1->menuBar()));
    }

    void titleLabels()
    {
        struct Row {
            const char* name;
            QPoint pos;
            const char* text;
            QRgb colour;
        };
        const Row rows[] = {
            {"Label1", {32, 40}, "TEL ", qRgb(255, 0, 0)},
            {"Label2", {112, 40}, "WIK", qRgb(0, 0, 255)},
            {"Label3", {280, 40}, "REZYSTORÓW", qRgb(255, 255, 0)},
        };
        const QImage image = Rendered(Form1->centralWidget());
        const qreal scale = Form1->devicePixelRatioF();
        for (const Row& row : rows) {
            auto* label = child<QLabel>(row.name);
            QCOMPARE(label->pos(), row.pos);
            QCOMPARE(label->text(), QString::fromUtf8(row.text));
            QCOMPARE(label->palette().color(label->foregroundRole()).rgb(), row.colour);
            QCOMPARE(QFontInfo(label->font()).pixelSize(), 32);
            QVERIFY(!label->font().bold());
            // The letters are drawn in their colour.
            const QRect area = label->geometry();
            bool coloured = false;
            for (int y = int(area.top() * scale); y <= int(area.bottom() * scale) && !coloured; ++y)
                for (int x = int(area.left() * scale); x <= int(area.right() * scale) && !coloured; ++x)
                    coloured = (image.pixel(x, y) | ~RGB_MASK) == row.colour;
            QVERIFY2(coloured, row.name);
        }
    }

    void buttons()
    {
        auto* ok = child<QPushButton>("Button1");
        auto* close = child<QPushButton>("Button2");
        QCOMPARE(ok->geometry(), QRect(104, 272, 75, 25));
        QCOMPARE(close->geometry(), QRect(360, 272, 75, 25));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(close->text(), QStringLiteral("Zamknij"));
        QCOMPARE(ok->nextInFocusChain(), close);
        for (auto* button : {ok, close}) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            QCOMPARE(QFontInfo(button->font()).pixelSize(), 11);
        }
        QCOMPARE(QFontInfo(Form1->centralWidget()->font()).pixelSize(), 11);
    }

    void bandPictureIsPixelExact()
    {
        const QImage image = Rendered(Form1->centralWidget());
        const qreal scale = Form1->devicePixelRatioF();
        QCOMPARE(image.size(), (QSizeF(539, 358) * scale).toSize());
        const QRgb background = DialogBackground();
        const QStringList faults = PictureFaults(image, scale, background);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void mouseMovesRedrawThePicture()
    {
        QWidget* client = Form1->centralWidget();
        int paints = 0;
        PaintCounter counter(&paints);
        client->installEventFilter(&counter);
        for (int i = 0; i < 20; ++i) {
            const int before = paints;
            // Through the window, as the window system delivers it, and
            // below the buttons, which take the movements over them.
            const QPoint where(20 + 20 * i, 310 + i);
            QTest::mouseMove(Form1->windowHandle(), client->mapTo(Form1, where));
            QTRY_VERIFY(paints > before);
        }
        client->removeEventFilter(&counter);
        const QStringList faults =
            PictureFaults(Rendered(client), Form1->devicePixelRatioF(), DialogBackground());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void mouseMovesRepaintAtMostOncePerFrame()
    {
        // Movements a millisecond apart, as a fast mouse sends them: the
        // picture follows them frame by frame, and the last one is shown.
        QWidget* client = Form1->centralWidget();
        int paints = 0;
        PaintCounter counter(&paints);
        client->installEventFilter(&counter);
        const qreal frame = 1000 / Form1->screen()->refreshRate();
        QElapsedTimer clock;
        clock.start();
        int moves = 0;
        while (clock.elapsed() < 300) {
            QTest::mouseMove(Form1->windowHandle(), client->mapTo(Form1, QPoint(20 + moves % 2, 310)));
            ++moves;
            QTest::qWait(1);
        }
        const qint64 elapsed = clock.elapsed();
        const int repaints = paints;
        QVERIFY2(repaints <= elapsed / frame + 2,
                 qPrintable(QStringLiteral("%1 repaints for %2 movements in %3 ms")
                                .arg(repaints)
                                .arg(moves)
                                .arg(elapsed)));
        QVERIFY2(repaints >= 5,
                 qPrintable(QStringLiteral("%1 repaints in %2 ms").arg(repaints).arg(elapsed)));
        // The last movement is not lost, though it may come right after a repaint.
        const int beforeLast = paints;
        QTest::mouseMove(Form1->windowHandle(), client->mapTo(Form1, QPoint(30, 310)));
        QTRY_VERIFY(paints > beforeLast);
        client->removeEventFilter(&counter);
    }

    void pictureSurvivesHidingAndShowing()
    {
        Form1->showMinimized();
        Form1->showNormal();
        showMainWindow();
        const QStringList faults =
            PictureFaults(Rendered(Form1->centralWidget()), Form1->devicePixelRatioF(), DialogBackground());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void menuItemsAndAccessKeys()
    {
        auto* bar = child<QMenuBar>("MainMenu1");
        auto* file = child<QMenu>("Pilk1");
        auto* help = child<QMenu>("Pomoc2");
        QCOMPARE(Texts(bar->actions()), QStringLiteral("&Plik|P&omoc"));
        QCOMPARE(bar->actions().at(0), file->menuAction());
        QCOMPARE(bar->actions().at(1), help->menuAction());

        QStringList names;
        for (const QAction* action : file->actions() + help->actions())
            names << action->objectName();
        QCOMPARE(names.join(u' '),
                 QStringLiteral("Kodliterowy1 Pomoc1 Zamknij1 Warto1 N1 Zamknij2 Pomoc3 Oprogramie1"));
        QVERIFY(file->actions().at(4)->isSeparator());

        // A drop-down gets its keys as it opens.
        file->popup(Form1->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(file->isVisible());
        QCOMPARE(Texts(file->actions()),
                 QStringLiteral("&Telwik|&Kod literowy|T&abele ciągów|&Wartosci barw|-|&Zamknij"));
        file->hide();
        help->popup(Form1->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(Texts(help->actions()), QStringLiteral("&Pomoc|&O programie"));
        help->hide();

        // ... and again at every opening, from the captions it has then.
        QAction* first = file->actions().at(0);
        first->setText(QStringLiteral("Kalkulator"));
        file->popup(Form1->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(file->isVisible());
        QCOMPARE(Texts(file->actions()),
                 QStringLiteral("&Kalkulator|K&od literowy|&Tabele ciągów|&Wartosci barw|-|&Zamknij"));
        file->hide();
        first->setText(QStringLiteral("Telwik"));

        for (const QAction* action : Form1->findChildren<QAction*>())
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
    }

    void aboutEntryShowsTheAboutBoxModally()
    {
        auto* about = Form1->findChild<QAction*>(QStringLiteral("Oprogramie1"));
        QVERIFY(about);
        const bool modal = WhileModal(
            AboutBox, [about] { about->trigger(); },
            [] { AboutBox->findChild<QPushButton*>(QStringLiteral("OKButton"))->click(); });
        QVERIFY(modal);
        QVERIFY(!AboutBox->isVisible());
    }

    void focusReturnsToTheButtonThatHadIt()
    {
        auto* close = child<QPushButton>("Button2");
        close->setFocus();
        auto* about = Form1->findChild<QAction*>(QStringLiteral("Oprogramie1"));
        WhileModal(
            AboutBox, [about] { about->trigger(); }, [] { AboutBox->accept(); });
        showMainWindow();
        QCOMPARE(Form1->focusWidget(), close);
        child<QPushButton>("Button1")->setFocus();
    }

    // Whatever was done with the menu bar before a window opened from it, the
    // focus comes back to the button that had it, and Enter presses it.
    void focusComesBackPastTheMenuBar_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("access keys") << "";
        QTest::newRow("a click on Plik, Escape, then access keys") << "click";
        QTest::newRow("Alt alone, then access keys") << "alt";
        QTest::newRow("Alt alone, then Down") << "alt down";
    }

    void focusComesBackPastTheMenuBar()
    {
        QFETCH(QString, before);
        QMenuBar* bar = Form1->menuBar();
        auto* file = child<QMenu>("Pilk1");
        auto* ok = child<QPushButton>("Button1");
        // The main window counts as active while a window of its own is, even
        // one hidden again: without a window manager the last row's band-code
        // window would keep the keys.
        Form1->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        ok->setFocus();
        if (before == u"click") {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
            QTRY_VERIFY(file->isVisible());
            QTest::keyClick(file, Qt::Key_Escape);
            QTRY_VERIFY(!file->isVisible());
        } else if (before.startsWith(u"alt")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        }
        // Down opens the highlighted menu; the focus stays off the buttons.
        if (before == u"alt down")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        const bool modal = WhileModal(
            Form5, [file] { QTest::keyClick(file, Qt::Key_W); },
            [] {
                if (QTest::qWaitForWindowActive(Form5))
                    QTest::keyClick(Form5->focusWidget(), Qt::Key_Return);
            });
        QVERIFY(modal);
        // Without a window manager nothing activates the main window again.
        Form1->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QTRY_COMPARE(QApplication::focusWidget(), ok);
        QVERIFY(WhileModal(
            Form7, [ok] { QTest::keyClick(ok, Qt::Key_Return); }, [] { Form7->close(); }));
    }

    void escapeDoesNothing()
    {
        QTest::keyClick(Form1, Qt::Key_Escape);
        QVERIFY(Form1->isVisible());
    }

    void everyWayOfClosingEndsTheProgram_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("button") << "button";
        QTest::newRow("Enter on the button") << "enter";
        QTest::newRow("keypad Enter on the button") << "keypad enter";
        QTest::newRow("menu") << "menu";
        QTest::newRow("close box") << "close box";
    }

    void everyWayOfClosingEndsTheProgram()
    {
        QFETCH(QString, way);
        auto* close = child<QPushButton>("Button2");
        // The program ends when its event loop does; give up after a while.
        QTimer::singleShot(0, Form1, [&] {
            if (way == "button") {
                QTest::mouseClick(close, Qt::LeftButton);
            } else if (way == "enter") {
                close->setFocus();
                QTest::keyClick(close, Qt::Key_Return);
            } else if (way == "keypad enter") {
                close->setFocus();
                QTest::keyClick(close, Qt::Key_Enter, Qt::KeypadModifier);
            } else if (way == "menu") {
                Form1->findChild<QAction*>(QStringLiteral("Zamknij2"))->trigger();
            } else {
                QCloseEvent event;
                QCoreApplication::sendEvent(Form1->windowHandle(), &event);
            }
        });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!Form1->isVisible());
    }

    void labelsFitWithTheFontInUse()
    {
        const QString face = platform::ProgramFontFace();
        QCOMPARE(QFontInfo(Form1->centralWidget()->font()).family(), face);
        const QStringList faults = windowtesting::LayoutFaults(Form1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A control that measures its text as soon as its design gives it a font
    // (the help window's text box does) must not load the system's own
    // answer for the design's face first: a face nothing shows, in memory.
    void theDesignFaceResolvesToTheFontInUse()
    {
        const QString face = platform::ProgramFontFace();
        for (const bool bold : {false, true}) {
            QFont design(QString::fromLatin1(platform::DesignFontFace));
            design.setBold(bold);
            QCOMPARE(QFontInfo(design).family(), face);
        }
    }

    void programIconIsPixelExact()
    {
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
        const QImage icon = QApplication::windowIcon().pixmap(16, 16).toImage();
        QVERIFY(!icon.hasAlphaChannel());
        const QRgb bands[] = {qRgb(255, 0, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(0, 255, 0),
                              qRgb(255, 255, 255)};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                QRgb expected = qRgb(255, 255, 255);
                const bool outline =
                    ((y == 4 || y == 11) && x >= 2 && x <= 13) || ((x == 2 || x == 13) && y >= 4 && y <= 11);
                const bool lead = y == 7 && (x <= 1 || x >= 14);
                if (outline || lead)
                    expected = Black;
                else if (x >= 3 && x <= 12 && y >= 5 && y <= 10)
                    expected = bands[(x - 3) / 2];
                QCOMPARE(icon.pixel(x, y), expected);
            }
        }
        QCOMPARE(Form1->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(Form1Tests)
#include "form1_tests.moc"
