// SPDX-License-Identifier: MIT
#include "forms/Unit2.h"

#include "platform/windows/FormSetup.h"
#include "ui_Unit2.h"

// Leaves creating the controls to build(); the constructor only allocates ui.
TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : platform::ModalForm(parent), ui(std::make_unique<Ui::TAboutBox>()) {}

void TAboutBox::build()
{
    ui->setupUi(this);
    // Comes after setupUi because it sizes the controls made there.
    platform::SetUpForm(this);
}

TAboutBox::~TAboutBox() = default;
