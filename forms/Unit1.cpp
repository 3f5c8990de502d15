// SPDX-License-Identifier: MIT
#include "forms/Unit1.h"

#include <array>

#include <QAction>
#include <QKeyEvent>

#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "forms/Unit6.h"
#include "forms/Unit7.h"
#include "platform/controls/AccessKeys.h"
#include "platform/drawing/FormCanvas.h"
#include "platform/windows/FormKeys.h"
#include "platform/windows/FormSetup.h"
#include "ui_Unit1.h"

TForm1* Form1 = nullptr;

namespace {

// The band picture: an outline of five cells, 90 pixels wide, drawn as one
// line, then the cells filled right to left up to the black outline.
// clang-format off
constexpr std::array<QPoint, 18> BandOutline{{
    {50, 150}, {500, 150}, {500, 260}, {410, 260}, {410, 150}, {410, 260},
    {320, 260}, {320, 150}, {320, 260}, {230, 260}, {230, 150}, {230, 260},
    {140, 260}, {140, 150}, {140, 260}, {50, 260}, {50, 150}, {50, 260},
}};
// clang-format on

struct BandFill {
    QRgb colour;
    QPoint seed;
};

constexpr std::array<BandFill, 5> BandFills{{
    {qRgb(255, 255, 255), {490, 240}},
    {qRgb(0, 0, 255), {400, 240}},
    {qRgb(255, 255, 0), {310, 240}},
    {qRgb(0, 128, 0), {200, 240}},
    {qRgb(255, 0, 0), {100, 240}},
}};

// The outline's pixels span x 50 to 500 and y 150 to 260.
constexpr QRect BandPictureBounds{QPoint(50, 150), QPoint(500, 260)};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    platform::SetUpForm(this);

    // The separator has no name of its own in the designer file.
    for (QAction* action : ui->Pilk1->actions()) {
        if (action->isSeparator())
            action->setObjectName(QStringLiteral("N1"));
    }
    platform::UseAutomaticAccessKeys(ui->MainMenu1);
}

TForm1::~TForm1() = default;

void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (!platform::HandleFormKey(this, event))
        QMainWindow::keyPressEvent(event);
}

void TForm1::FormPaint()
{
    platform::DrawingSurface& canvas = ui->ClientArea->surface();
    canvas.setPenColor(Qt::black);
    canvas.polyline(BandOutline);
    for (const BandFill& fill : BandFills) {
        canvas.setBrushColor(QColor::fromRgb(fill.colour));
        canvas.floodFill(fill.seed, Qt::black);
    }
}

void TForm1::FormMouseMove()
{
    // Every movement draws the picture again: FormPaint runs on the repaint
    // asked for here, and movements within one frame of the screen share it.
    ui->ClientArea->updateAtNextFrame(BandPictureBounds);
}

void TForm1::Button1Click()
{
    Form7->exec();  // the band-code window
}

void TForm1::Button2Click()
{
    close();
}

void TForm1::Kodliterowy1Click()
{
    Form7->exec();  // the band-code window
}

void TForm1::Zamknij2Click()
{
    close();
}

void TForm1::Pomoc1Click()
{
    Form4->exec();  // "Kod literowo-cyfrowy"
}

void TForm1::Zamknij1Click()
{
    Form6->exec();  // "Tabele ciągów"
}

void TForm1::Warto1Click()
{
    Form5->exec();  // "Wartosci barw"
}

void TForm1::Pomoc3Click()
{
    Form3->exec();  // "Pomoc"
}

void TForm1::Oprogramie1Click()
{
    AboutBox->exec();  // "O programie"
}
