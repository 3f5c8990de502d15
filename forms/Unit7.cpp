// SPDX-License-Identifier: MIT
#include "forms/Unit7.h"

#include <array>
#include <initializer_list>

#include "colourcode/reading.h"
#include "platform/accessibility/SpokenResult.h"
#include "platform/controls/LabelCaption.h"
#include "platform/locale/DecimalSeparator.h"
#include "platform/windows/FormSetup.h"
#include "ui_Unit7.h"

TForm7* Form7 = nullptr;

namespace {

// Where a page shows a reading; a page without a tolerance or coefficient
// band has no label for it.
struct ResultLabels {
    QLabel* value;
    QLabel* unit;
    QLabel* tolerance = nullptr;
    QLabel* tempCo = nullptr;
};

void Write(QLabel* label, const std::string& text)
{
    if (label)
        platform::SetCaption(label, QString::fromStdString(text));
}

// Reads the selected positions of a page's lists, in band order, and writes
// the reading: unit first, then value, tolerance and coefficient, and has
// a screen reader say it. A band
// with nothing selected has no value, so the page has no reading and shows
// nothing rather than a result for bands it no longer shows.
void ShowReading(std::initializer_list<const QComboBox*> bands, const ResultLabels& labels)
{
    std::array<int, 6> positions{};
    int count = 0;
    for (const QComboBox* band : bands)
        positions[count++] = band->currentIndex();
    const auto reading =
        colourcode::ComputeReading(count, std::span(positions.data(), count), platform::DecimalSeparator());
    const colourcode::TBandReading none{};
    const colourcode::TBandReading& shown = reading ? *reading : none;
    Write(labels.unit, shown.unit);
    Write(labels.value, shown.value);
    Write(labels.tolerance, shown.tolerance);
    Write(labels.tempCo, shown.tempCo);
    platform::SayResult(labels.value);
}

}  // namespace

TForm7::TForm7(QWidget* parent) : platform::ModalForm(parent), ui(std::make_unique<Ui::TForm7>()) {}

void TForm7::build()
{
    ui->setupUi(this);
    platform::SetUpForm(this);
}

TForm7::~TForm7() = default;

void TForm7::Button1Click()
{
    ShowReading({ui->ComboBox1, ui->ComboBox2, ui->ComboBox3}, {.value = ui->Label6, .unit = ui->Label7});
}

void TForm7::Button3Click()
{
    ShowReading({ui->ComboBox4, ui->ComboBox5, ui->ComboBox6, ui->ComboBox7},
                {.value = ui->Label15, .unit = ui->Label16, .tolerance = ui->Label14});
}

void TForm7::Button5Click()
{
    ShowReading({ui->ComboBox8, ui->ComboBox9, ui->ComboBox10, ui->ComboBox11, ui->ComboBox12},
                {.value = ui->Label27, .unit = ui->Label28, .tolerance = ui->Label25});
}

void TForm7::Button7Click()
{
    ShowReading(
        {ui->ComboBox13, ui->ComboBox14, ui->ComboBox15, ui->ComboBox16, ui->ComboBox17, ui->ComboBox18},
        {.value = ui->Label36, .unit = ui->Label37, .tolerance = ui->Label39, .tempCo = ui->Label42});
}

// Every page's close button hides the window, which keeps what it holds.
void TForm7::Button2Click()
{
    close();
}

void TForm7::Button4Click()
{
    close();
}

void TForm7::Button6Click()
{
    close();
}

void TForm7::Button8Click()
{
    close();
}
