#include "WindowTesting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

#include "forms/Program.h"

namespace windowtesting {

void StartProgram()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    InitialiseProgram(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    CreateForms();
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

}  // namespace windowtesting
