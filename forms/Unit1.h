// SPDX-License-Identifier: MIT
// The main window: the program's title in large coloured letters, a picture
// of five coloured bands drawn on the window's own surface, an OK button that
// opens the band-code window, a close button, and the menu from which every
// other window is shown modally. Closing it ends the program.
//
// How the program fits together: Project1 creates every window once, in a
// fixed order (Program.h), and runs the event loop with this one as the main
// window. The other windows are shown modally from here and only hidden when
// closed, so they keep what they hold. The band-code window reads the user's
// band selections as list positions and hands them, with the decimal
// separator of the user's settings (platform/locale/DecimalSeparator.h), to the
// colour-code model (colourcode/), which returns the texts it shows.
#pragma once

#include <memory>

#include <QMainWindow>

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void FormPaint();
    void FormMouseMove();
    void Button1Click();
    void Button2Click();
    void Kodliterowy1Click();
    void Zamknij2Click();
    void Pomoc1Click();
    void Zamknij1Click();
    void Warto1Click();
    void Pomoc3Click();
    void Oprogramie1Click();

private:
    std::unique_ptr<Ui::TForm1> ui;
};

extern TForm1* Form1;
