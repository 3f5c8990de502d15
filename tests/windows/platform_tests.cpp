// SPDX-License-Identifier: MIT
// The platform layer on its own: window setup, the automatic access-key
// rule, the decimal separator, the band list, the scroll area, label
// captions and the fonts read ahead.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "WindowTesting.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/controls/AccessKeys.h"
#include "platform/controls/BandList.h"
#include "platform/controls/FormScrollArea.h"
#include "platform/controls/LabelCaption.h"
#include "platform/locale/DecimalSeparator.h"
#include "platform/startup/FontsAhead.h"
#include "platform/windows/FormSetup.h"
#include "platform/windows/ModalForm.h"

class PlatformTests : public QObject {
    Q_OBJECT

private slots:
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

    // Read ahead on a thread of its own, unless the environment will change
    // while the application object is made.
    void fontsAreReadAheadUnlessTheStartupIdIsSet()
    {
        {
            platform::FontsAhead fonts;
            QVERIFY(fonts.readsAhead());
            fonts.ready();
            QVERIFY(!fonts.readsAhead());
        }
        qputenv("DESKTOP_STARTUP_ID", "telwik-test_TIME0");
        const platform::FontsAhead fonts;
        qunsetenv("DESKTOP_STARTUP_ID");
        QVERIFY(!fonts.readsAhead());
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

    void openBandListFitsItsLongestEntry_data()
    {
        // Up to maxVisibleItems entries the list shows without a scroll bar
        // and needs no room for one. The open list is built on its first
        // need, the opening or a screen reader reading the list, and is the
        // same either way.
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("readFirst");
        QTest::newRow("three") << 3 << false;
        QTest::newRow("as many as it shows") << 8 << false;
        QTest::newRow("one more") << 9 << false;
        QTest::newRow("one more, read by a screen reader first") << 9 << true;
    }

    void openBandListFitsItsLongestEntry()
    {
        QFETCH(int, entries);
        QFETCH(bool, readFirst);
        QWidget form;
        form.setWindowTitle(QStringLiteral("Telwik"));
        auto* list = new platform::BandList(&form);
        QCOMPARE(list->maxVisibleItems(), 8);
        list->addItem(QStringLiteral("pomarańczowy"));
        for (int i = 1; i < entries; ++i)
            list->addItem(QStringLiteral("ab"));
        list->setGeometry(0, 0, 40, 21);
        platform::NameUnnamedControls(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(list->findChildren<QAbstractItemView*>().isEmpty());
        if (readFirst) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
            QAccessibleInterface* openList = nullptr;
            for (int i = 0; i < read->childCount() && !openList; ++i)
                if (read->child(i)->role() == QAccessible::List)
                    openList = read->child(i);
            QVERIFY(openList);
            QCOMPARE(openList->text(QAccessible::Name), form.windowTitle());
        }
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->accessibleName(), form.windowTitle());
        QCOMPARE(view->sizeHintForRow(0), 13);
        QCOMPARE(view->viewport()->height(), 13 * qMin(entries, list->maxVisibleItems()));
        const int longest = view->sizeHintForIndex(view->model()->index(0, 0)).width();
        const bool scrolls = entries > list->maxVisibleItems();
        QCOMPARE(view->verticalScrollBar()->isVisible(), scrolls);
        if (scrolls)
            QCOMPARE(view->verticalScrollBar()->accessibleName(), form.windowTitle());
        QVERIFY(view->viewport()->width() >= longest);
        // No room left over where a scroll bar would have gone.
        const int spare = view->viewport()->width() - longest;
        QVERIFY2(spare < view->verticalScrollBar()->sizeHint().width(), qPrintable(QString::number(spare)));
        list->hidePopup();
    }

    void bandListSizeHintFollowsItsFont()
    {
        // Qt drops its kept hint on a font change only where the open list
        // exists; a band list builds it later.
        platform::BandList list;
        list.addItem(QStringLiteral("pomarańczowy"));
        const QSize before = list.sizeHint();
        QFont larger = list.font();
        larger.setPixelSize(3 * QFontInfo(larger).pixelSize());
        list.setFont(larger);
        QVERIFY(list.sizeHint().height() > before.height());
        QVERIFY(list.sizeHint().width() > before.width());
    }

    void scrollIntoViewBringsAllOfAChildJustIntoView_data()
    {
        // A child in content of 300 x 300 seen through 100 x 100, from the
        // top left; where the view must go, (-1, -1) for not at all.
        QTest::addColumn<QRect>("child");
        QTest::addColumn<QPoint>("scrolled");
        QTest::newRow("inside") << QRect(10, 10, 50, 50) << QPoint(0, 0);
        QTest::newRow("touching the lower edge") << QRect(10, 50, 20, 50) << QPoint(0, 0);
        QTest::newRow("one row past the lower edge") << QRect(10, 50, 20, 51) << QPoint(0, 1);
        QTest::newRow("one column past the right edge") << QRect(50, 10, 51, 20) << QPoint(1, 0);
        QTest::newRow("far beyond both") << QRect(200, 250, 30, 40) << QPoint(130, 190);
    }

    void scrollIntoViewBringsAllOfAChildJustIntoView()
    {
        QFETCH(QRect, child);
        QFETCH(QPoint, scrolled);
        platform::FormScrollArea area;
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* content = new QWidget;
        content->setMinimumSize(300, 300);
        auto* target = new QWidget(content);
        target->setGeometry(child);
        area.setWidget(content);
        area.resize(100, 100);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(area.viewport()->size(), QSize(100, 100));
        area.scrollIntoView(target);
        QCOMPARE(QPoint(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()), scrolled);
        const QRect shown(target->mapTo(area.viewport(), QPoint(0, 0)), target->size());
        QVERIFY(area.viewport()->rect().contains(shown));
    }

    // The first showing's last measure, once the window has its final size,
    // finds the view in place and leaves it there: the view does not go back
    // to the top left and return, to be painted again for nothing.
    void lastFirstScrollLeavesTheViewInPlace()
    {
        QWidget window;
        auto* area = new platform::FormScrollArea(&window);
        auto* content = new QWidget;
        content->setMinimumSize(300, 300);
        auto* button = new QPushButton(content);
        button->setGeometry(200, 250, 30, 40);
        area->setWidget(content);
        area->setGeometry(0, 0, 100, 100);
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(area->verticalScrollBar()->value() > 0);
        const QPoint scrolled(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        int moves = 0;
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, [&moves] { ++moves; });
        area->windowSettled();
        QVERIFY(windowtesting::HandleEventsUpToNow());
        QCOMPARE(moves, 0);
        QCOMPARE(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()), scrolled);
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
