// SPDX-License-Identifier: MIT
// The band-code window: one page for each resistor of three, four, five and
// six colour bands. On each page the user picks every band's colour from
// its list and presses OK; the page shows the resistance with its unit and,
// where the resistor has those bands, its tolerance and temperature
// coefficient. Pages keep their selections and results, each its own,
// until the program ends.
#pragma once

#include <memory>

#include "platform/windows/ModalForm.h"

namespace Ui {
class TForm7;
}

class TForm7 : public platform::ModalForm {
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

protected:
    void build() override;

private slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();

private:
    std::unique_ptr<Ui::TForm7> ui;
};

extern TForm7* Form7;
