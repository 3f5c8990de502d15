// SPDX-License-Identifier: MIT
// The toolkit's own texts are Polish under any locale: the menus Qt itself
// gives a band list's field, the help text and the series window's scroll
// bar, opened by a right click as the user opens them. The test runs under
// LC_ALL=C, where Qt by itself would speak English.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#include "WindowTesting.h"
#include "forms/Unit1.h"
#include "forms/Unit3.h"
#include "forms/Unit6.h"
#include "forms/Unit7.h"
#include "platform/controls/BandList.h"
#include "platform/controls/FormScrollArea.h"

using windowtesting::Child;

namespace {

// The entries of the context menu that a right click on the middle of
// `widget` opens, as shown, without access-key marks or shortcuts. The
// menu is closed again.
QStringList ContextMenuEntries(QWidget* widget)
{
    QStringList entries;
    bool opened = false;
    // Some menus run a loop of their own until closed: read them from a
    // timer, which that loop runs too. The timer dies with this call.
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
        menu->close();
    });
    QWidget* window = widget->window();
    const QPoint point = widget->mapTo(window, widget->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, point);
    if (!QTest::qWaitFor([&] { return opened; }, 2000))
        return {};  // no menu came up: nothing in it is Polish
    return entries;
}

}  // namespace

class ToolkitLanguageTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { windowtesting::StartProgram(); }

    void menusOfTheToolkitArePolish_data()
    {
        QTest::addColumn<QString>("window");  // the main menu's entry that opens it
        QTest::addColumn<QString>("polish");  // an entry the menu must have
        QTest::addColumn<QStringList>("english");
        const QStringList edit{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
        QTest::newRow("band list") << "Kodliterowy1"
                                   << "Wklej" << edit;
        QTest::newRow("help text") << "Pomoc3"
                                   << "Skopiuj" << edit;
        QTest::newRow("series scroll bar")
            << "Zamknij1"
            << "Przewiń tutaj"
            << QStringList{"Scroll here", "Top",         "Bottom",      "Page up",    "Page down",
                           "Scroll up",   "Scroll down", "Left edge",   "Right edge", "Page left",
                           "Page right",  "Scroll left", "Scroll right"};
    }

    void menusOfTheToolkitArePolish()
    {
        QFETCH(QString, window);
        QFETCH(QString, polish);
        QFETCH(QStringList, english);
        QStringList entries;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            QVERIFY(shown);
            if (shown == Form7)
                entries = ContextMenuEntries(Child<platform::BandList>(Form7, "ComboBox1")->lineEdit());
            else if (shown == Form3)
                entries = ContextMenuEntries(Child<QPlainTextEdit>(Form3, "Memo1")->viewport());
            else
                entries = ContextMenuEntries(
                    Child<platform::FormScrollArea>(Form6, "ScrollArea")->verticalScrollBar());
            shown->close();
        });
        Child<QAction>(Form1, qPrintable(window))->trigger();
        QVERIFY2(entries.contains(polish), qPrintable(entries.join(QStringLiteral(", "))));
        for (const QString& entry : entries)
            QVERIFY2(!english.contains(entry), qPrintable(entry));
    }
};

QTEST_MAIN(ToolkitLanguageTests)
#include "toolkit_language_tests.moc"
