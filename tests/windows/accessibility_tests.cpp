// SPDX-License-Identifier: MIT
// What a screen reader is told of every window, through Qt's accessibility
// interfaces: a name for every control, the main title as one, result
// labels by what they show beside their captions, the result said as it is
// shown, the selected tab and its page, and the three charts as
// tables with their headings.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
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
            // An empty label shows nothing to be named by; a drop-down list's
            // field is read as part of the list.
            auto* label = qobject_cast<QLabel*>(accessible->object());
            const bool named =
                role == QAccessible::Client || role == QAccessible::LayeredPane ||
                role == QAccessible::MenuBar || role == QAccessible::PopupMenu ||
                role == QAccessible::Separator || role == QAccessible::Window ||
                (label && label->text().isEmpty()) ||
                (accessible->parent() && accessible->parent()->role() == QAccessible::ComboBox &&
                 role == QAccessible::EditableText);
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

    void resultLabelsAreNamedByWhatTheyShow_data()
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

    // Named by its text, placed where it is drawn, labelled by its caption
    // and the caption's label for it; empty, related to nothing.
    void resultLabelsAreNamedByWhatTheyShow()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        auto* result = Child<QLabel>(Form7, qPrintable(label));
        auto* captionLabel = Child<QLabel>(Form7, qPrintable(caption));
        QAccessibleInterface* accessible = Accessible(result);
        const auto related = [](QAccessibleInterface* from, QAccessible::Relation relation) {
            QList<QObject*> objects;
            for (const auto& [to, kind] : from->relations(relation))
                objects << to->object();
            return objects;
        };
        const QString before = result->text();
        platform::SetCaption(result, QString());
        QVERIFY(related(accessible, QAccessible::Label).isEmpty());
        QVERIFY(!related(Accessible(captionLabel), QAccessible::Labelled).contains(result));

        platform::SetCaption(result, QStringLiteral("2,7"));
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("2,7"));
        QCOMPARE(related(accessible, QAccessible::Label), QList<QObject*>{captionLabel});
        QVERIFY(related(Accessible(captionLabel), QAccessible::Labelled).contains(result));
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("2,7"));
        const QRect shown(result->mapToGlobal(QPoint(0, 0)), result->size());
        const QRect first = text->characterRect(0);
        const QRect last = text->characterRect(2);
        QVERIFY2(shown.contains(first) && shown.contains(last) && first.right() < last.left(),
                 qPrintable(QStringLiteral("%1 and %2 not in %3")
                                .arg(QVariant(first).toString(), QVariant(last).toString(),
                                     QVariant(shown).toString())));
        QCOMPARE(text->offsetAtPoint(last.center()), 2);
        platform::SetCaption(result, before);
    }

    // OK on a page has its result said at once: a notice of the window,
    // named by the result lines as they stand.
    void theResultIsSaidAsItIsShown()
    {
        auto* tabs = Child<QTabWidget>(Form7, "PageControl1");
        tabs->setCurrentIndex(1);
        const QList<int> bands{1, 0, 3, 1};
        for (int i = 0; i < bands.size(); ++i)
            Child<QComboBox>(Form7, qPrintable(QStringLiteral("ComboBox%1").arg(4 + i)))
                ->setCurrentIndex(bands[i]);
        Child<QPushButton>(Form7, "Button3")->click();
        QStringList notices;
        for (QAccessibleInterface* accessible : Tree(Accessible(Form7)))
            if (accessible->role() == QAccessible::Notification)
                notices << accessible->text(QAccessible::Name);
        const auto shown = [](std::initializer_list<const char*> names) {
            QStringList texts;
            for (const char* name : names)
                texts << Child<QLabel>(Form7, name)->text();
            return texts.join(u' ');
        };
        QVERIFY(!Child<QLabel>(Form7, "Label15")->text().isEmpty());
        QCOMPARE(notices, QStringList{shown({"Label12", "Label15", "Label16"}) + QStringLiteral(". ") +
                                      shown({"Label13", "Label14", "Label17"})});
        tabs->setCurrentIndex(0);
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
            // Its page, which the focus enters, is named by it.
            QAccessibleInterface* page = Accessible(tabs->currentWidget());
            QCOMPARE(page->role(), QAccessible::Grouping);
            QCOMPARE(page->text(QAccessible::Name), tabs->tabText(current));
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

    // What the series window has scrolled out of view is not showing, but
    // still visible: a scroll brings it back.
    void cellsOutOfViewAreNotShowing()
    {
        Form6->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        auto* area = Child<platform::FormScrollArea>(Form6, "ScrollArea");
        QAccessibleTableInterface* table = Accessible(Child<QWidget>(Form6, "ClientArea"))->tableInterface();
        const auto offscreen = [&](int row, int column) {
            return bool(table->cellAt(row, column)->state().offscreen);
        };
        const auto invisible = [&](int row, int column) {
            return bool(table->cellAt(row, column)->state().invisible);
        };
        for (bool scrolled : {false, true}) {
            for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
                bar->setValue(scrolled ? bar->maximum() : 0);
            QCOMPARE(offscreen(0, 0), scrolled);
            QCOMPARE(offscreen(16, 16), !scrolled);
            QVERIFY(!invisible(0, 0) && !invisible(16, 16));
        }
        Form6->hide();
    }

    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(AccessibilityTests)
#include "accessibility_tests.moc"
