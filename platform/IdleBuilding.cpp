// SPDX-License-Identifier: MIT
#include "platform/IdleBuilding.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ModalForm.h"

namespace platform {
namespace {

class IdleBuilder : public QObject {
public:
    IdleBuilder(QWidget* mainWindow, const QList<ModalForm*>& forms) : QObject(mainWindow)
    {
        for (ModalForm* form : forms)
            forms_.append(form);
        mainWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The main window's first frame is painted and flushed within the
        // delivery of its first paint event: what is posted now comes after.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            next();
        }
        return false;
    }

    void customEvent(QEvent* event) override
    {
        if (event->type() != BuildEvent)
            return;
        if (!forms_.isEmpty()) {
            if (QPointer<ModalForm> form = forms_.takeFirst())
                form->buildNow();
        }
        next();
    }

private:
    // Events posted while the loop delivers posted events wait for its next
    // pass, after the window system's events: one window a pass. Low
    // priority lets every other posted event of the pass go first.
    void next()
    {
        if (forms_.isEmpty())
            deleteLater();
        else
            QCoreApplication::postEvent(this, new QEvent(BuildEvent), Qt::LowEventPriority);
    }

    static inline const QEvent::Type BuildEvent = QEvent::Type(QEvent::registerEventType());
    QList<QPointer<ModalForm>> forms_;
};

}  // namespace

void BuildWhenIdle(QWidget* mainWindow, const QList<ModalForm*>& forms)
{
    new IdleBuilder(mainWindow, forms);
}

}  // namespace platform
