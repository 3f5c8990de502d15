// SPDX-License-Identifier: MIT
#include "forms/Program.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

#include <initializer_list>

#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "forms/Unit6.h"
#include "forms/Unit7.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/ahead/IdleBuilding.h"
#include "platform/drawing/PaintingThreads.h"
#include "platform/drawing/ProgramStyle.h"
#include "platform/locale/DecimalSeparator.h"
#include "platform/locale/ProgramFont.h"
#include "platform/locale/ToolkitTranslation.h"

// The program's icon, its XPM text compiled in: made from a file, even one of
// the program's resources, the icon would have Qt read the metadata of every
// image format plugin installed first, which cost start-up as much as
// setting up a font.
#include "resources/telwik.xpm"

void InitialiseProgram(QApplication& app)
{
    // Every window title as designed: Qt would append a display name to each
    // ("Telwik rezystorów — Telwik"), so the application name only.
    QApplication::setApplicationName(QStringLiteral("Telwik"));
    // The menu entry (org.example.telwik.desktop) that desktops match the
    // running window to.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.telwik"));
    // The icon of every window and of the task bar.
    QApplication::setWindowIcon(QIcon(QPixmap(telwik_xpm)));
    // Numbers with the decimal separator of the user's regional settings,
    // read again as they change: an event filter on the application.
    platform::FollowDecimalSeparator(&app);
    // Every text Polish, whatever the user's locale, the toolkit's own too
    // (the edit fields' and scroll bars' menus): a translator.
    platform::UseToolkitLanguage(&app, QLocale(QLocale::Polish, QLocale::Poland));
    // The design's font face, or its stand-in, wherever a font asks for it.
    platform::SubstituteProgramFontFace();
    // What a screen reader hears beyond Qt's own: an accessibility factory.
    platform::InstallAccessibleInterfaces();
    // Qt's painting threads: two, kept waiting rather than ended and started.
    platform::KeepPaintingThreadsFewAndWaiting();
    // Scroll bars copied from pictures, tab frames in bands: the
    // application's style, the platform's own beneath.
    platform::UseProgramStyle(app);
}

void CreateForms()
{
    // Every other window belongs to the main window: the window system keeps
    // it above the main window and with it (transient for it under X11, its
    // child toplevel under Wayland).
    Form1 = new TForm1;
    AboutBox = new TAboutBox(Form1);
    Form3 = new TForm3(Form1);
    Form4 = new TForm4(Form1);
    Form5 = new TForm5(Form1);
    Form6 = new TForm6(Form1);
    Form7 = new TForm7(Form1);
}

void BuildForms()
{
    for (platform::ModalForm* form :
         std::initializer_list<platform::ModalForm*>{AboutBox, Form3, Form4, Form5, Form6, Form7})
        form->buildNow();
}

void BuildFormsAhead()
{
    // A menu's windows while it is open, in its order; the band-code window
    // while the pointer is over the OK button that opens it (and, for its
    // pixels, while the focus is on that button).
    auto* files = Form1->findChild<QMenu*>(QStringLiteral("Pilk1"));
    auto* help = Form1->findChild<QMenu*>(QStringLiteral("Pomoc2"));
    auto* ok = Form1->findChild<QPushButton*>(QStringLiteral("Button1"));
    Q_ASSERT(files && help && ok);
    platform::BuildAheadOf(files, {Form7, Form4, Form6, Form5});
    platform::BuildAheadOf(help, {Form3, AboutBox});
    platform::BuildAheadOf(ok, {Form7});
}

void DestroyForms()
{
    delete Form7;
    Form7 = nullptr;
    delete Form6;
    Form6 = nullptr;
    delete Form5;
    Form5 = nullptr;
    delete Form4;
    Form4 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete Form1;
    Form1 = nullptr;
    // The window system's answers to the windows' ending, all had before the
    // application object goes: under Wayland Qt 6.4 stops its two reading
    // threads one after the other, stopping the first can leave a read of it
    // begun and never done, and the second, reading an answer that comes
    // then, waits for that read for ever: the program never ends.
    QGuiApplication::sync();
}
