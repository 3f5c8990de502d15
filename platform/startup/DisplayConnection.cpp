// SPDX-License-Identifier: MIT
#include "platform/startup/DisplayConnection.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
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
    return QStringLiteral("potrzebna jest sesja graficzna; ") + failures.join(u"; ");
}

// Writes the one line, after the program's name, and ends with status 1.
[[noreturn]] void EndWith(const QString& line)
{
    const QString whole = attempt.program.isEmpty() ? line : attempt.program + QStringLiteral(": ") + line;
    std::fputs((whole + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Not exit(): nothing the program holds needs releasing, and while
    // connecting the application object is half made.
    std::_Exit(1);
}

// The scale, and the settings that made it as the user wrote them.
QString ScaleText(qreal scale)
{
    QStringList settings;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (const QByteArray set = qgetenv(name); !set.isEmpty())
            settings << QString::fromLatin1(name) + u'=' + QString::fromLocal8Bit(set);
    }
    const QString text = QLocale(QLocale::Polish, QLocale::Poland).toString(scale, 'g', 6);
    return settings.isEmpty() ? text
                              : QStringLiteral("%1 (%2)").arg(text, settings.join(QStringLiteral(", ")));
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
    if (text.contains(QLatin1String("platform plugin")))
        EndWith(NoDisplayLine());
    Release(lock);
    attempt.previous(type, context, text);
}

void StopHolding(const std::lock_guard<std::mutex>& lock)
{
    if (!attempt.holding)
        return;
    attempt.holding = false;
    Release(lock);
    qInstallMessageHandler(attempt.previous);
}

bool ShowsAtItsScale(const QScreen* screen)
{
    const qreal scale = screen->devicePixelRatio();
    return std::isfinite(scale) && scale >= 1;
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
    const std::lock_guard lock(attempt.mutex);
    StopHolding(lock);
}

void DisplayConnection::connected()
{
    {
        const std::lock_guard lock(attempt.mutex);
        StopHolding(lock);
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        EndWith(QStringLiteral("nie można pokazać okien: system okien nie ma ekranu"));
    if (std::none_of(screens.begin(), screens.end(),
                     [](const QScreen* screen) { return ShowsAtItsScale(screen); }))
        EndWith(QStringLiteral("nie można pokazać okien w skali %1; skala musi być liczbą nie mniejszą niż 1")
                    .arg(ScaleText(screens.first()->devicePixelRatio())));
}

void DisplayConnection::requireScreenFor(const QWidget* mainWindow) const
{
    // The designed size: a window far larger than the screens is made as
    // large as they are when it is set up (KeepWithinScreens).
    const QSize size = mainWindow->sizeHint().expandedTo(mainWindow->minimumSizeHint());
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        // Both in pixels at the screen's scale.
        const QSize room = screen->geometry().size() * 2;
        if (ShowsAtItsScale(screen) && size.width() <= room.width() && size.height() <= room.height())
            return;
    }
    EndWith(QStringLiteral("nie można pokazać okien w skali %1; okno programu jest w niej ponad dwa razy "
                           "większe od każdego ekranu")
                .arg(ScaleText(screens.first()->devicePixelRatio())));
}

}  // namespace platform
