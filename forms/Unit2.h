// SPDX-License-Identifier: MIT
// The About box: the program's name, version and year, and who wrote it.
// OK or Enter closes it, and so does the close box; Escape does not.
#pragma once

#include <memory>

#include "platform/windows/ModalForm.h"

namespace Ui {
class TAboutBox;
}

class TAboutBox : public platform::ModalForm {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    void build() override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
};

extern TAboutBox* AboutBox;
