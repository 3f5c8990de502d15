// SPDX-License-Identifier: MIT
// The letter-code window: sample resistances with their codes after IEC and
// MIL, the tolerance letters and the temperature-coefficient codes, as fixed
// captions in a chart ruled on the window's own surface. Its button, Enter or
// the close box closes it; Escape does not.
#pragma once

#include <memory>

#include "platform/windows/ModalForm.h"

namespace Ui {
class TForm4;
}

class TForm4 : public platform::ModalForm {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

protected:
    void build() override;

private slots:
    void FormPaint();
    void Button1Click();

private:
    std::unique_ptr<Ui::TForm4> ui;
};

extern TForm4* Form4;
