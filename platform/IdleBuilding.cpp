// SPDX-License-Identifier: MIT
#include "platform/IdleBuilding.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/ModalForm.h"

namespace platform {
namespace {

class IdleBuilder : public QObject {
public:
    IdleBuilder(QWidget* trigger, const QList<ModalForm*>& forms) : QObject(trigger)
    {
        for (ModalForm* form : forms)
            forms_.append(form);
        trigger->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A menu shows as a window of its own; a button shows with its window,
        // which says nothing of the user.
        const bool opens = event->type() == QEvent::Show && static_cast<QWidget*>(watched)->isWindow();
        if (!started_ && (opens || event->type() == QEvent::Enter)) {
            started_ = true;
            watched->removeEventFilter(this);
            next();
        }
        return false;
    }

    void customEvent(QEvent* event) override
    {
        if (event->type() != BuildEvent)
            return;
        dropDone();
        // Every window is built before any is painted ahead: meanwhile the
        // window manager answers the frame questions their building asked,
        // and a window is painted ahead at the size it will be shown at.
        const auto unbuilt =
            std::find_if(forms_.cbegin(), forms_.cend(),
                         [](const QPointer<ModalForm>& form) { return form && !form->isBuilt(); });
        if (unbuilt != forms_.cend()) {
            (*unbuilt)->buildNow();
        } else if (!forms_.isEmpty()) {
            forms_.constFirst()->paintAhead();
            forms_.removeFirst();
        }
        next();
    }

private:
    // A window is done once built and painted ahead, or once shown: its
    // showing did both.
    void dropDone()
    {
        while (!forms_.isEmpty() && (!forms_.constFirst() || forms_.constFirst()->wasShown()))
            forms_.removeFirst();
    }

    // Events posted while the loop delivers posted events wait for its next
    // pass, after the window system's events: one step a pass, building a
    // window or painting it ahead. Low priority lets every other posted
    // event of the pass go first.
    void next()
    {
        dropDone();
        if (forms_.isEmpty()) {
            ReturnFreedMemory();
            deleteLater();
        } else {
            QCoreApplication::postEvent(this, new QEvent(BuildEvent), Qt::LowEventPriority);
        }
    }

    // Building and painting ahead leave freed memory among what the windows
    // keep (a painted strip's pixels, a style's trial pictures), which the
    // allocator holds on to: at scale 2, a third of a megabyte.
    static void ReturnFreedMemory()
    {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

    static inline const QEvent::Type BuildEvent = QEvent::Type(QEvent::registerEventType());
    QList<QPointer<ModalForm>> forms_;
    bool started_ = false;
};

}  // namespace

void BuildAheadOf(QWidget* trigger, const QList<ModalForm*>& forms)
{
    new IdleBuilder(trigger, forms);
}

}  // namespace platform
