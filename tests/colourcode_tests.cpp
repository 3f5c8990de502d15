// SPDX-License-Identifier: MIT
// The colour-code model: tables, digit weights, unit scaling, the number
// format and whole readings, with both decimal separators.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <vector>

#include "colourcode/bands.h"
#include "colourcode/reading.h"

using namespace colourcode;

namespace {

// The expected texts are written with a comma; this gives them with `separator`.
std::string WithSeparator(std::string text, const char* separator)
{
    for (char& ch : text)
        if (ch == ',')
            ch = *separator;
    return text;
}

}  // namespace

TEST(Tables, MultipliersRiseTenfoldFromSilverToWhite)
{
    EXPECT_EQ(MultiplierList[0], 0.01);
    EXPECT_EQ(MultiplierList[1], 0.1);
    EXPECT_EQ(MultiplierList[10], 100000000.0);
    EXPECT_EQ(MultiplierList[11], 1000000000.0);
    for (std::size_t i = 1; i < MultiplierList.size(); ++i)
        EXPECT_DOUBLE_EQ(MultiplierList[i], MultiplierList[i - 1] * 10) << "position " << i;
}

TEST(Tables, DigitsToleranceAndCoefficientEntries)
{
    for (std::size_t i = 0; i < DigitList.size(); ++i)
        EXPECT_EQ(DigitList[i], static_cast<double>(i));
    EXPECT_EQ(ToleranceList, (std::array<double, 9>{10, 5, 1, 2, 15, 0.5, 0.25, 0.1, 20}));
    EXPECT_EQ(TempCoList, (std::array<double, 8>{250, 100, 50, 25, 20, 10, 5, 1}));
}

TEST(DigitWeights, TwoDigitBandsUpToFourBandsThreeAbove)
{
    // clang-format off
    struct Row { int bands; int band; int weight; };
    const Row rows[] = {
        {3, 0, 10}, {3, 1, 1}, {3, 2, 0},
        {4, 0, 10}, {4, 1, 1}, {4, 2, 0},
        {5, 0, 100}, {5, 1, 10}, {5, 2, 1}, {5, 3, 0},
        {6, 0, 100}, {6, 1, 10}, {6, 2, 1},
        {2, 0, 0}, {7, 0, 0}, {5, -1, 0},
    };
    // clang-format on
    for (const Row& r : rows)
        EXPECT_EQ(DigitWeight(r.bands, r.band), r.weight) << r.bands << " bands, band " << r.band;
    EXPECT_EQ(DigitContribution(4, 0, 9), 90);
    EXPECT_EQ(DigitContribution(5, 0, 9), 900);
    EXPECT_EQ(DigitContribution(5, 0, 0), 0);  // a black first band is accepted
    EXPECT_EQ(DigitContribution(6, 2, 7), 7);
    EXPECT_EQ(DigitContribution(3, 0, 10), 0);
    EXPECT_EQ(DigitContribution(3, 0, -1), 0);
}

TEST(ScaleResistance, StrictThresholdsAtOneThousandAndOneMillion)
{
    // clang-format off
    struct Row { double ohms; double shown; const char* unit; };
    const Row rows[] = {
        {999.99, 999.99, "ohm"},
        {1000, 1000, "ohm"},
        {1000.5, 1.0005, "Kohm"},
        {999999, 999.999, "Kohm"},
        {1000000, 1000, "Kohm"},
        {1000001, 1.000001, "Mohm"},
        {999e9, 999000, "Mohm"},
        {0, 0, "ohm"},
    };
    // clang-format on
    for (const Row& r : rows) {
        const ScaledResistance s = ScaleResistance(r.ohms);
        EXPECT_EQ(s.unit, r.unit) << r.ohms;
        EXPECT_DOUBLE_EQ(s.shown, r.shown) << r.ohms;
    }
}

struct FloatCase {
    double value;
    const char* text;  // with a comma
};

void PrintTo(const FloatCase& c, std::ostream* os)
{
    *os << std::setprecision(17) << c.value << " -> " << c.text;
}

class FloatTextCases : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextCases, WithCommaAndWithPoint)
{
    const FloatCase& c = GetParam();
    for (const char* separator : {",", "."})
        EXPECT_EQ(FloatText(c.value, separator), WithSeparator(c.text, separator));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Format, FloatTextCases, testing::Values(
    FloatCase{0.0, "0"},
    FloatCase{-0.0, "0"},
    FloatCase{2.7, "2,7"},
    FloatCase{82 * 0.1, "8,2"},       // not exactly 8.2 in binary
    FloatCase{27 * 0.01, "0,27"},
    FloatCase{1000, "1000"},
    FloatCase{999000, "999000"},
    FloatCase{-12.5, "-12,5"},
    FloatCase{0.1 + 0.2, "0,3"},
    // Ties: the sixteenth digit of the exact value decides, half away from zero.
    FloatCase{1234567890123455.0, "1,23456789012346E15"},
    FloatCase{1234567890123445.0, "1,23456789012345E15"},
    FloatCase{-1234567890123455.0, "-1,23456789012346E15"},
    FloatCase{0.5, "0,5"},
    FloatCase{2.5, "2,5"},
    FloatCase{123456789012344.5, "123456789012345"},  // half-even would give ...344
    // Digits 16 and 17 of the correctly rounded value read "50", yet the
    // exact value lies below the tie.
    FloatCase{0.1234567890123455, "0,123456789012345"},
    // Rounding that carries into a new leading digit.
    FloatCase{9.999999999999999, "10"},
    FloatCase{0.9999999999999999, "1"},
    // Fixed notation from 0.0001 up to below 10^15, judged on the rounded value.
    FloatCase{0.0001, "0,0001"},
    FloatCase{0.00012345, "0,00012345"},
    FloatCase{std::nextafter(0.0001, 0.0), "0,0001"},
    FloatCase{0.0000999999999999, "9,99999999999E-5"},
    FloatCase{0.00009999999999999995, "0,0001"},
    FloatCase{999999999999999.0, "999999999999999"},
    FloatCase{999999999999999.5, "1E15"},
    FloatCase{1e15, "1E15"},
    FloatCase{std::nextafter(1e15, 0.0), "1E15"},
    FloatCase{123456789012345.6, "123456789012346"},
    FloatCase{1e20, "1E20"},
    FloatCase{-2.5e-7, "-2,5E-7"},
    FloatCase{1.5e300, "1,5E300"},
    FloatCase{DBL_MAX, "1,79769313486232E308"},
    FloatCase{DBL_MIN, "2,2250738585072E-308"},
    FloatCase{std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"}));
// clang-format on

TEST(FloatText, SeparatorIsInsertedAsGiven)
{
    EXPECT_EQ(FloatText(2.7, "\xD9\xAB"),
              "2\xD9\xAB"
              "7");  // Arabic decimal separator
    EXPECT_EQ(FloatText(27, ","), "27");
}

TEST(FloatText, NonFiniteValuesHaveFixedTexts)
{
    EXPECT_EQ(FloatText(std::numeric_limits<double>::infinity(), ","), "INF");
    EXPECT_EQ(FloatText(-std::numeric_limits<double>::infinity(), ","), "-INF");
    EXPECT_EQ(FloatText(std::numeric_limits<double>::quiet_NaN(), ","), "NAN");
}

struct ReadingCase {
    std::vector<int> positions;
    const char* value;
    const char* unit;
    const char* tolerance;
    const char* tempCo;
};

void PrintTo(const ReadingCase& c, std::ostream* os)
{
    for (int position : c.positions)
        *os << position << ' ';
    *os << "-> " << c.value << ' ' << c.unit;
}

class Readings : public testing::TestWithParam<ReadingCase> {};

TEST_P(Readings, MatchTheBandCodeChart)
{
    const ReadingCase& c = GetParam();
    const int bands = static_cast<int>(c.positions.size());
    for (const char* separator : {",", "."}) {
        const auto reading = ComputeReading(bands, c.positions, separator);
        ASSERT_TRUE(reading.has_value());
        EXPECT_EQ(reading->value, WithSeparator(c.value, separator));
        EXPECT_EQ(reading->unit, c.unit);
        EXPECT_EQ(reading->tolerance, WithSeparator(c.tolerance, separator));
        EXPECT_EQ(reading->tempCo, WithSeparator(c.tempCo, separator));
    }
}

// Positions: digits black=0 ... white=9; multipliers silver=0, gold=1,
// black=2 ... white=11; tolerances silver, gold, brown, red, orange, green,
// blue, violet, none; coefficients black, brown, red, yellow, green, blue,
// violet, grey.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Chart, Readings, testing::Values(
    ReadingCase{{2, 7, 4}, "2,7", "Kohm", "", ""},
    ReadingCase{{4, 7, 1}, "4,7", "ohm", "", ""},
    ReadingCase{{8, 2, 1}, "8,2", "ohm", "", ""},
    ReadingCase{{0, 1, 0}, "0,01", "ohm", "", ""},
    ReadingCase{{0, 0, 11}, "0", "ohm", "", ""},
    ReadingCase{{1, 0, 4}, "1000", "ohm", "", ""},
    ReadingCase{{1, 0, 7}, "1000", "Kohm", "", ""},
    ReadingCase{{1, 0, 8}, "10", "Mohm", "", ""},
    ReadingCase{{9, 9, 10}, "9900", "Mohm", "", ""},
    ReadingCase{{1, 0, 5, 1}, "10", "Kohm", "5", ""},
    ReadingCase{{6, 8, 4, 6}, "6,8", "Kohm", "0,25", ""},
    ReadingCase{{2, 7, 0, 0, 7}, "2,7", "ohm", "0,1", ""},
    ReadingCase{{9, 9, 9, 11, 8}, "999000", "Mohm", "20", ""},
    ReadingCase{{1, 0, 0, 3, 2, 0}, "1000", "ohm", "1", "250"},
    ReadingCase{{1, 0, 0, 3, 2, 7}, "1000", "ohm", "1", "1"},
    ReadingCase{{3, 3, 1, 4}, "3,3", "ohm", "15", ""}));
// clang-format on

TEST(Readings, ResistanceIsKeptUnscaled)
{
    const std::vector<int> positions{2, 7, 4};
    EXPECT_EQ(ComputeReading(3, positions, ",")->resistance, 2700);
}

TEST(Readings, NoReadingWithoutAValidPositionForEveryBand)
{
    // clang-format off
    struct Row { int bands; std::vector<int> positions; };
    const Row rows[] = {
        {3, {-1, 7, 4}},
        {3, {2, 7, -1}},
        {3, {10, 7, 4}},
        {3, {2, 7, 12}},
        {4, {1, 0, 5, 9}},     // tolerance list has nine entries
        {4, {1, 0, 5, -1}},
        {6, {1, 0, 0, 3, 2, 8}},  // coefficient list has eight
        {6, {1, 0, 0, 3, 2, -1}},
        {5, {1, 0, 0, 3}},     // one position short
        {3, {1, 0, 3, 2}},     // one too many
        {2, {1, 0}},
        {7, {1, 0, 0, 3, 2, 1, 1}},
        {0, {}},
    };
    // clang-format on
    for (const Row& r : rows)
        EXPECT_FALSE(ComputeReading(r.bands, r.positions, ",").has_value())
            << r.bands << " bands, " << r.positions.size() << " positions";
}
