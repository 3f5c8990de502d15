// SPDX-License-Identifier: MIT
#include "platform/locale/DecimalSeparator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QString>

namespace platform {
namespace {

std::string& Current()
{
    static std::string separator = ".";
    return separator;
}

// QLocale::system() is fixed when the application starts, so a change of
// the settings afterwards is read from the environment, which is where a
// POSIX desktop keeps them.
QString NumericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

class LocaleChangeWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange)
            Current() = ReadDecimalSeparator();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

std::string ReadDecimalSeparator()
{
    const QString name = NumericLocaleName();
    const QLocale locale = name.isEmpty() ? QLocale::system() : QLocale(name);
    const QString symbol = locale.decimalPoint();
    if (symbol.isEmpty())
        return ".";
    // One character, which may be a surrogate pair.
    const qsizetype length = symbol.size() > 1 && symbol[0].isHighSurrogate() ? 2 : 1;
    return symbol.left(length).toStdString();
}

const std::string& DecimalSeparator()
{
    return Current();
}

void FollowDecimalSeparator(QCoreApplication* app)
{
    Current() = ReadDecimalSeparator();
    app->installEventFilter(new LocaleChangeWatcher(app));
}

}  // namespace platform
