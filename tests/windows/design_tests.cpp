// SPDX-License-Identifier: MIT
// Every design file as written: each event binding names exactly one
// handler, and that handler is a slot of the design's window class. uic
// keeps the last of several slots and connects by name at run time, so a
// slip in a design shows only as a button that does the wrong thing.
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "forms/Unit6.h"
#include "forms/Unit7.h"

namespace {

// The window class of each design, by the name the design gives it.
const std::map<QString, const QMetaObject*>& WindowClasses()
{
    static const std::map<QString, const QMetaObject*> classes{
        {"TForm1", &TForm1::staticMetaObject}, {"TAboutBox", &TAboutBox::staticMetaObject},
        {"TForm3", &TForm3::staticMetaObject}, {"TForm4", &TForm4::staticMetaObject},
        {"TForm5", &TForm5::staticMetaObject}, {"TForm6", &TForm6::staticMetaObject},
        {"TForm7", &TForm7::staticMetaObject},
    };
    return classes;
}

struct Binding {
    QString sender;
    QString receiver;
    QStringList handlers;
};

struct Design {
    QString windowClass;
    QList<Binding> bindings;
};

// Reads the window class and the <connection> elements of a design file;
// an XML error comes back as the design's only problem.
Design ReadDesign(const QString& path, QString* error)
{
    Design design;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return design;
    }
    QXmlStreamReader xml(&file);
    Binding* binding = nullptr;
    int depth = 0;  // of the current element; the window class is <ui><class>
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("connection"))
                binding = nullptr;
            --depth;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        ++depth;
        const auto name = xml.name();
        if (depth == 2 && name == QLatin1String("class")) {
            design.windowClass = xml.readElementText();
            --depth;
        } else if (name == QLatin1String("connection")) {
            design.bindings.append(Binding{});
            binding = &design.bindings.back();
        } else if (binding && name == QLatin1String("sender")) {
            binding->sender = xml.readElementText();
            --depth;
        } else if (binding && name == QLatin1String("receiver")) {
            binding->receiver = xml.readElementText();
            --depth;
        } else if (binding && name == QLatin1String("slot")) {
            binding->handlers.append(xml.readElementText());
            --depth;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return design;
}

}  // namespace

class DesignTests : public QObject {
    Q_OBJECT

private slots:
    void bindingsNameOneHandlerOfTheirWindow_data()
    {
        QTest::addColumn<QString>("path");
        const QDir forms(QStringLiteral(TELWIK_FORMS_DIR));
        const QStringList designs = forms.entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name);
        QVERIFY2(!designs.isEmpty(), qPrintable(forms.path() + QStringLiteral(" holds no design")));
        for (const QString& design : designs)
            QTest::newRow(qPrintable(design)) << forms.filePath(design);
    }

    void bindingsNameOneHandlerOfTheirWindow()
    {
        QFETCH(QString, path);
        QString error;
        const Design design = ReadDesign(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto windowClass = WindowClasses().find(design.windowClass);
        QVERIFY2(windowClass != WindowClasses().end(),
                 qPrintable(QStringLiteral("no window class ") + design.windowClass));
        const QMetaObject* meta = windowClass->second;

        QStringList faults;
        for (const Binding& binding : design.bindings) {
            const QString what =
                binding.sender + QStringLiteral(" -> ") + binding.handlers.join(QLatin1Char(' '));
            if (binding.handlers.size() != 1)
                faults << what + QStringLiteral(": not exactly one slot");
            else if (binding.receiver != design.windowClass)
                faults << what + QStringLiteral(": received by ") + binding.receiver;
            else if (meta->indexOfSlot(QMetaObject::normalizedSignature(qPrintable(binding.handlers[0]))) < 0)
                faults << what + QStringLiteral(": not a slot of ") + design.windowClass;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every window has its design file, so the rows above cover them all.
    void everyWindowHasADesign()
    {
        const QDir forms(QStringLiteral(TELWIK_FORMS_DIR));
        QStringList found;
        for (const QString& design : forms.entryList({QStringLiteral("*.ui")}, QDir::Files)) {
            QString error;
            found << ReadDesign(forms.filePath(design), &error).windowClass;
        }
        for (const auto& [name, meta] : WindowClasses())
            QVERIFY2(found.contains(name), qPrintable(name + QStringLiteral(" has no design file")));
    }
};

QTEST_GUILESS_MAIN(DesignTests)
#include "design_tests.moc"
