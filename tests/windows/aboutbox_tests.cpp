// SPDX-License-Identifier: MIT
// The About box: its design, where it opens, and the keys that close it.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "WindowTesting.h"
#include "forms/Program.h"
#include "forms/Unit2.h"
#include "platform/drawing/StretchedImage.h"

using windowtesting::WhileModal;

class AboutBoxTests : public QObject {
    Q_OBJECT

    template <class T>
    T* child(const char* name)
    {
        return windowtesting::Child<T>(AboutBox, name);
    }

    // Shows the box modally and runs `whileShown`, which must close it.
    int showWith(const std::function<void()>& whileShown)
    {
        int result = -1;
        const bool modal = WhileModal(
            AboutBox, [&result] { result = AboutBox->exec(); },
            [&] {
                QVERIFY(windowtesting::WaitForActive(AboutBox));
                whileShown();
            });
        if (!modal)
            qWarning("the About box was not shown modally");
        return result;
    }

private slots:
    void initTestCase() { windowtesting::StartProgram(); }

    void design()
    {
        QCOMPARE(AboutBox->windowTitle(), QStringLiteral("O programie"));
        QCOMPARE(AboutBox->size(), QSize(298, 213));
        QCOMPARE(AboutBox->minimumSize(), AboutBox->maximumSize());
        const Qt::WindowFlags flags = AboutBox->windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);

        auto* panel = child<QFrame>("Panel1");
        QCOMPARE(panel->geometry(), QRect(8, 8, 281, 161));
        QCOMPARE(panel->frameShape(), QFrame::Box);  // Box and Sunken: lowered outside, raised inside
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        QVERIFY(!panel->autoFillBackground());

        auto* icon = child<platform::StretchedImage>("ProgramIcon");
        QCOMPARE(icon->parentWidget(), panel);
        QCOMPARE(icon->geometry(), QRect(8, 8, 65, 57));
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
        QSet<QRgb> colours;
        const QImage picture = icon->pixmap().toImage();
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                colours.insert(picture.pixel(x, y));
        QVERIFY(colours.size() > 1 && colours.size() <= 16);
        // Stretched pixel for pixel: the window shows the picture's colours only.
        const QImage shown = windowtesting::Rendered(icon);
        QCOMPARE(shown.size(), (QSizeF(65, 57) * icon->devicePixelRatioF()).toSize());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(colours.contains(shown.pixel(x, y)),
                         qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));

        struct Row {
            const char* name;
            QPoint pos;
            const char* text;
        };
        const Row rows[] = {
            {"ProductName", {88, 16}, "Telwik rezystorów"},
            {"Version", {88, 40}, "Wersja:1.0"},
            {"Copyright", {8, 80}, "Rok:2003"},
        };
        for (const Row& row : rows) {
            auto* label = child<QLabel>(row.name);
            QCOMPARE(label->parentWidget(), panel);
            QCOMPARE(label->pos(), row.pos);
            QCOMPARE(label->text(), QString::fromUtf8(row.text));
            QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
        }
        auto* comments = child<QLabel>("Comments");
        QCOMPARE(comments->pos(), QPoint(8, 104));
        QCOMPARE(comments->width(), 79);
        QVERIFY(comments->wordWrap());
        QVERIFY(comments->text().startsWith(QStringLiteral("Autor:")));
        auto* mail = child<QLabel>("Label1");
        QCOMPARE(mail->pos(), QPoint(8, 128));
        QVERIFY(mail->text().startsWith(QStringLiteral("E-mail: ")));
        QVERIFY(mail->text().endsWith(QStringLiteral("@example.org")));

        auto* ok = child<QPushButton>("OKButton");
        QCOMPARE(ok->geometry(), QRect(111, 180, 75, 25));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
    }

    void labelsFit()
    {
        const QStringList faults = windowtesting::LayoutFaults(AboutBox);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void opensCentredThenWhereItWasLeft()
    {
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("the compositor places every window under Wayland");
        QPoint target;
        QCOMPARE(showWith([&] {
                     // Centred on the frame the window system gave it, and
                     // so again once what the window system sent is handled
                     // (i3 tells where it put a window after showing it,
                     // fluxbox its frame).
                     const QRect screen = AboutBox->screen()->availableGeometry();
                     const auto isCentred = [&screen] {
                         const QPoint offCentre = AboutBox->frameGeometry().center() - screen.center();
                         return qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1;
                     };
                     QTRY_VERIFY(isCentred());
                     QVERIFY(windowtesting::HandleEventsUpToNow());
                     QTRY_VERIFY2(isCentred(), qPrintable(QStringLiteral("%1,%2")
                                                              .arg(AboutBox->frameGeometry().x())
                                                              .arg(AboutBox->frameGeometry().y())));
                     const QPoint centred = AboutBox->frameGeometry().topLeft();
                     // Even coordinates stay whole device pixels at a display scale of 1.5.
                     const QPoint asked = (centred + QPoint(40, 30)) / 2 * 2;
                     // As the user drags it: the window system moves it, not the program.
                     AboutBox->windowHandle()->setFramePosition(asked);
                     QTRY_VERIFY(AboutBox->frameGeometry().topLeft() != centred);
                     QVERIFY(windowtesting::HandleEventsUpToNow());
                     target = AboutBox->frameGeometry().topLeft();
                     // The frame's corner there, or the client's where the window
                     // manager reads every position so (i3).
                     const QMargins frame = AboutBox->windowHandle()->frameMargins();
                     QVERIFY2(target == asked || target == asked - QPoint(frame.left(), frame.top()),
                              qPrintable(QStringLiteral("%1,%2").arg(target.x()).arg(target.y())));
                     AboutBox->close();
                 }),
                 int(QDialog::Rejected));
        QPoint second;
        showWith([&second] {
            // A move somewhere else, by the program or the window system, would have come by now.
            QVERIFY(windowtesting::HandleEventsUpToNow());
            second = AboutBox->frameGeometry().topLeft();
            AboutBox->close();
        });
        QCOMPARE(second, target);
    }

    void enterClosesTheBoxEscapeDoesNot_data() { windowtesting::AddEnterKeyRows(); }

    void enterClosesTheBoxEscapeDoesNot()
    {
        QFETCH(windowtesting::EnterKey, enter);
        QCOMPARE(showWith([&enter] {
                     QTest::keyClick(AboutBox, Qt::Key_Escape);
                     // A close on its way would have come by now.
                     QVERIFY(windowtesting::HandleEventsUpToNow());
                     QVERIFY(AboutBox->isVisible());
                     windowtesting::PressEnter(QApplication::focusWidget(), enter);
                 }),
                 int(QDialog::Accepted));
    }

    void okAndTheCloseBoxCloseTheBox()
    {
        QCOMPARE(showWith([this] { QTest::mouseClick(child<QPushButton>("OKButton"), Qt::LeftButton); }),
                 int(QDialog::Accepted));
        QCOMPARE(showWith([] {
                     QCloseEvent event;
                     QCoreApplication::sendEvent(AboutBox->windowHandle(), &event);
                 }),
                 int(QDialog::Rejected));
        QVERIFY(!AboutBox->isVisible());
    }

    void carriesNoIcon()
    {
        showWith([] {
            const QString fault = windowtesting::IconFault(AboutBox);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            AboutBox->close();
        });
    }

    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(AboutBoxTests)
#include "aboutbox_tests.moc"
