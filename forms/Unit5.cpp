// SPDX-License-Identifier: MIT
#include "forms/Unit5.h"

#include <array>

#include "forms/ChartRuling.h"
#include "ui_Unit5.h"

TForm5* Form5 = nullptr;

namespace {

// The ruling as one line: the frame from (10,10) to (650,360), the rule under
// the headings at y 40 and the column rules at x 110, 235, 320 and 430.
// clang-format off
constexpr std::array<QPoint, 16> Ruling{{
    {10, 10}, {650, 10}, {650, 360}, {10, 360}, {10, 10}, {10, 40}, {650, 40}, {650, 10},
    {430, 10}, {430, 360}, {320, 360}, {320, 10}, {235, 10}, {235, 360}, {110, 360}, {110, 10},
}};
// clang-format on

}  // namespace

TForm5::TForm5(QWidget* parent) : platform::ModalForm(parent), ui(std::make_unique<Ui::TForm5>()) {}

void TForm5::build()
{
    ui->setupUi(this);
    SetUpChart(this, ui->ClientArea, Ruling);
}

TForm5::~TForm5() = default;

void TForm5::FormPaint()
{
    DrawRuling(ui->ClientArea);
}

void TForm5::Button1Click()
{
    close();
}
