// SPDX-License-Identifier: MIT
// Start-up: every window is created at once, in its order, but a hidden
// window builds its controls only when it is first shown. How quickly it
// opens is measured by make bench, where nothing else competes for the CPU.
#include <QAction>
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

class StartupTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitialiseProgram(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        CreateForms();  // as the program's entry does: nothing is built beyond that
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void hiddenWindowsHoldNothingYet()
    {
        for (QDialog* form : std::initializer_list<QDialog*>{AboutBox, Form3, Form4, Form5, Form6, Form7}) {
            QVERIFY(form);
            QVERIFY(!form->isVisible());
            QVERIFY2(form->findChildren<QWidget*>().isEmpty(), qPrintable(form->metaObject()->className()));
        }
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
