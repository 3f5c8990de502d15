// SPDX-License-Identifier: MIT
#include "forms/Unit3.h"

#include "platform/windows/FormSetup.h"
#include "ui_Unit3.h"

// Puts off the help window's controls until build() runs.
TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : platform::ModalForm(parent), ui(std::make_unique<Ui::TForm3>()) {}

void TForm3::build()
{
    ui->setupUi(this);
    platform::SetUpForm(this);
}

// Defined here because unique_ptr's deleter needs the complete Ui::TForm3.
TForm3::~TForm3() = default;
