// SPDX-License-Identifier: MIT
// Start-up: every window is created at once, in its order, but a hidden
// window builds its controls only after the main window's first frame, in
// idle time, one window a pass of the event loop, or when it is first shown
// before that. How quickly windows are built and open is measured by make
// bench, where nothing else competes for the CPU.
#include <QAction>
#include <QElapsedTimer>
#include <QtTest>

#include "WindowTesting.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "forms/Unit6.h"
#include "forms/Unit7.h"

namespace {

bool Built(const QDialog* form)
{
    return !form->findChildren<QWidget*>().isEmpty();
}

// The hidden windows in the order they are built in idle time.
QList<QDialog*> IdleOrder()
{
    return {Form7, Form4, Form6, Form5, Form3, AboutBox};
}

// Notes whether any hidden window held controls when the main window was
// first painted.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool anyBuilt = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            for (QDialog* form : IdleOrder())
                anyBuilt = anyBuilt || Built(form);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class StartupTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program's entry does.
        InitialiseProgram(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        CreateForms();
        BuildFormsWhenIdle();
    }

    void hiddenWindowsWaitForTheMainWindowsFirstFrame()
    {
        for (QDialog* form : IdleOrder()) {
            QVERIFY(form);
            QVERIFY(!form->isVisible());
            QVERIFY2(!Built(form), qPrintable(form->metaObject()->className()));
        }
        FirstPaint watch;
        Form1->installEventFilter(&watch);
        Form1->show();
        QElapsedTimer clock;
        clock.start();
        while (!watch.painted && clock.elapsed() < 5000)
            QCoreApplication::processEvents();
        Form1->removeEventFilter(&watch);
        QVERIFY(watch.painted);
        QVERIFY(!watch.anyBuilt);
    }

    // The About box comes last in idle time: opened at once, it is built by
    // its showing, and only once.
    void windowOpenedBeforeItsIdleBuildOpensBuilt()
    {
        QVERIFY(!Built(AboutBox));
        int buttons = -1;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            QVERIFY(shown == AboutBox);
            buttons = int(AboutBox->findChildren<QWidget*>(QStringLiteral("OKButton")).size());
            shown->close();
        });
        windowtesting::Child<QAction>(Form1, "Oprogramie1")->trigger();
        QCOMPARE(buttons, 1);
    }

    // What the nested loop of the About box has built already came first;
    // the rest follows one window a pass.
    void idleTimeBuildsOneWindowAPassInOrder()
    {
        const QList<QDialog*> order = IdleOrder();
        qsizetype next = 0;
        while (next < order.size() && Built(order[next]))
            ++next;
        for (qsizetype i = next; i < order.size(); ++i)
            QVERIFY2(!Built(order[i]) || order[i] == AboutBox,
                     qPrintable(order[i]->metaObject()->className()));
        QElapsedTimer clock;
        for (int pass = 0; pass < 100 && next < order.size(); ++pass) {
            clock.start();
            QCoreApplication::processEvents();
            const qint64 elapsed = clock.elapsed();
            QStringList built;
            while (next < order.size() && Built(order[next])) {
                if (order[next] != AboutBox)
                    built.append(QString::fromLatin1(order[next]->metaObject()->className()));
                ++next;
            }
            QVERIFY2(built.size() <= 1,
                     qPrintable(QStringLiteral("pass %1 built %2").arg(pass).arg(built.join(u' '))));
            if (!built.isEmpty())
                qInfo("%s built in %lld ms", qPrintable(built.constFirst()), elapsed);
            for (qsizetype i = next; i < order.size(); ++i)
                QVERIFY(!Built(order[i]) || order[i] == AboutBox);
        }
        QCOMPARE(next, order.size());
        QCOMPARE(AboutBox->findChildren<QWidget*>(QStringLiteral("OKButton")).size(), 1);
    }

    void eachWindowOpensBuilt_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("control");
        QTest::newRow("band-code window") << "Kodliterowy1"
                                          << "ComboBox18";
        QTest::newRow("letter codes") << "Pomoc1"
                                      << "Button1";
        QTest::newRow("preferred series") << "Zamknij1"
                                          << "Button1";
        QTest::newRow("colour values") << "Warto1"
                                       << "Button1";
        QTest::newRow("help") << "Pomoc3"
                              << "Memo1";
        QTest::newRow("About box") << "Oprogramie1"
                                   << "OKButton";
    }

    void eachWindowOpensBuilt()
    {
        QFETCH(QString, action);
        QFETCH(QString, control);
        auto* entry = windowtesting::Child<QAction>(Form1, qPrintable(action));
        bool found = false;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            QVERIFY(shown);
            found = shown->findChild<QWidget*>(control) != nullptr;
            shown->close();
        });
        entry->trigger();
        QVERIFY(found);
    }

    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(StartupTests)
#include "startup_tests.moc"
