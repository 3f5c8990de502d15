// SPDX-License-Identifier: MIT
// The help window: the help text line for line, the text box that shows it
// unwrapped and lets the user edit it, the keys, and what persists between
// showings.
#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <QtTest>

#include "ReferenceTesting.h"
#include "WindowTesting.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit3.h"

namespace {

// The box is looked up through Form3 on each call, so no test keeps a pointer across the restart
// in text_data().
QPlainTextEdit* Memo()
{
    return windowtesting::Child<QPlainTextEdit>(Form3, "Memo1");
}

// The event goes to the QWindow rather than to the widget, the way a close request from the window
// system arrives. windowHandle() is null until the native window exists, so call this while the
// window is shown. sendEvent() delivers at once and leaves ownership here, hence the event on the
// stack.
void CloseByTheCloseBox()
{
    QCloseEvent event;
    QCoreApplication::sendEvent(Form3->windowHandle(), &event);
}

}  // namespace

class Form3Tests : public QObject {
    Q_OBJECT

    // Shows the window from its menu entry; `whileShown` must close it.
    void showWith(const std::function<void()>& whileShown)
    {
        // A failing QVERIFY returns from this helper alone: the test is marked as failed, but its
        // caller goes on with its next statement.
        QVERIFY(referencetesting::ShowFromMenu(Form3, "Pomoc3", whileShown));
        QVERIFY(!Form3->isVisible());
    }

private slots:
    void initTestCase() { windowtesting::StartProgram(); }

    void window()
    {
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Pomoc"));
        QCOMPARE(Form3->size(), QSize(570, 391));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(Form3->minimumSize(), Form3->maximumSize());
        const Qt::WindowFlags flags = Form3->windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(Memo()->geometry(), QRect(8, 8, 553, 377));
        // QFontInfo tells the size of the font really in use, where QFont would repeat the one
        // asked for.
        QCOMPARE(QFontInfo(Memo()->font()).pixelSize(), 13);
        QVERIFY(Memo()->font().bold());
        QVERIFY(!Memo()->isReadOnly());
        QCOMPARE(Memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    // Qt Test calls this once before the rows of text(), so the restart happens once and not per
    // row.
    void text_data()
    {
        // The text as designed, whatever the tests before have typed into it.
        QVERIFY(windowtesting::RestartProgram());
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 1 << "W menu PLIK są dostępne opcje:";
        QTest::newRow("series") << 4 << "-TABELE CIĄGÓW- szeregi E3-E192-przyjęte pewne wartości nominalne;";
        QTest::newRow("quotation marks") << 9 << "-O PROGRAMIE- formularz \"o programie\".";
        QTest::newRow("no space") << 16
                                  << "Pierwszy pasek powinien byc umieszczony jak najbliżej brzegu,czyli na "
                                     "metalowym kapturku,";
        QTest::newRow("broken word")
            << 26
            << "znacząca;czwarty pasek-mnożnik;piąty pasek-tolerancja;ewentualny szósty pasek-wspólczynnik "
               "tempera-";
        QTest::newRow("its end") << 27 << "turowy.";
        QTest::newRow("example") << 30 << "czerwony-fioletowy-czerwony-zloty oznacza 2,7koma.";
        // A null QString compares equal to the empty piece that split() yields for a blank line.
        for (int empty : {6, 10, 12, 14, 18, 23, 28, 31})
            QTest::newRow(qPrintable(QStringLiteral("empty %1").arg(empty))) << empty << QString();
    }

    void text()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QString whole = Memo()->toPlainText();
        // 31 lines, each ended by a line break, so the text ends in two.
        QCOMPARE(whole.count(u'\n'), 31);
        QVERIFY(whole.endsWith(QLatin1String("koma.\n\n")));
        const QStringList lines = whole.split(u'\n');
        QCOMPARE(lines.at(line - 1), text);
    }

    void linesAreNotWrapped()
    {
        showWith([] {
            QVERIFY(Memo()->verticalScrollBar()->isVisible());
            QVERIFY(Memo()->horizontalScrollBar()->isVisible());
            // Line 22 is longer than the box: it runs on to the right.
            QVERIFY(Memo()->horizontalScrollBar()->maximum() > 0);
            // A block is one paragraph; if wrapped, it would be laid out as two or more lines. The
            // message quotes the paragraph that failed.
            for (QTextBlock block = Memo()->document()->begin(); block.isValid(); block = block.next())
                QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
            CloseByTheCloseBox();
        });
    }

    void opensWhereDesignedWithoutIcon()
    {
        showWith([] {
            // The comparison is retried while events are processed, as the window system may place
            // the frame after the window is shown.
            QTRY_COMPARE(Form3->frameGeometry().topLeft(), QPoint(310, 244));
            const QString fault = windowtesting::IconFault(Form3);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            CloseByTheCloseBox();
        });
    }

    void enterBreaksTheLineEscapeDoesNotClose()
    {
        showWith([] {
            QCOMPARE(QApplication::focusWidget(), Memo());
            const QString before = Memo()->toPlainText();
            // A key the box ignores passes on to its parent, and a QDialog by default closes on
            // Escape. Neither the window nor the text may change.
            QTest::keyClick(Memo(), Qt::Key_Escape);
            QVERIFY(Form3->isVisible());
            QCOMPARE(Memo()->toPlainText(), before);
            QTest::keyClick(Memo(), Qt::Key_Return);
            QVERIFY(Form3->isVisible());
            // The count is compared with the one before, not with 31, since edits stay in the box
            // from one showing to the next.
            QCOMPARE(Memo()->toPlainText().count(u'\n'), before.count(u'\n') + 1);
            CloseByTheCloseBox();
        });
    }

    // With nothing on the clipboard every way of pasting leaves the text and
    // its selection as they were: a clipboard emptied by the program, and one
    // of contents in no format, as the X11 clipboard reads when nobody owns
    // it (right after logging in).
    void pasteOfNothingChangesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("formatless");
        QTest::addColumn<bool>("selected");
        struct Way {
            const char* name;
            bool overSelection;  // a middle click places the caret where it lands
        };
        for (const Way way : {Way{"Ctrl+V", true}, Way{"Shift+Insert", true}, Way{"middle click", false}}) {
            for (const bool formatless : {false, true}) {
                for (const bool selected : {false, true}) {
                    if (selected && !way.overSelection)
                        continue;
                    QTest::addRow("%s, %s, %s", way.name, formatless ? "contents in no format" : "emptied",
                                  selected ? "over a selection" : "at the caret")
                        << QString::fromLatin1(way.name) << formatless << selected;
                }
            }
        }
    }

    void pasteOfNothingChangesNothing()
    {
        QFETCH(QString, way);
        QFETCH(bool, formatless);
        QFETCH(bool, selected);
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QClipboard::Mode mode = way == u"middle click" ? QClipboard::Selection : QClipboard::Clipboard;
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            QSKIP("no selection to paste from on this platform");
        showWith([&] {
            QTextCursor cursor(Memo()->document()->findBlockByNumber(2));
            cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
            if (selected)
                cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 6);
            Memo()->setTextCursor(cursor);
            const QString before = Memo()->toPlainText();
            if (formatless)
                clipboard->setMimeData(new QMimeData, mode);
            else
                clipboard->clear(mode);
            if (way == u"Ctrl+V") {
                QTest::keyClick(Memo(), Qt::Key_V, Qt::ControlModifier);
            } else if (way == u"Shift+Insert") {
                QTest::keyClick(Memo(), Qt::Key_Insert, Qt::ShiftModifier);
            } else {
                // On the caret's place, where a middle click pastes.
                QTest::mouseClick(Memo()->viewport(), Qt::MiddleButton, {},
                                  Memo()->cursorRect(cursor).center());
            }
            QCOMPARE(Memo()->toPlainText(), before);
            QCOMPARE(Memo()->textCursor().hasSelection(), selected);
            CloseByTheCloseBox();
        });
    }

    // The text box takes no tabs, and the window has no other control to
    // give the focus to: Tab and Shift+Tab change nothing.
    void tabLeavesTheTextAsItIs()
    {
        showWith([] {
            const QString before = Memo()->toPlainText();
            QTest::keyClick(Memo(), Qt::Key_Tab);
            QTest::keyClick(Memo(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(Memo()->toPlainText(), before);
            QCOMPARE(QApplication::focusWidget(), Memo());
            CloseByTheCloseBox();
        });
    }

    void textCaretAndScrollingPersist()
    {
        QString text;
        int caret = -1;
        QPoint scroll;
        showWith([&] {
            QTextCursor cursor(Memo()->document()->findBlockByNumber(21));
            cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 12);
            Memo()->setTextCursor(cursor);
            QTest::keyClicks(Memo(), QStringLiteral("zmiana"));
            Memo()->horizontalScrollBar()->setValue(40);
            Memo()->verticalScrollBar()->setValue(3);
            text = Memo()->toPlainText();
            caret = Memo()->textCursor().position();
            scroll = {Memo()->horizontalScrollBar()->value(), Memo()->verticalScrollBar()->value()};
            CloseByTheCloseBox();
        });
        QVERIFY(text.contains(QLatin1String("zmiana")));
        QVERIFY(scroll.x() > 0 && scroll.y() > 0);
        showWith([&] {
            // A scroll or a caret moved by the showing would have come by now.
            QVERIFY(windowtesting::HandleEventsUpToNow());
            QCOMPARE(Memo()->toPlainText(), text);
            QCOMPARE(Memo()->textCursor().position(), caret);
            QCOMPARE(Memo()->horizontalScrollBar()->value(), scroll.x());
            QCOMPARE(Memo()->verticalScrollBar()->value(), scroll.y());
            CloseByTheCloseBox();
        });
    }

    void cleanupTestCase() { DestroyForms(); }
};

QTEST_MAIN(Form3Tests)
#include "form3_tests.moc"
