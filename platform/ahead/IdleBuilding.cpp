// SPDX-License-Identifier: MIT
#include "platform/ahead/IdleBuilding.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/ahead/ClosedWindowPixels.h"
#include "platform/ahead/PaintingAhead.h"
#include "platform/ahead/Unheard.h"
#include "platform/windows/ModalForm.h"

namespace platform {
namespace {

class IdleBuilder : public QObject {
public:
    IdleBuilder(QWidget* trigger, const QList<ModalForm*>& forms) : QObject(trigger), trigger_(trigger)
    {
        for (ModalForm* form : forms) {
            forms_.append(form);
            unbuilt_.append(form);
            ClosedWindowPixels::Of(form);
            form->installEventFilter(this);
        }
        trigger->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != trigger_) {
            formShownOrHidden(watched, event);
            return false;
        }
        const Step step = StepOf(trigger_, event);
        if (!step.reason)
            return false;
        const bool wasAwaiting = reasons_ != 0;
        reasons_ = step.towards ? reasons_ | step.reason : reasons_ & ~step.reason;
        if (wasAwaiting != (reasons_ != 0)) {
            for (ModalForm* form : forms_) {
                if (form)
                    ClosedWindowPixels::Of(form)->setOpeningNear(!wasAwaiting);
            }
            // Let go in a later pass: a menu closes before the window
            // chosen from it opens.
            letGoDue_ = wasAwaiting;
        }
        // The focus on a button says less than the pointer over it: it is
        // there from the start, and building ahead waits for the user.
        if (step.towards && step.reason != Focused)
            started_ = true;
        post();
        return false;
    }

    void customEvent(QEvent* event) override
    {
        if (event->type() != StepEvent)
            return;
        posted_ = false;
        // Screen readers hear of the windows as they show.
        const Unheard unheard;
        if (takeStep())
            post();
    }

private:
    // Why the user may be a step away from opening the windows.
    enum Reason { Shown = 1, PointerOver = 2, Focused = 4 };
    struct Step {
        int reason = 0;
        bool towards = false;
    };

    // A menu counts while shown, as a window of its own: a pointer that
    // entered it hears no leaving once it hides. A button shows with its
    // window, which says nothing of the user; it counts while the pointer is
    // over it or the focus on it. The focus stays on it while another window,
    // a menu or the menu bar has the keyboard: it is back as soon as the
    // user is.
    static Step StepOf(const QWidget* trigger, const QEvent* event)
    {
        const QEvent::Type type = event->type();
        if (trigger->isWindow())
            return {type == QEvent::Show || type == QEvent::Hide ? Shown : 0, type == QEvent::Show};
        if (type == QEvent::Enter || type == QEvent::Leave)
            return {PointerOver, type == QEvent::Enter};
        if (type == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                reason == Qt::MenuBarFocusReason)
                return {};
        }
        if (type == QEvent::FocusIn || type == QEvent::FocusOut)
            return {Focused, type == QEvent::FocusIn};
        return {};
    }

    // A window shown is built and painted by its showing. As one closes, the
    // others of the list that the user was a step away from opening when it
    // was chosen let their pixels go too.
    // A form also hides while it is being destroyed, when it is a ModalForm
    // no longer: it is told apart by its address alone, never cast.
    void formShownOrHidden(const QObject* form, const QEvent* event)
    {
        if (event->type() == QEvent::Show)
            unbuilt_.removeIf([form](const QPointer<ModalForm>& unbuilt) { return unbuilt == form; });
        else if (event->type() == QEvent::Hide && !event->spontaneous())
            releasePixels();
    }

    void releasePixels()
    {
        for (ModalForm* form : forms_) {
            if (form)
                ClosedWindowPixels::Of(form)->release();
        }
    }

    // One step a pass: letting the windows' pixels go, or getting one
    // window's back, or building one, or painting one ahead; false once
    // there is nothing left to do.
    bool takeStep()
    {
        if (std::exchange(letGoDue_, false)) {
            // Not while the window chosen opens: the window system's work of
            // unmapping the others' pixels would delay it. Its closing lets
            // them go.
            const bool opened =
                std::any_of(forms_.cbegin(), forms_.cend(),
                            [](const QPointer<ModalForm>& form) { return form && form->isVisible(); });
            if (!opened)
                releasePixels();
            return true;
        }
        for (ModalForm* form : forms_) {
            if (form && ClosedWindowPixels::Of(form)->restore())
                return true;
        }
        return started_ && buildStep();
    }

    bool buildStep()
    {
        dropDone();
        if (unbuilt_.isEmpty()) {
            if (!std::exchange(built_, true))
                ReturnFreedMemory();
            return false;
        }
        // Every window is built before any is painted ahead: meanwhile the
        // window manager answers the frame questions their building asked,
        // and a window is painted ahead at the size it will be shown at.
        const auto unbuilt =
            std::find_if(unbuilt_.cbegin(), unbuilt_.cend(),
                         [](const QPointer<ModalForm>& form) { return form && !form->isBuilt(); });
        if (unbuilt != unbuilt_.cend()) {
            (*unbuilt)->buildNow();
        } else {
            PaintAhead(unbuilt_.takeFirst());
        }
        return true;
    }

    // Windows gone.
    void dropDone()
    {
        unbuilt_.removeIf([](const QPointer<ModalForm>& form) { return form.isNull(); });
    }

    // Events posted while the loop delivers posted events wait for its next
    // pass, after the window system's events. Low priority lets every other
    // posted event of the pass go first.
    void post()
    {
        if (!std::exchange(posted_, true))
            QCoreApplication::postEvent(this, new QEvent(StepEvent), Qt::LowEventPriority);
    }

    // Building and painting ahead leave freed memory among what the windows
    // keep (a painted strip's pixels, a style's trial pictures), which the
    // allocator would hold on to.
    static void ReturnFreedMemory()
    {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

    static inline const QEvent::Type StepEvent = QEvent::Type(QEvent::registerEventType());
    QWidget* trigger_;
    QList<QPointer<ModalForm>> forms_;
    QList<QPointer<ModalForm>> unbuilt_;  // not yet both built and painted ahead
    int reasons_ = 0;
    bool started_ = false;
    bool built_ = false;
    bool letGoDue_ = false;
    bool posted_ = false;
};

}  // namespace

void BuildAheadOf(QWidget* trigger, const QList<ModalForm*>& forms)
{
    new IdleBuilder(trigger, forms);
}

}  // namespace platform
