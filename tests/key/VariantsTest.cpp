/*
 * Checks how variants are drawn from a seed. The same seed reproduces the list, and a longer list
 * extends a shorter one. Each variant is a valid standard test with enough squares to count and a
 * material different from the one before it, and pictures are spread across the balls largest
 * first. Ball or load limits narrow the materials or are refused, and the CSV key carries each
 * drawn value.
 */
#include "key/Variants.h"
#include "key/GridReading.h"
#include "key/LoadRatio.h"
#include "key/VariantKey.h"
#include "model/IndentDiameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

// What a variant gives the student: material, D and P.
std::vector<std::tuple<int, int, int>> Assignments(const std::vector<Variant>& variants)
{
    std::vector<std::tuple<int, int, int>> list;
    for (const Variant& v : variants)
        list.emplace_back(v.material.number, v.ballDiameter, v.load);
    return list;
}

TEST(Variants, TheSameSeedGivesTheSameListAndAnotherSeedAnother)
{
    const auto group21 = Assignments(DrawVariants(25, "ИС-21", {}));
    EXPECT_EQ(Assignments(DrawVariants(25, "ИС-21", {})), group21);
    EXPECT_NE(Assignments(DrawVariants(25, "ИС-22", {})), group21);
    // A label that differs only in script and case still counts as another seed.
    EXPECT_NE(Assignments(DrawVariants(25, "is-21", {})), group21);
    EXPECT_NE(Assignments(DrawVariants(25, "", {})), group21);
    // A longer list begins with the shorter one.
    const auto group21Long = Assignments(DrawVariants(60, "ИС-21", {}));
    // std::equal compares group21's 25 entries with the first 25 of the longer list.
    EXPECT_TRUE(std::equal(group21.begin(), group21.end(), group21Long.begin()));
}

TEST(Variants, EveryVariantIsAStandardValidTestThatCanBeCounted)
{
    // The empty seed and seeds of punctuation and quote characters must draw as well as ordinary
    // labels.
    for (const char* seed : {"ИС-21", "группа 3 «Б»", "", "x", "\t;,\"'"}) {
        SCOPED_TRACE(seed);
        const std::vector<Variant> variants = DrawVariants(200, seed, {});
        std::set<int> firstMaterials;
        for (std::size_t i = 0; i < variants.size(); ++i) {
            const Variant& v = variants[i];
            EXPECT_EQ(v.number, static_cast<int>(i) + 1);
            EXPECT_NE(std::ranges::find(BallDiameters, v.ballDiameter), BallDiameters.end());
            // The load follows from the material's ratio K = P/D²: for example, K 30 on D 10 gives
            // P 3000.
            EXPECT_EQ(v.load, StandardLoadRatio(v.material) * v.ballDiameter * v.ballDiameter);
            EXPECT_EQ(v.indentDiameter,
                      ComputeIndentDiameter(v.load, v.material.hardness, v.ballDiameter));
            // The indent must be valid for its ball, which on a 10 mm ball means 2.4 to 6.0 mm,
            // both ends included.
            EXPECT_TRUE(IsValidIndent(v.indentDiameter, v.ballDiameter)) << v.number;
            EXPECT_GE(ReadGrid(v.load, v.ballDiameter, v.indentDiameter).squares, MinimumSquares);
            if (i > 0) {
                EXPECT_NE(v.material.number, variants[i - 1].material.number) << v.number;
            }
            // Only the first MaterialCatalogue.size() variants are collected, so reaching every
            // material number there means none repeats within them.
            if (i < MaterialCatalogue.size())
                firstMaterials.insert(v.material.number);
        }
        // Every material can be given, and a group of 26 gets each one once.
        EXPECT_EQ(firstMaterials.size(), MaterialCatalogue.size());
    }
}

std::int64_t DrawnPixels(const Variant& v)
{
    return ReadGrid(v.load, v.ballDiameter, v.indentDiameter).drawnPixels;
}

TEST(Variants, AGroupSeesAsManyDifferentPicturesAsTheTestsAllowOnTheLargestBallFirst)
{
    // Materials of equal hardness draw the same circle on the same ball: only another
    // ball tells them apart, and three steels of HB 217 share their two pictures.
    std::set<std::int64_t> possible;
    // possible gathers every circle size, in drawn pixels, that any usable test of any material
    // can produce.
    for (const MaterialEntry& material : MaterialCatalogue)
        for (const Variant& test : UsableTests(material, {}))
            possible.insert(DrawnPixels(test));
    for (const char* seed : {"ИС-21", "a", "b", "МТ-31"}) {
        SCOPED_TRACE(seed);
        std::map<std::int64_t, int> shown;
        for (const Variant& v : DrawVariants(26, seed, {})) {
            const std::vector<Variant> tests = UsableTests(v.material, {});
            // The largest ball whose picture no earlier variant shows, if any.
            const auto unseen = std::ranges::find_if(
                tests, [&](const Variant& test) { return !shown.contains(DrawnPixels(test)); });
            if (unseen != tests.end()) {
                EXPECT_EQ(v.ballDiameter, unseen->ballDiameter) << v.number;
            }
            // The picture is counted only after the check, so a variant is never compared with its
            // own picture.
            shown[DrawnPixels(v)] += 1;
        }
        // 26 variants must between them show every picture the catalogue allows.
        EXPECT_EQ(shown.size(), possible.size());
    }
}

TEST(Variants, EveryMaterialHasAValidTestAtItsStandardRatio)
{
    for (const MaterialEntry& material : MaterialCatalogue) {
        const std::vector<Variant> tests = UsableTests(material, {});
        ASSERT_FALSE(tests.empty()) << material.number;
        // For every material, the 10 mm ball is first among its usable tests.
        EXPECT_EQ(tests.front().ballDiameter, 10) << material.number;
    }
    // A ball of 1 mm never leaves eight squares to count.
    for (const MaterialEntry& material : MaterialCatalogue)
        EXPECT_TRUE(UsableTests(material, {1, std::nullopt}).empty()) << material.number;
}

TEST(Variants, AFixedBallOrLoadKeepsOnlyTheMaterialsItSuits)
{
    const struct {
        const char* name;
        VariantLimits limits;
        std::set<int> materials;
    } cases[] = {
        {"steels_only", {10, 3000}, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                     11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"ratio_10_at_ball_10", {std::nullopt, 1000}, {22, 23, 24, 25, 26}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> drawn;
        for (const Variant& v : DrawVariants(100, "seed", c.limits)) {
            drawn.insert(v.material.number);
            if (c.limits.ballDiameter) {
                EXPECT_EQ(v.ballDiameter, *c.limits.ballDiameter);
            }
            EXPECT_EQ(v.load, *c.limits.load);
        }
        EXPECT_EQ(drawn, c.materials);
    }
}

TEST(Variants, CountsAndLimitsNoVariantCanUseAreRefused)
{
    EXPECT_THROW(DrawVariants(0, "a", {}), std::invalid_argument);
    EXPECT_THROW(DrawVariants(-1, "a", {}), std::invalid_argument);
    EXPECT_THROW(DrawVariants(MaxVariants + 1, "a", {}), std::invalid_argument);
    EXPECT_EQ(DrawVariants(MaxVariants, "a", {}).size(), MaxVariants);

    const VariantLimits refused[] = {
        {1, std::nullopt},   // too small to count
        {10, 1500},          // P/D² = 15 is no material's ratio
        {0, std::nullopt},   // no ball
        {-10, std::nullopt}, // a negative ball
        {std::nullopt, 7},   // no ball gives 7 kgf at a standard ratio
    };
    for (const VariantLimits& limits : refused)
        EXPECT_THROW(DrawVariants(3, "a", limits), std::invalid_argument);

    // Only cast aluminium takes 250 kgf on a 10 mm ball: one variant, but no two
    // neighbours that differ.
    EXPECT_EQ(DrawVariants(1, "a", {10, 250}).front().material.number, 21);
    // Neighbouring variants must differ in material, so with a single candidate a second variant
    // cannot be drawn.
    EXPECT_THROW(DrawVariants(2, "a", {10, 250}), std::invalid_argument);
}

TEST(VariantKey, CsvRowsCarryEachVariantToFullPrecision)
{
    const std::vector<Variant> variants = DrawVariants(5, "ИС-21", {});
    std::ostringstream out;
    WriteVariantKey({"ИС-21", "secret", variants}, KeyFormat::Csv, out);
    std::istringstream rows(out.str());
    std::string header;
    std::getline(rows, header);
    // Only the first nine column names are checked; the columns from material_name on are not.
    EXPECT_EQ(header.substr(0, header.find(",material_name")),
              "variant,material,D,P,d,squares,HB,HB_min,HB_max");
    for (const Variant& v : variants) {
        std::string row;
        std::getline(rows, row);
        std::vector<std::string> fields;
        // The cut at the first CR strips the row ending before splitting on commas; this works
        // because the first nine fields hold only numbers.
        std::istringstream cells(row.substr(0, row.find('\r')));
        for (std::string field; std::getline(cells, field, ',');)
            fields.push_back(field);
        ASSERT_GE(fields.size(), 9u) << row;
        const GridReading reading = ReadGrid(v.load, v.ballDiameter, v.indentDiameter);
        EXPECT_EQ(fields[0], std::to_string(v.number));
        EXPECT_EQ(fields[1], std::to_string(v.material.number));
        EXPECT_EQ(fields[2], std::to_string(v.ballDiameter));
        EXPECT_EQ(fields[3], std::to_string(v.load));
        // d is compared exactly, so the CSV must print it with enough digits to read back the same
        // double.
        EXPECT_EQ(std::stod(fields[4]), v.indentDiameter);
        EXPECT_DOUBLE_EQ(std::stod(fields[5]), reading.squares);
        // HB may be printed rounded, as long as it is within 0.05; the pass bounds must lie below
        // and above it.
        EXPECT_NEAR(std::stod(fields[6]), *reading.hardness, 0.05);
        EXPECT_LT(std::stod(fields[7]), std::stod(fields[6]));
        EXPECT_GT(std::stod(fields[8]), std::stod(fields[6]));
    }
}

} // namespace
