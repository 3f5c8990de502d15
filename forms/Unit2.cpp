#include "forms/Unit2.h"

#include "platform/FormDesign.h"
#include "ui_Unit2.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : platform::ModalForm(parent), ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    // A dialog border: title and close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    platform::ApplyFormDesign(this);
}

TAboutBox::~TAboutBox() = default;
