#include "forms/Program.h"

#include <QApplication>
#include <QIcon>

#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit7.h"
#include "platform/DecimalSeparator.h"

void InitialiseProgram(QApplication& app)
{
    // The application name, not its display name: Qt would append a display
    // name to every window title ("Telwik rezystorów — Telwik").
    QApplication::setApplicationName(QStringLiteral("Telwik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/telwik.xpm")));
    platform::FollowDecimalSeparator(&app);
}

void CreateForms()
{
    Form1 = new TForm1;
    AboutBox = new TAboutBox;
    Form7 = new TForm7;
}

void DestroyForms()
{
    delete Form7;
    Form7 = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete Form1;
    Form1 = nullptr;
}
