// SPDX-License-Identifier: MIT
// The preferred-series window: the series E6 to E192 of IEC 60063 side by
// side in a ruled table larger than the window, which scrolls over it. The
// ruling is drawn on the scrolled content, so it stays with the columns. The
// first showing scrolls the close button into view; later showings keep the
// size and scroll position the window had. Zamknij, Enter or the close box
// closes it; Escape does not.
#pragma once

#include <memory>

#include "platform/windows/ModalForm.h"

namespace Ui {
class TForm6;
}

class TForm6 : public platform::ModalForm {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

protected:
    void build() override;

private slots:
    void FormPaint();
    void Button1Click();

private:
    std::unique_ptr<Ui::TForm6> ui;
};

extern TForm6* Form6;
