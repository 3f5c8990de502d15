// SPDX-License-Identifier: MIT
// Whatever a person does, in whatever order (RandomPerson): after every
// event each window keeps its size, its controls and its fixed texts, every
// band list has selected the entry it shows or nothing, and after every OK
// on the band-code window its page shows the reading of its selections, or
// nothing when a band has none.
//
// Every run prints its seed; TELWIK_RANDOM_SEED=<seed> replays it.
// TELWIK_RANDOM_EVENTS sets how many events are sent (2000 unless given) and
// TELWIK_RANDOM_TRACE=1 prints every event as it is sent.
#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <vector>

#include "BandCodePages.h"
#include "RandomPerson.h"
#include "WindowTesting.h"
#include "colourcode/reading.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit7.h"
#include "platform/controls/BandList.h"
#include "platform/locale/DecimalSeparator.h"

using windowtesting::LogText;
using windowtesting::Name;

namespace {

using windowtesting::BandCodePage;
using windowtesting::BandCodePages;
using windowtesting::ShowsEntryOrNothing;

// What the windows must keep, checked after every event of `person`.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(windowtesting::RandomPerson& person) : person_(person)
    {
        for (const BandCodePage& labels : BandCodePages) {
            connect(windowtesting::Child<QPushButton>(Form7, labels.ok), &QAbstractButton::clicked, this,
                    [this, &labels] { checkReading(labels); });
        }
        record();
        person.setCheck([this] { check(); });
    }

    int oksWithEveryBand() const { return oksWithEveryBand_; }
    int oksWithBandMissing() const { return oksWithBandMissing_; }

private:
    // What a window has that no event may take away.
    struct Control {
        QPointer<QWidget> widget;
        QWidget* parent;
        bool fixedGeometry;  // buttons and lists; labels follow their texts
        QRect geometry;      // as first shown: a window lays out its controls then
    };

    // What every window holds before the first event.
    void record()
    {
        for (QWidget* window : person_.windows()) {
            if (window->minimumSize() == window->maximumSize())
                fixedSizes_[window] = window->size();
            names_[window] = namesIn(window);
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_")) {
                    const bool fixed =
                        qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget);
                    controls_.push_back({widget, widget->parentWidget(), fixed, {}});
                }
            }
            for (QLabel* label : window->findChildren<QLabel*>())
                texts_[label] = label->text();
            for (platform::BandList* list : window->findChildren<platform::BandList*>())
                bandLists_ << list;
        }
    }

    static QMap<QString, int> namesIn(QWidget* window)
    {
        QMap<QString, int> names;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
                ++names[widget->objectName()];
        }
        return names;
    }

    void check()
    {
        for (auto it = fixedSizes_.cbegin(); it != fixedSizes_.cend(); ++it) {
            if (it.key()->size() != it.value())
                return person_.fail(QStringLiteral("%1 is %2x%3, not %4x%5")
                                        .arg(Name(it.key()))
                                        .arg(it.key()->width())
                                        .arg(it.key()->height())
                                        .arg(it.value().width())
                                        .arg(it.value().height()));
        }
        for (QWidget* window : person_.windows()) {
            if (namesIn(window) != names_[window])
                return person_.fail(QStringLiteral("%1 lost or gained a control").arg(Name(window)));
        }
        for (Control& control : controls_) {
            if (!control.widget)
                return person_.fail(QStringLiteral("a control was destroyed"));
            if (control.widget->parentWidget() != control.parent)
                return person_.fail(QStringLiteral("%1 left its place").arg(Name(control.widget)));
            if (!control.fixedGeometry || !control.widget->window()->isVisible())
                continue;
            if (control.geometry.isNull())
                control.geometry = control.widget->geometry();
            else if (control.widget->geometry() != control.geometry)
                return person_.fail(QStringLiteral("%1 moved or changed its size").arg(Name(control.widget)));
        }
        for (auto it = texts_.cbegin(); it != texts_.cend(); ++it) {
            if (it.key()->text() != it.value())
                return person_.fail(QStringLiteral("%1 shows %2 instead of %3")
                                        .arg(Name(it.key()), LogText(it.key()->text()), LogText(it.value())));
        }
        for (const platform::BandList* list : bandLists_) {
            if (!ShowsEntryOrNothing(list))
                return person_.fail(QStringLiteral("%1 shows %2 but has entry %3 selected")
                                        .arg(Name(list), LogText(list->currentText()))
                                        .arg(list->currentIndex()));
        }
    }

    // Runs after the page's own handler: the page shows what the model reads
    // from the positions its lists have selected, or nothing.
    void checkReading(const BandCodePage& labels)
    {
        QWidget* page = windowtesting::Child<QPushButton>(Form7, labels.ok)->parentWidget();
        std::vector<int> positions;
        for (const QString& band : labels.lists)
            positions.push_back(
                windowtesting::Child<platform::BandList>(Form7, qPrintable(band))->currentIndex());
        const bool everyBand = std::find(positions.begin(), positions.end(), -1) == positions.end();
        ++(everyBand ? oksWithEveryBand_ : oksWithBandMissing_);
        const std::string& separator = platform::DecimalSeparator();
        const auto reading = colourcode::ComputeReading(int(positions.size()), positions, separator);
        QStringList shownPositions;
        for (int position : positions)
            shownPositions << QString::number(position);
        person_.remember(
            QStringLiteral("   (OK on %1 with positions %2, separator %3)")
                .arg(Name(page), shownPositions.join(u' '), LogText(QString::fromStdString(separator))));
        if (everyBand != reading.has_value())
            person_.fail(QStringLiteral("%1 has no reading for positions %2")
                             .arg(Name(page), shownPositions.join(u' ')));
        const std::pair<const char*, std::string> expected[] = {
            {labels.value, reading ? reading->value : std::string()},
            {labels.unit, reading ? reading->unit : std::string()},
            {labels.tolerance, reading ? reading->tolerance : std::string()},
            {labels.tempCo, reading ? reading->tempCo : std::string()},
        };
        for (const auto& [name, text] : expected) {
            if (!name)
                continue;
            auto* label = windowtesting::Child<QLabel>(Form7, name);
            texts_[label] = QString::fromStdString(text);
            if (label->text() != texts_[label])
                person_.fail(QStringLiteral("%1 shows %2 after OK, not %3")
                                 .arg(Name(label), LogText(label->text()), LogText(texts_[label])));
        }
    }

    windowtesting::RandomPerson& person_;
    QHash<QWidget*, QSize> fixedSizes_;
    QHash<QWidget*, QMap<QString, int>> names_;
    std::vector<Control> controls_;
    QHash<QLabel*, QString> texts_;
    QList<platform::BandList*> bandLists_;
    int oksWithEveryBand_ = 0;
    int oksWithBandMissing_ = 0;
};

// Every warning fails the run, but for what the offscreen platform cannot do
// (raise a window, grab the keyboard) and what Qt says of a font without the
// tables for a script typed: neither is the program's.
QtMessageHandler TestLogHandler = nullptr;

void PassOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString text = message.trimmed();
    if (type == QtWarningMsg && (text.startsWith(u"This plugin does not support ") ||
                                 text.startsWith(u"OpenType support missing for ")))
        return;
    TestLogHandler(type, context, message);
}

quint32 Seed()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("TELWIK_RANDOM_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::system()->generate();
}

int EventCount()
{
    bool given = false;
    const int events = qEnvironmentVariableIntValue("TELWIK_RANDOM_EVENTS", &given);
    return given && events > 0 ? events : 2000;
}

}  // namespace

class RandomInputTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        windowtesting::StartProgram();
        TestLogHandler = qInstallMessageHandler(PassOnWarning);
        // The run goes on after the main window has closed, as if the
        // program had been started again.
        QApplication::setQuitOnLastWindowClosed(false);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void whateverAPersonDoes()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const quint32 seed = Seed();
        const int events = EventCount();
        qInfo("Seed %u, %d events: TELWIK_RANDOM_SEED=%u replays this run", seed, events, seed);
        QElapsedTimer clock;
        clock.start();
        windowtesting::RandomPerson input(seed, events, Form1);
        WindowWatch watch(input);
        input.run();
        qInfo("%s; OK with every band set %d times, with a band unset %d times; %lld ms",
              qPrintable(input.summary()), watch.oksWithEveryBand(), watch.oksWithBandMissing(),
              clock.elapsed());
        // QTest shortens long messages; the events go to the error output whole.
        if (!input.failure().isEmpty())
            fprintf(stderr, "Seed %u, %s\n", seed, qPrintable(input.failure()));
        else if (QTest::currentTestFailed())
            fprintf(stderr, "Seed %u, after event #%d:\n%s\n", seed, input.sent(),
                    qPrintable(input.lastEvents()));
        QVERIFY2(input.failure().isEmpty(), qPrintable(input.failure().section(u'\n', 0, 0)));
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(input.sent() >= events);
        QVERIFY2(watch.oksWithEveryBand() + watch.oksWithBandMissing() > 0, "OK was never pressed");
        QVERIFY2(input.notShown().isEmpty(),
                 qPrintable(QStringLiteral("never shown: ") + input.notShown().join(u' ')));
    }

    void cleanupTestCase()
    {
        DestroyForms();
        qInstallMessageHandler(TestLogHandler);
    }
};

QTEST_MAIN(RandomInputTests)
#include "random_input_tests.moc"
