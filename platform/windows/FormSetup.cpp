// SPDX-License-Identifier: MIT
#include "platform/windows/FormSetup.h"

#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>

#include "platform/accessibility/Accessibility.h"
#include "platform/accessibility/HeardAfresh.h"
#include "platform/controls/FormScrollArea.h"
#include "platform/windows/FormDesign.h"
#include "platform/windows/FormPlacement.h"
#include "platform/windows/FrameToCome.h"
#include "platform/windows/MenuBarFocus.h"
#include "platform/windows/NoMaximise.h"
#include "platform/windows/WindowType.h"
#include "platform/windows/WithinScreens.h"

namespace platform {
namespace {

// A window with an owner is a dialog to the window system: only then does Qt
// tell an X11 window manager whose it is (WM_TRANSIENT_FOR).
Qt::WindowFlags FlagsForBorder(const QString& borderStyle, bool owned, Qt::WindowFlags current)
{
    constexpr Qt::WindowFlags titleBar =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const Qt::WindowFlags type = owned ? Qt::Dialog : Qt::Window;
    if (borderStyle == u"dialog")
        return Qt::Dialog | titleBar | Qt::MSWindowsFixedSizeDialogHint;
    if (borderStyle == u"sizeable")
        return type | titleBar | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    if (borderStyle == u"single")
        return type | titleBar | Qt::WindowMinimizeButtonHint;
    Q_ASSERT_X(borderStyle.isEmpty(), "SetUpForm", "unknown borderStyle");
    return current;
}

void SetClientSize(QWidget* form, QSize size, bool fixed)
{
    if (auto* mainWindow = qobject_cast<QMainWindow*>(form)) {
        // The menu bar stands above the client area; the layout adds it.
        QWidget* client = mainWindow->centralWidget();
        if (fixed) {
            client->setFixedSize(size);
            form->layout()->setSizeConstraint(QLayout::SetFixedSize);
        } else {
            client->resize(size);
        }
    } else if (fixed) {
        form->setFixedSize(size);
    } else {
        form->resize(size);
    }
}

QIcon BlankIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

void NameBuddies(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (QWidget* buddy = label->buddy(); buddy && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(label->text());
    }
}

}  // namespace

void SetUpForm(QWidget* form)
{
    const QString borderStyle = form->property("borderStyle").toString();
    const bool fixed = borderStyle != u"sizeable";
    form->setWindowFlags(FlagsForBorder(borderStyle, form->parentWidget() != nullptr, form->windowFlags()));
    if (form->parentWidget() && form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
        AnnounceAsNormalWindow(form);
    if (borderStyle == u"dialog")
        form->setWindowIcon(BlankIcon());
    ApplyFormDesign(form);

    const QSize outerSize = form->property("outerSize").toSize();
    if (const QSize clientSize = form->property("clientSize").toSize(); clientSize.isValid())
        SetClientSize(form, clientSize, fixed);
    else if (outerSize.isValid())
        form->resize(outerSize);
    // The controls have their places before the window is first shown, and
    // the window its size, so that the first position places the frame exactly.
    if (form->layout())
        form->layout()->activate();

    FollowToldFrames();
    // Designer files drop a window's own position; the design keeps it here.
    const QVariant firstPosition = form->property("firstPosition");
    auto* placement = new FormPlacement(
        form, firstPosition.isValid() ? std::optional<QPoint>(firstPosition.toPoint()) : std::nullopt,
        outerSize);
    auto* area = form->findChild<FormScrollArea*>();
    if (area)
        QObject::connect(placement, &FormPlacement::settled, area, &FormScrollArea::windowSettled);
    if (fixed)
        RefuseMaximise(form);
    KeepWithinScreens(form);

    // Qt makes every button of a dialog a default button while it has the
    // focus, and Enter on any other control would press the first of them.
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (!button->isDefault())
            button->setAutoDefault(false);
    }
    NameBuddies(form);
    NameUnnamedControls(form);
    if (auto* mainWindow = qobject_cast<QMainWindow*>(form))
        KeepFocusOffMenuBar(mainWindow);
    // Only a secondary window, set up in idle time well before it shows: the
    // main window shows at once, and would wait for the answer.
    if (form->parentWidget()) {
        placement->askFrameAhead();
        HearAfreshWhenShown(form);
    }
}

}  // namespace platform
