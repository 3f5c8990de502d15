// SPDX-License-Identifier: MIT
#include "forms/Unit4.h"

#include <array>

#include "forms/ChartRuling.h"
#include "ui_Unit4.h"

TForm4* Form4 = nullptr;

namespace {

// The ruling as one line: the frame from (10,10) to (680,355), the rule under
// the headings at y 40 and the column rules at x 155, 250, 335, 425 and 640.
// clang-format off
constexpr std::array<QPoint, 21> Ruling{{
    {10, 10}, {155, 10}, {155, 355}, {10, 355}, {10, 10}, {680, 10}, {680, 355}, {150, 355},
    {10, 355}, {10, 40}, {680, 40}, {680, 10}, {640, 10}, {640, 355}, {640, 10}, {425, 10},
    {425, 355}, {335, 355}, {335, 10}, {250, 10}, {250, 355},
}};
// clang-format on

}  // namespace

TForm4::TForm4(QWidget* parent) : platform::ModalForm(parent), ui(std::make_unique<Ui::TForm4>()) {}

void TForm4::build()
{
    ui->setupUi(this);
    SetUpChart(this, ui->ClientArea, Ruling);
}

TForm4::~TForm4() = default;

void TForm4::FormPaint()
{
    DrawRuling(ui->ClientArea);
}

void TForm4::Button1Click()
{
    close();
}
