// SPDX-License-Identifier: MIT
// The colour-values window: for each band colour the digit, multiplier,
// tolerance and temperature coefficient it stands for, as fixed captions in a
// chart ruled on the window's own surface. Zamknij, Enter or the close box
// closes it; Escape does not.
#pragma once

#include <memory>

#include "platform/windows/ModalForm.h"

namespace Ui {
class TForm5;
}

class TForm5 : public platform::ModalForm {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

protected:
    void build() override;

private slots:
    void FormPaint();
    void Button1Click();

private:
    std::unique_ptr<Ui::TForm5> ui;
};

extern TForm5* Form5;
