/*
 * Checks ComputeIndentDiameter, which gives the indent diameter d from load, hardness and ball,
 * and IndentRadius, which rounds it to a whole number at a given factor. Results must match hand
 * tables for the catalogue and other balls and round the stored double with ties to even. Invalid
 * inputs must raise ProgramError with floating-point messages and leave nothing behind for the
 * next call. Each result must have the same bits as the 64-bit-precision build.
 */
#include "model/IndentDiameter.h"
#include "model/ArithmeticMode.h"
#include "model/MaterialCatalogue.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// One worked case: d to four places, and IndentRadius at factors 10 and 20.
struct Example {
    std::int32_t ball;
    std::int32_t load;
    std::int32_t hardness;
    double diameter; // to four places
    std::int64_t radius;
    std::int64_t magnifiedRadius;
};

void ExpectExample(const Example& example)
{
    const double d = ComputeIndentDiameter(example.load, example.hardness, example.ball);
    // 0.00005 is half a unit in the fourth place, so d must round to the value in the table.
    EXPECT_NEAR(d, example.diameter, 0.00005);
    // IndentRadius(d, s) rounds s·d: for d = 4.3711, Round(43.711) = 44 and Round(87.422) = 87.
    EXPECT_EQ(IndentRadius(d, 10), example.radius);
    EXPECT_EQ(IndentRadius(d, 20), example.magnifiedRadius);
}

TEST(IndentDiameter, EveryCatalogueEntryUnderTenMillimetresAndThreeTonnes)
{
    const Example table[] = {
        {10, 3000, 190, 4.3711, 44, 87},   {10, 3000, 187, 4.4042, 44, 88},
        {10, 3000, 612, 2.4790, 25, 50},   {10, 3000, 192, 4.3495, 43, 87},
        {10, 3000, 207, 4.1967, 42, 84},   {10, 3000, 217, 4.1034, 41, 82},
        {10, 3000, 145, 4.9629, 50, 99},   {10, 3000, 185, 4.4267, 44, 89},
        {10, 3000, 190, 4.3711, 44, 87},   {10, 3000, 210, 4.1681, 42, 83},
        {10, 3000, 197, 4.2967, 43, 86},   {10, 3000, 235, 3.9500, 39, 79},
        {10, 3000, 219, 4.0855, 41, 82},   {10, 3000, 207, 4.1967, 42, 84},
        {10, 3000, 245, 3.8718, 39, 77},   {10, 3000, 217, 4.1034, 41, 82},
        {10, 3000, 285, 3.5999, 36, 72},   {10, 3000, 391, 3.0877, 31, 62},
        {10, 3000, 433, 2.9376, 29, 59},   {10, 3000, 211, 4.1586, 42, 83},
        {10, 3000, 20, 10.0492, 100, 201}, {10, 3000, 40, 8.5436, 85, 171},
        {10, 3000, 65, 7.0883, 71, 142},   {10, 3000, 40, 8.5436, 85, 171},
        {10, 3000, 120, 5.4158, 54, 108},  {10, 3000, 90, 6.1642, 62, 123},
    };
    // Row number − 1 indexes both the catalogue and the table, and the hardness check ties each
    // row to its material.
    for (int number = 1; number <= MaterialCount; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(MaterialCatalogue[number - 1].hardness, table[number - 1].hardness);
        ExpectExample(table[number - 1]);
    }
}

TEST(IndentDiameter, OtherBallsAndLoads)
{
    // Load 0 gives d 0, ball −10 gives the same d as ball 10, and 30000 kgf on 10 mm gives d
    // 10.0655, wider than the ball, without failing.
    const Example table[] = {
        {10, 1000, 40, 5.4158, 54, 108},  {5, 750, 190, 2.1856, 22, 44},
        {5, 750, 612, 1.2395, 12, 25},    {10, 250, 20, 3.9103, 39, 78},
        {2, 120, 90, 1.2328, 12, 25},     {10, 0, 190, 0, 0, 0},
        {-10, 3000, 190, 4.3711, 44, 87}, {10, 30000, 190, 10.0655, 101, 201},
    };
    for (const Example& example : table) {
        SCOPED_TRACE(testing::Message() << example.ball << " " << example.load);
        ExpectExample(example);
    }
}

TEST(IndentDiameter, RoundsTheStoredDoubleNotTheFourPlaces)
{
    // 3.95 to four places, but 3.94997 to five: 10 d rounds down.
    const double d = ComputeIndentDiameter(3000, 235, 10);
    EXPECT_LT(d, 3.95);
    // 10 × 3.94997… rounds to 39; the four-place 3.95 would give 39.5, a tie that goes to 40.
    EXPECT_EQ(IndentRadius(d, 10), 39);
}

TEST(IndentDiameter, RadiusTiesGoToTheEvenNeighbour)
{
    // 42.5 goes to 42 and 47.5 to 48; at factor 20, 2.5 goes to 2 and 7.5 to 8.
    EXPECT_EQ(IndentRadius(4.25, 10), 42);
    EXPECT_EQ(IndentRadius(4.75, 10), 48);
    EXPECT_EQ(IndentRadius(0.125, 20), 2);
    EXPECT_EQ(IndentRadius(0.375, 20), 8);
}

// Returns the ProgramError message, or "no failure" when the call returns; other exception types
// pass through and fail the test.
std::string FailureOf(std::int32_t load, std::int32_t hardness, std::int32_t ball)
{
    try {
        ComputeIndentDiameter(load, hardness, ball);
    } catch (const ProgramError& failure) {
        return failure.what();
    }
    return "no failure";
}

TEST(IndentDiameter, Failures)
{
    // Ball 0 divides by zero; 0/0 with load 0, a negative load and the INT32_MIN load on a 1 mm
    // ball are all invalid operations.
    EXPECT_EQ(FailureOf(3000, 190, 0), "Floating point division by zero");
    EXPECT_EQ(FailureOf(0, 190, 0), "Invalid floating point operation");
    EXPECT_EQ(FailureOf(-1, 190, 10), "Invalid floating point operation");
    EXPECT_EQ(FailureOf(INT32_MIN, 20, 1), "Invalid floating point operation");
}

TEST(IndentDiameter, AFailureLeavesNoTraceInTheNextCalculation)
{
    // The division-by-zero failure must leave nothing behind that breaks the next, valid call.
    EXPECT_EQ(FailureOf(3000, 190, 0), "Floating point division by zero");
    EXPECT_NEAR(ComputeIndentDiameter(3000, 190, 10), 4.3711, 0.00005);
}

TEST(IndentDiameter, LargestLoadBelowTheBoundaryStillGivesASmallDiameter)
{
    // s < 0 exactly when P > 10 · HB · D² / 3.141592 = 60479.7… for HB 190, D 10.
    const std::int32_t boundary =
        static_cast<std::int32_t>(std::floor(10.0L * 190 * 100 / 3.141592L));
    const double d = ComputeIndentDiameter(boundary, 190, 10);
    // Just below the boundary s is tiny but positive, so d is positive and under 0.1 mm.
    EXPECT_GT(d, 0.0);
    EXPECT_LT(d, 0.1);
    EXPECT_EQ(FailureOf(boundary + 1, 190, 10), "Invalid floating point operation");
}

TEST(IndentDiameter, ExtremeInputsFailOrSucceedWithoutOverflow)
{
    // With huge balls, 10·HB·D²/3.141592 far exceeds INT32_MAX, so s stays positive. On a 1 mm
    // ball with HB 612 the bound is about 1948, so INT32_MAX drives s negative.
    EXPECT_NO_THROW(ComputeIndentDiameter(INT32_MAX, 20, INT32_MAX));
    EXPECT_NO_THROW(ComputeIndentDiameter(INT32_MAX, 612, INT32_MIN));
    EXPECT_EQ(FailureOf(INT32_MAX, 612, 1), "Invalid floating point operation");
}

TEST(IndentDiameter, SameBitsOnEveryPlatform)
{
    // Every bit of the stored double, as the Linux build computes it in 64-bit
    // precision; the Windows build must give the same. The last case, next to the
    // load where the difference goes negative, fails outright in 53-bit precision,
    // which is where Windows starts a thread and which the program's mode must undo.
    const std::uint16_t doublePrecision = 0x027f;
    // The control word is loaded before SetArithmeticMode, so the test shows the call restores the
    // mode; in the other order the check would prove nothing.
    asm volatile("fldcw %0" : : "m"(doublePrecision));
    SetArithmeticMode();
    struct Case {
        std::int32_t ball;
        std::int32_t load;
        std::int32_t hardness;
        double diameter;
    };
    // The expected values are exact hex-float literals compared with EXPECT_EQ, so a difference in
    // the last bit fails.
    const Case cases[] = {
        {10, 3000, 190, 0x1.17c02e0c7c8b4p+2},  {10, 3000, 187, 0x1.19de207238cbep+2},
        {10, 3000, 612, 0x1.3d4ea4160a949p+1},  {10, 3000, 145, 0x1.3da098f0a94b2p+2},
        {10, 3000, 235, 0x1.f9988c7974fcfp+1},  {10, 3000, 391, 0x1.8b3858bb1b0aap+1},
        {10, 3000, 433, 0x1.7803606d37e2ep+1},  {10, 3000, 20, 0x1.4192dd01df6e7p+3},
        {10, 3000, 65, 0x1.c5a6f263282bap+2},   {10, 1000, 40, 0x1.5a9ca07ea6ea9p+2},
        {10, 1000, 120, 0x1.9b72690cf7024p+1},  {10, 500, 90, 0x1.5172671e49c89p+1},
        {10, 250, 20, 0x1.f484ed22a3101p+1},    {5, 750, 190, 0x1.17c02e0c7c8b4p+1},
        {5, 750, 612, 0x1.3d4ea4160a949p+0},    {5, 250, 65, 0x1.1453593fe450ep+1},
        {5, 62, 20, 0x1.f2983ac141bdcp+0},      {2, 120, 90, 0x1.3b9ae4938ae49p+0},
        {2, 40, 285, 0x1.ae7b91a6c4ec2p-2},     {1, 30, 217, 0x1.a4302502537dbp-2},
        {1, 10, 40, 0x1.154a19feebeedp-1},      {10, 1, 612, 0x1.75a71cd92e1e8p-5},
        {10, 30000, 190, 0x1.4218d029ac0a5p+3}, {7, 1234, 197, 0x1.6226b82d91082p+1},
        {3, 999, 433, 0x1.a4ba60e27e14dp+0},    {10, 60000, 190, 0x1.c8c88c41ac9b9p+0},
        {10, 60478, 190, 0x1.3c7e16df6c78cp-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ball << " " << c.load << " " << c.hardness);
        EXPECT_EQ(ComputeIndentDiameter(c.load, c.hardness, c.ball), c.diameter);
    }
}

} // namespace
