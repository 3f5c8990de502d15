// SPDX-License-Identifier: MIT
// The help window: what the menu entries do and how to read a resistor's
// colour bands, in a text box the user may edit. The window is only hidden
// when closed, so the edited text, its caret and where it was scrolled to
// stay until the program ends; nothing is saved. Only the close box closes
// it: Enter breaks the line, Escape does nothing.
#pragma once

#include <memory>

#include "platform/windows/ModalForm.h"

namespace Ui {
class TForm3;
}

class TForm3 : public platform::ModalForm {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

protected:
    void build() override;

private:
    std::unique_ptr<Ui::TForm3> ui;
};

extern TForm3* Form3;
