// SPDX-License-Identifier: MIT
#include "WindowTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "forms/Program.h"
#include "forms/Unit1.h"

namespace windowtesting {

void StartProgram()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    InitialiseProgram(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    CreateForms();
    BuildForms();
}

bool RestartProgram()
{
    const bool mainWindowShown = Form1 && Form1->isVisible();
    DestroyForms();
    CreateForms();
    BuildForms();
    if (!mainWindowShown)
        return true;
    Form1->show();
    Form1->activateWindow();
    return QTest::qWaitForWindowActive(Form1);
}

bool WhileModal(QDialog* dialog, const std::function<void()>& show, const std::function<void()>& whileShown)
{
    bool wasModal = false;
    // The timer dies with this call: if the dialog never opens, nothing is
    // left to run later on references into a stack that is gone.
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        wasModal = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        whileShown();
        if (dialog->isVisible())
            dialog->reject();  // never leave a test hanging
    });
    show();
    return wasModal;
}

namespace {

// Sees what Qt delivers to a window once the window system has answered its
// last frame: the update request asked for, or, where the answer was so late
// that Qt took the window for hidden, an expose event instead.
class FrameAnswerSeen : public QObject {
public:
    explicit FrameAnswerSeen(QWindow* window) : window_(window) { window->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose))
            seen = true;
        return false;
    }

private:
    QWindow* window_;
};

}  // namespace

// Only a precaution against Qt's race: a window whose answer never comes
// (Qt forgets an update request asked for while it takes the window for
// hidden) is tested all the same, after a while.
void AwaitLastFrameAnswer(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !handle)
        return;
    FrameAnswerSeen answer(handle);
    handle->requestUpdate();
    static_cast<void>(QTest::qWaitFor([&answer] { return answer.seen; }, 1000));
}

bool WaitForActive(QWidget* window)
{
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return false;
    AwaitLastFrameAnswer(window);
    return true;
}

namespace {

// Marks that the events posted before it have been handled.
class EventMarker : public QObject {
public:
    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }

    bool handled = false;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != type())
            return QObject::event(event);
        handled = true;
        return true;
    }
};

}  // namespace

bool HandleEventsUpToNow()
{
    QGuiApplication::sync();
    // Dying with this call, the marker takes its event with it if it times out.
    EventMarker marker;
    QCoreApplication::postEvent(&marker, new QEvent(EventMarker::type()), Qt::LowEventPriority);
    return QTest::qWaitFor([&marker] { return marker.handled; });
}

void PressEnter(QWidget* widget, const EnterKey& enter)
{
    QTest::keyClick(widget, enter.key, enter.modifiers);
}

void AddEnterKeyRows()
{
    QTest::addColumn<EnterKey>("enter");
    for (const EnterKey& enter : EnterKeys)
        QTest::newRow(enter.name) << enter;
}

QImage Rendered(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QStringList LayoutFaults(QWidget* window)
{
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if ((!label && !qobject_cast<QAbstractButton*>(widget)) || !widget->isVisibleTo(window))
            continue;
        if (label && label->text().isEmpty() && label->pixmap().isNull())
            continue;
        const QRect own = widget->geometry();
        if (!widget->parentWidget()->rect().contains(own))
            faults << widget->objectName() + QStringLiteral(" leaves its parent");
        if (label && !label->wordWrap() && label->pixmap().isNull()) {
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            if (label->contentsRect().width() < needed)
                faults << label->objectName() + QStringLiteral(" clips its text");
        }
        for (QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == widget || qobject_cast<QMenuBar*>(sibling) || !sibling->isVisibleTo(window))
                continue;
            if (auto* other = qobject_cast<QLabel*>(sibling); other && other->text().isEmpty())
                continue;
            if (own.intersects(sibling->geometry()))
                faults << widget->objectName() + QStringLiteral(" overlaps ") + sibling->objectName();
        }
    }
    return faults;
}

QString IconFault(QWidget* window)
{
    const QIcon icon = window->windowIcon();
    for (const QSize size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)))
                    return QStringLiteral("its icon shows pixel (%1,%2)").arg(x).arg(y);
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    // What the window manager draws from: the icon property of the window,
    // as numbers (width, height, then one ARGB value a pixel).
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("-f"),
                 QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON")});
    if (!xprop.waitForFinished() || xprop.exitCode() != 0)
        return QStringLiteral("xprop failed");
    const QString output = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    const qsizetype equals = output.indexOf(u'=');
    if (equals < 0)
        return QStringLiteral("no icon property, so the window manager draws its own: ") + output.trimmed();
    const QStringList numbers = output.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < numbers.size();) {
        const qsizetype pixels = numbers[i].trimmed().toLongLong() * numbers[i + 1].trimmed().toLongLong();
        for (qsizetype p = i + 2; p < i + 2 + pixels && p < numbers.size(); ++p)
            if (numbers[p].trimmed().toULongLong() >> 24)
                return QStringLiteral("the window system shows an icon for it");
        i += 2 + pixels;
    }
    return {};
}

}  // namespace windowtesting
