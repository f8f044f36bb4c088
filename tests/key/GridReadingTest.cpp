#include "key/GridReading.h"
#include "key/KeyText.h"
#include "key/LoadRatio.h"
#include "model/IndentDiameter.h"
#include "model/MaterialCatalogue.h"

#include <gtest/gtest.h>

namespace {

// Expected values worked out by hand: the magnified radius Round(20 d), twice it in
// pixels, a tenth of that in squares, 0.25 mm of d a square, and the Brinell formula
// for that d, for one square more and less («зачтено») and for half a square
// («отлично»).
struct HandWorkedReading {
    const char* name;
    std::int32_t load;
    std::int32_t ballDiameter;
    double indentDiameter;
    std::int64_t drawnPixels;
    double countedDiameter;
    double hardness, hardnessMin, hardnessMax;
    const char* accepted;
    const char* excellent;
};

TEST(GridReading, CountAndHardnessRangeMatchTheHandWorkedValues)
{
    const HandWorkedReading cases[] = {
        // material 1, HB 190: R×2 = Round(87.42) = 87
        {"steel_ball_10", 3000, 10, ComputeIndentDiameter(3000, 190, 10), 174, 4.35, 191.81, 170.40,
         217.24, "170–217", "181–204"},
        // material 14, HB 207: R×2 = Round(41.97) = 42
        {"steel_ball_5", 750, 5, ComputeIndentDiameter(750, 207, 5), 84, 2.10, 206.53, 162.77,
         269.11, "163–269", "183–235"},
        // material 21, HB 20, at its own ratio 2.5: R×2 = Round(78.21) = 78
        {"cast_aluminium", 250, 10, ComputeIndentDiameter(250, 20, 10), 156, 3.90, 20.10, 17.65,
         23.07, "18–23", "19–22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GridReading reading = ReadGrid(c.load, c.ballDiameter, c.indentDiameter);
        EXPECT_EQ(reading.drawnPixels, c.drawnPixels);
        EXPECT_DOUBLE_EQ(reading.squares, c.drawnPixels / 10.0);
        EXPECT_DOUBLE_EQ(reading.countedDiameter, c.countedDiameter);
        EXPECT_NEAR(reading.hardness.value(), c.hardness, 0.01);
        EXPECT_NEAR(reading.pass.min.value(), c.hardnessMin, 0.01);
        EXPECT_NEAR(reading.pass.max.value(), c.hardnessMax, 0.01);
        EXPECT_EQ(AcceptedHardnessText(reading), c.accepted);
        EXPECT_EQ(ExcellentHardnessText(reading), c.excellent);
    }
}

TEST(GridReading, ACountBeyondTheBallOrBelowOneSquareLeavesAnOpenRange)
{
    // HB 20 under 3000 kgf: d = 10.05 mm by the squares, wider than the ball itself.
    const GridReading tooWide = ReadGrid(3000, 10, ComputeIndentDiameter(3000, 20, 10));
    EXPECT_EQ(tooWide.drawnPixels, 402);
    EXPECT_FALSE(tooWide.hardness);
    EXPECT_EQ(AcceptedHardnessText(tooWide), "—");

    // 9.85 mm by the squares: one square more passes D, so any lower hardness is accepted.
    const GridReading nearlyD = ReadGrid(3000, 10, 9.86);
    EXPECT_TRUE(nearlyD.hardness);
    EXPECT_FALSE(nearlyD.pass.min);
    EXPECT_TRUE(AcceptedHardnessText(nearlyD).starts_with("до ")) << AcceptedHardnessText(nearlyD);

    // 0.4 of a square: one square less is no indentation at all.
    const GridReading tiny = ReadGrid(30, 10, 0.1);
    EXPECT_EQ(tiny.drawnPixels, 4);
    EXPECT_NEAR(tiny.hardness.value(), 3819.62, 0.01);
    EXPECT_FALSE(tiny.pass.max);
    EXPECT_EQ(AcceptedHardnessText(tiny), "от 312");
}

TEST(LoadRatio, TheStandardsClassesOfMetalAndHardness)
{
    const struct {
        int material;
        double ratio;
    } cases[] = {
        {1, 30},   // steel, HB 190
        {3, 30},   // steel, HB 612, with a hard-alloy ball
        {7, 30},   // steel, HB 145
        {21, 2.5}, // cast aluminium, HB 20
        {22, 10},  // rolled aluminium, HB 40
        {23, 10},  // iron, HB 65: a ferrous metal below 140
        {24, 10},  // copper, HB 40
        {25, 10},  // duralumin, HB 120
        {26, 10},  // brass, HB 90
    };
    for (const auto& c : cases)
        EXPECT_EQ(StandardLoadRatio(*FindMaterial(c.material)), c.ratio) << c.material;
}

TEST(LoadRatio, ValidIndentRangeIncludesBothEnds)
{
    EXPECT_TRUE(IsValidIndent(2.4, 10));
    EXPECT_TRUE(IsValidIndent(6.0, 10));
    EXPECT_FALSE(IsValidIndent(2.39, 10));
    EXPECT_FALSE(IsValidIndent(6.01, 10));
}

} // namespace
