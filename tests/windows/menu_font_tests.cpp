// SPDX-License-Identifier: MIT
// The menu bar keeps the system font, which fontconfig chooses for
// "sans-serif". With Liberation as the only fonts it answers Liberation Mono,
// so the installer and the package bring a proportional face for it.
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>

#include "WindowTesting.h"
#include "forms/Unit1.h"

class MenuFontTests : public QObject {
    Q_OBJECT

private slots:
    void menuBarFaceIsProportional();
};

void MenuFontTests::menuBarFaceIsProportional()
{
    windowtesting::StartProgram();
    const QFontInfo face(Form1->menuBar()->font());
    QVERIFY2(!face.fixedPitch(), qPrintable(face.family() + QStringLiteral(" has fixed pitch")));
}

QTEST_MAIN(MenuFontTests)
#include "menu_font_tests.moc"
