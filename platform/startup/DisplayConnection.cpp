// SPDX-License-Identifier: MIT
#include "platform/startup/DisplayConnection.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace platform {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// What the connecting program knows; Qt's message handler is a plain
// function, so it lives here. Qt may write from another thread too.
struct Attempt {
    bool holding = false;
    QString program;
    QByteArray displayArgument;  // -display for X, as Qt's X plugin reads it
    QtMessageHandler previous = nullptr;
    std::mutex mutex;
    QList<HeldMessage> held;
};

Attempt attempt;

const char* NullOrData(const QByteArray& bytes)
{
    return bytes.isNull() ? nullptr : bytes.constData();
}

// Where one platform plugin was tried, what stood in its way, as the user
// can set it right.
QString WhatFailed(const QString& plugin, bool pluginFound)
{
    if (!pluginFound)
        return QStringLiteral("nie ma wtyczki platformy Qt „%1”").arg(plugin);
    if (plugin.startsWith(QLatin1String("xcb"))) {
        const QByteArray display =
            attempt.displayArgument.isNull() ? qgetenv("DISPLAY") : attempt.displayArgument;
        if (display.isEmpty())
            return QStringLiteral("zmienna DISPLAY nie jest ustawiona");
        return QStringLiteral("nie można połączyć się z ekranem „%1”").arg(QString::fromLocal8Bit(display));
    }
    if (plugin.startsWith(QLatin1String("wayland"))) {
        // Without WAYLAND_DISPLAY the Wayland client library tries this one.
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = QStringLiteral("wayland-0");
        return QStringLiteral("nie można połączyć się z serwerem Wayland „%1”").arg(display);
    }
    return QStringLiteral("nie można uruchomić platformy Qt „%1”").arg(plugin);
}

// Qt names each plugin it tried, in order, in a warning of its own: that it
// could not find it, or could not load it though it was found.
QString NoDisplayLine()
{
    static const QRegularExpression tried(
        QStringLiteral("^Could not (find|load) the Qt platform plugin \"([^\"]+)\""));
    QStringList failures;
    for (const HeldMessage& message : std::as_const(attempt.held)) {
        if (message.category != "qt.qpa.plugin")
            continue;
        const QRegularExpressionMatch match = tried.match(message.text);
        if (match.hasMatch())
            failures << WhatFailed(match.captured(2), match.captured(1) == QLatin1String("load"));
    }
    if (failures.isEmpty())
        failures << QStringLiteral("nie można połączyć się z systemem okien");
    const QString line = QStringLiteral("potrzebna jest sesja graficzna; ") + failures.join(u"; ");
    return (attempt.program.isEmpty() ? line : attempt.program + QStringLiteral(": ") + line) + u'\n';
}

void Release(const std::lock_guard<std::mutex>&)
{
    for (const HeldMessage& message : std::as_const(attempt.held)) {
        const QMessageLogContext context(NullOrData(message.file), message.line, NullOrData(message.function),
                                         NullOrData(message.category));
        attempt.previous(message.type, context, message.text);
    }
    attempt.held.clear();
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(attempt.mutex);
    if (!attempt.holding) {
        attempt.previous(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        attempt.held.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                             QByteArray(context.category), text});
        return;
    }
    // Qt's one fatal message while it connects: "no Qt platform plugin could
    // be initialized". Any other goes out as Qt would write it.
    if (text.contains(QLatin1String("platform plugin"))) {
        std::fputs(NoDisplayLine().toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // Not exit(): the application object is half made, and nothing it
        // holds needs releasing.
        std::_Exit(1);
    }
    Release(lock);
    attempt.previous(type, context, text);
}

}  // namespace

DisplayConnection::DisplayConnection(int argc, char** argv)
{
    const std::lock_guard lock(attempt.mutex);
    Q_ASSERT(!attempt.holding);
    attempt.holding = true;
    attempt.program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-display" || argument == "--display")
            attempt.displayArgument = QByteArray(argv[i + 1]);
    }
    attempt.previous = qInstallMessageHandler(HoldOrEnd);
}

DisplayConnection::~DisplayConnection()
{
    connected();
}

void DisplayConnection::connected()
{
    const std::lock_guard lock(attempt.mutex);
    if (!attempt.holding)
        return;
    attempt.holding = false;
    Release(lock);
    qInstallMessageHandler(attempt.previous);
}

}  // namespace platform
