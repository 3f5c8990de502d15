// SPDX-License-Identifier: MIT
#include "forms/Unit6.h"

#include <array>
#include <span>

#include <QLabel>

#include "forms/ChartRuling.h"
#include "ui_Unit6.h"

TForm6* Form6 = nullptr;

namespace {

// The values as IEC 60063 tabulates them, which is not always 10^(i/n)
// rounded: E24 has 2,7 3,0 3,3 3,6 3,9 4,3 4,7 and 8,2, E192 has 920. E24 in
// tenths, E192 as the three digits shown.
// clang-format off
constexpr std::array<int, 24> E24{
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
    33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,
};
constexpr std::array<int, 192> E192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};
// clang-format on

// E12 is every second E24 value and E6 every fourth; E96 and E48 likewise
// of E192.
struct Series {
    std::span<const int> values;
    int stride;
    bool tenths;  // shown with one decimal, else as three digits
    int left;     // of its first column
};

constexpr std::array<Series, 6> Table{{
    {E24, 4, true, 96},
    {E24, 2, true, 160},
    {E24, 1, true, 224},
    {E192, 4, false, 288},
    {E192, 2, false, 400},
    {E192, 1, false, 608},
}};

// Row k of a column stands at top 48 + 24 k; the 26th value of a series
// starts its next column, 48 pixels to the right.
constexpr int FirstTop = 48;
constexpr int RowHeight = 24;
constexpr int RowsPerColumn = 25;
constexpr int ColumnWidth = 48;

// Labels Label7 onwards, series by series in ascending order, after the
// six headings of the design.
constexpr int FirstValueLabel = 7;

// Fixed texts: the comma whatever the user's settings.
QString ValueText(int value, bool tenths)
{
    return tenths ? QStringLiteral("%1,%2").arg(value / 10).arg(value % 10) : QString::number(value);
}

void AddValueLabels(QWidget* content)
{
    int number = FirstValueLabel;
    for (const Series& series : Table) {
        for (std::size_t i = 0; i * series.stride < series.values.size(); ++i) {
            const int value = series.values[i * series.stride];
            auto* label = new QLabel(ValueText(value, series.tenths), content);
            label->setObjectName(QStringLiteral("Label%1").arg(number++));
            const int column = int(i) / RowsPerColumn;
            const int row = int(i) % RowsPerColumn;
            label->move(series.left + ColumnWidth * column, FirstTop + RowHeight * row);
        }
    }
}

// The ruling as one line: the frame from (80,10) to (980,650), the rule under
// the headings at y 40 and the column rules at x 130, 200, 270, 380 and 590.
// clang-format off
constexpr std::array<QPoint, 18> Ruling{{
    {80, 10}, {980, 10}, {980, 650}, {80, 650}, {80, 10}, {80, 40}, {980, 40}, {590, 40}, {590, 10},
    {590, 650}, {380, 650}, {380, 10}, {270, 10}, {270, 650}, {200, 650}, {200, 10}, {130, 10}, {130, 650},
}};
// clang-format on

}  // namespace

TForm6::TForm6(QWidget* parent) : platform::ModalForm(parent), ui(std::make_unique<Ui::TForm6>()) {}

void TForm6::build()
{
    ui->setupUi(this);
    // The values belong to the design; SetUpChart sizes them with the rest.
    AddValueLabels(ui->ClientArea);
    SetUpChart(this, ui->ClientArea, Ruling);
}

TForm6::~TForm6() = default;

void TForm6::FormPaint()
{
    // In the content's coordinates: the ruling scrolls with the values.
    DrawRuling(ui->ClientArea);
}

void TForm6::Button1Click()
{
    close();
}
