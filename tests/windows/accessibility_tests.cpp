// SPDX-License-Identifier: MIT
// What a screen reader is told of every window, through Qt's accessibility
// interfaces: a name for every control, the main title as one, result
// labels by their captions, the selected tab, and the three charts as
// tables with their headings.
#include <QAccessible>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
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
#include "platform/controls/FormScrollArea.h"
#include "platform/controls/LabelCaption.h"

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return accessible;
}

template <class T>
T* Child(QWidget* window, const char* name)
{
    return windowtesting::Child<T>(window, name);
}

// Every interface below `root`, as a screen reader walks the tree.
QList<QAccessibleInterface*> Tree(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> all{root};
    for (int i = 0; i < all.size(); ++i)
        for (int c = 0; c < all[i]->childCount(); ++c)
            if (QAccessibleInterface* child = all[i]->child(c))
                all << child;
    return all;
}

QString Describe(QAccessibleInterface* accessible)
{
    QObject* object = accessible->object();
    return QStringLiteral("%1 (role %2)")
        .arg(object ? object->objectName() + u' ' + QString::fromLatin1(object->metaObject()->className())
                    : QStringLiteral("?"))
        .arg(int(accessible->role()));
}

struct Cell {
    int row, column;
    const char* text;
    const char* rowHeader;  // null where the chart has none
    const char* columnHeader;
};

}  // namespace

Q_DECLARE_METATYPE(QWidget*)
Q_DECLARE_METATYPE(Cell)

class AccessibilityTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { windowtesting::StartProgram(); }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QWidget*>("window");
        QTest::newRow("main window") << (QWidget*)Form1;
        QTest::newRow("About box") << (QWidget*)AboutBox;
        QTest::newRow("help") << (QWidget*)Form3;
        QTest::newRow("letter codes") << (QWidget*)Form4;
        QTest::newRow("colour values") << (QWidget*)Form5;
        QTest::newRow("series") << (QWidget*)Form6;
        QTest::newRow("band codes") << (QWidget*)Form7;
    }

    // A control that takes the focus or holds text, and every picture,
    // panel, scroll bar and label, says what it is.
    void everyControlIsNamed()
    {
        QFETCH(QWidget*, window);
        QStringList nameless;
        for (QAccessibleInterface* accessible : Tree(Accessible(window))) {
            const QAccessible::Role role = accessible->role();
            const bool named = role == QAccessible::Client || role == QAccessible::LayeredPane ||
                               role == QAccessible::MenuBar || role == QAccessible::PopupMenu ||
                               role == QAccessible::Separator || role == QAccessible::Window;
            if (!named && accessible->text(QAccessible::Name).trimmed().isEmpty())
                nameless << Describe(accessible);
        }
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u'\n')));
    }

    void namesFromTheDesign()
    {
        const auto name = [](QWidget* window, const char* widget) {
            return Accessible(Child<QWidget>(window, widget))->text(QAccessible::Name);
        };
        QCOMPARE(name(AboutBox, "ProgramIcon"), QStringLiteral("Telwik rezystorów"));
        QCOMPARE(Accessible(Child<QWidget>(AboutBox, "ProgramIcon"))->role(), QAccessible::Graphic);
        QCOMPARE(name(AboutBox, "Panel1"), QStringLiteral("O programie"));
        QCOMPARE(Accessible(Child<QWidget>(AboutBox, "Panel1"))->role(), QAccessible::Grouping);
        QCOMPARE(name(Form3, "Memo1"), QStringLiteral("Pomoc"));
        QCOMPARE(name(Form6, "ScrollArea"), QStringLiteral("Tabele ciągów"));
        for (QScrollBar* bar : Form3->findChildren<QScrollBar*>())
            QCOMPARE(Accessible(bar)->text(QAccessible::Name), QStringLiteral("Pomoc"));
    }

    // Three labels on screen, one title to a screen reader.
    void mainTitleIsReadAsOne()
    {
        QAccessibleInterface* client = Accessible(Child<QWidget>(Form1, "ClientArea"));
        QStringList labels;
        for (int i = 0; i < client->childCount(); ++i)
            if (client->child(i)->role() == QAccessible::StaticText)
                labels << client->child(i)->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{QStringLiteral("TEL WIK REZYSTORÓW")});
        QCOMPARE(Child<QLabel>(Form1, "Label1")->text(), QStringLiteral("TEL "));
    }

    void resultLabelsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::newRow("value of three") << "Label6"
                                        << "Label4";
        QTest::newRow("unit of three") << "Label7"
                                       << "Label4";
        QTest::newRow("tolerance of four") << "Label14"
                                           << "Label13";
        QTest::newRow("value of five") << "Label27"
                                       << "Label23";
        QTest::newRow("coefficient of six") << "Label42"
                                            << "Label41";
    }

    void resultLabelsAreNamedByTheirCaptions()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        auto* result = Child<QLabel>(Form7, qPrintable(label));
        auto* captionLabel = Child<QLabel>(Form7, qPrintable(caption));
        QAccessibleInterface* accessible = Accessible(result);
        QCOMPARE(accessible->text(QAccessible::Name), captionLabel->text());
        const auto labelledBy = accessible->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), captionLabel);
        const QString before = result->text();
        platform::SetCaption(result, QStringLiteral("2,7"));
        QVERIFY(accessible->textInterface());
        QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
                 QStringLiteral("2,7"));
        platform::SetCaption(result, before);
    }

    void theSelectedTabSaysSo()
    {
        auto* tabs = Child<QTabWidget>(Form7, "PageControl1");
        QAccessibleInterface* bar = Accessible(tabs->tabBar());
        QCOMPARE(bar->role(), QAccessible::PageTabList);
        QCOMPARE(bar->childCount(), 4);
        for (int current : {2, 0}) {
            tabs->setCurrentIndex(current);
            QStringList selected;
            for (int i = 0; i < bar->childCount(); ++i) {
                QCOMPARE(bar->child(i)->role(), QAccessible::PageTab);
                if (bar->child(i)->state().selected)
                    selected << bar->child(i)->text(QAccessible::Name);
            }
            QCOMPARE(selected, QStringList{tabs->tabText(current)});
            QCOMPARE(bar->text(QAccessible::Name), tabs->tabText(current));
        }
        // Pressing a tab shows its page.
        bar->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tabs->currentIndex(), 3);
        tabs->setCurrentIndex(0);
    }

    void chartsAreTables_data()
    {
        QTest::addColumn<QWidget*>("chart");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<Cell>>("cells");
        QTest::newRow("colour values") << (QWidget*)Form5 << 13 << 4
                                       << QList<Cell>{{4, 0, "2", "Czerwony", "Cyfry znaczące"},
                                                      {0, 1, "*0,01", "Srebrny", "Mnożnik"},
                                                      {5, 2, "+/-15%", "Pomarańczowy", "Tolerancja"},
                                                      {12, 3, "-", "Brak", "Wspólczynnik temperaturowy"},
                                                      {5, 3, nullptr, nullptr, nullptr}};
        QTest::newRow("letter codes") << (QWidget*)Form4 << 13 << 6
                                      << QList<Cell>{{0, 0, "0,22ohma", nullptr, "Wartosc rezystancji"},
                                                     {0, 2, "-", nullptr, "Wedlug Mil"},
                                                     {1, 2, "3R9", nullptr, "Wedlug Mil"},
                                                     {12, 3, "E=+/-0,0005%", nullptr, "Tolerancja"},
                                                     {6, 5, "T18", nullptr, "Kod"},
                                                     {7, 5, nullptr, nullptr, nullptr}};
        QTest::newRow("series")
            << (QWidget*)Form6 << 25 << 17
            << QList<Cell>{{0, 0, "1,0", nullptr, "E6"},       {5, 0, "6,8", nullptr, "E6"},
                           {6, 0, nullptr, nullptr, nullptr},  {1, 3, "105", nullptr, "E48"},
                           {0, 4, "332", nullptr, "E48"},      {22, 4, "953", nullptr, "E48"},
                           {23, 4, nullptr, nullptr, nullptr}, {16, 16, "988", nullptr, "E192"},
                           {10, 16, "920", nullptr, "E192"},   {17, 16, nullptr, nullptr, nullptr}};
    }

    void chartsAreTables()
    {
        QFETCH(QWidget*, chart);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QList<Cell>, cells);
        QAccessibleInterface* accessible = Accessible(Child<QWidget>(chart, "ClientArea"));
        QCOMPARE(accessible->role(), QAccessible::Table);
        QAccessibleTableInterface* table = accessible->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(table->columnCount(), columns);
        for (const Cell& expected : cells) {
            QAccessibleInterface* cell = table->cellAt(expected.row, expected.column);
            if (!expected.text) {
                QVERIFY2(!cell, qPrintable(QStringLiteral("(%1,%2)").arg(expected.row).arg(expected.column)));
                continue;
            }
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), QString::fromUtf8(expected.text));
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), expected.row);
            QCOMPARE(place->columnIndex(), expected.column);
            QCOMPARE(place->table()->object(), accessible->object());
            const auto heads = place->columnHeaderCells();
            QCOMPARE(heads.size(), 1);
            QCOMPARE(heads.first()->role(), QAccessible::ColumnHeader);
            QCOMPARE(heads.first()->text(QAccessible::Name), QString::fromUtf8(expected.columnHeader));
            QCOMPARE(table->columnDescription(expected.column), QString::fromUtf8(expected.columnHeader));
            const auto rowHeads = place->rowHeaderCells();
            QCOMPARE(rowHeads.size(), expected.rowHeader ? 1 : 0);
            if (expected.rowHeader) {
                QCOMPARE(rowHeads.first()->role(), QAccessible::RowHeader);
                QCOMPARE(rowHeads.first()->text(QAccessible::Name), QString::fromUtf8(expected.rowHeader));
            }
        }
    }

    // A series heading spans the columns of its series, as its rules do.
    void seriesHeadingsSpanTheirColumns()
    {
        QAccessibleTableInterface* table = Accessible(Child<QWidget>(Form6, "ClientArea"))->tableInterface();
        QStringList spans;
        for (int column = 0; column < table->columnCount(); ++column) {
            QAccessibleInterface* head =
                table->cellAt(0, column)->tableCellInterface()->columnHeaderCells().first();
            if (head->tableCellInterface()->columnIndex() == column)
                spans << QStringLiteral("%1:%2")
                             .arg(head->text(QAccessible::Name))
                             .arg(head->tableCellInterface()->columnExtent());
        }
        QCOMPARE(spans.join(u' '), QStringLiteral("E6:1 E12:1 E24:1 E48:2 E96:4 E192:8"));
    }

    // What the series window has scrolled out of view is not showing.
    void cellsOutOfViewAreNotShowing()
    {
        Form6->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        auto* area = Child<platform::FormScrollArea>(Form6, "ScrollArea");
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
        QAccessibleTableInterface* table = Accessible(Child<QWidget>(Form6, "ClientArea"))->tableInterface();
        QVERIFY(!table->cellAt(0, 0)->state().invisible);
        QVERIFY(table->cellAt(16, 16)->state().invisible);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        QVERIFY(table->cellAt(0, 0)->state().invisible);
        QVERIFY(!table->cellAt(16, 16)->state().invisible);
        Form6->hide();
    }

    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(AccessibilityTests)
#include "accessibility_tests.moc"
