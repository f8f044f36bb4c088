/*
 * Draws a group's variants in two stages. For one material, UsableTests lists each ball the limits
 * allow with its standard load P = K·D². A test is kept only when the load is a whole number, the
 * model gives a valid indentation and the magnified view spans at least MinimumSquares.
 * DrawVariants then deals materials from seeded decks of the usable ones, reshuffled whenever a
 * deck runs out. Within each material it takes the test whose drawn diameter in pixels has been
 * shown least so far.
 */
#include "key/Variants.h"

#include "key/GridReading.h"
#include "key/KeyMessage.h"
#include "key/LoadRatio.h"
#include "key/SeededDraw.h"
#include "model/IndentDiameter.h"
#include "model/ProgramError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

namespace {

std::optional<std::int32_t> StandardLoad(const MaterialEntry& material, std::int32_t ballDiameter)
{
    // Loads that are not whole kgf, or that would overflow int32, are dropped; a ratio of 2.5 with
    // D = 1 gives 2.5 and no test.
    const double load = StandardLoadRatio(material) * ballDiameter * ballDiameter;
    if (load != std::floor(load) || load > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(load);
}

// "--ball 10 --load 1500": the options that set the limits, to name them in a message.
std::string LimitsText(const VariantLimits& limits)
{
    std::string text;
    if (limits.ballDiameter)
        text += "--ball " + std::to_string(*limits.ballDiameter);
    if (limits.load)
        text +=
            std::string(limits.ballDiameter ? " " : "") + "--load " + std::to_string(*limits.load);
    // With neither ball nor load limited, no option narrowed the choice, so the message names
    // --variants.
    return text.empty() ? "--variants" : text;
}

// Each material once in a seeded order; the first differs from the material dealt
// just before.
std::vector<std::size_t> Shuffled(std::vector<std::size_t> deck, SeededDraw& draw,
                                  std::optional<std::size_t> previous)
{
    // Shuffles from the back, swapping each place with one drawn below i, so each material still
    // appears once.
    for (std::size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[draw.below(i)]);
    // Only when the deck's first material equals the one dealt last is it swapped with a place
    // drawn from 1 … size − 1, so neighbours across a reshuffle differ. This needs at least two
    // materials, which DrawVariants ensures before dealing more than one variant.
    if (previous && deck.front() == *previous)
        std::swap(deck.front(), deck[1 + draw.below(deck.size() - 1)]);
    return deck;
}

std::int64_t DrawnPixels(const Variant& test)
{
    return ReadGrid(test.load, test.ballDiameter, test.indentDiameter).drawnPixels;
}

using DiameterCounts = std::map<std::int64_t, int>; // how many variants show each

// The test whose drawn diameter the fewest variants show; the largest ball among
// equals, as the tests come largest first.
std::size_t LeastSeenTest(const std::vector<Variant>& tests, const DiameterCounts& shown)
{
    const auto seen = [&](const Variant& test) {
        const auto found = shown.find(DrawnPixels(test));
        return found == shown.end() ? 0 : found->second;
    };
    // min_element keeps the first of equal counts, so ties go to the larger ball; diameters not
    // yet shown count as 0.
    return std::ranges::min_element(tests, {}, seen) - tests.begin();
}

} // namespace

std::vector<Variant> UsableTests(const MaterialEntry& material, const VariantLimits& limits)
{
    std::vector<Variant> tests;
    const auto consider = [&](std::int32_t ballDiameter) {
        const std::optional<std::int32_t> load = StandardLoad(material, ballDiameter);
        // A ball is skipped when it is not positive, when its load is not whole, or when its load
        // differs from a fixed --load.
        if (ballDiameter <= 0 || !load || (limits.load && *limits.load != *load))
            return;
        double indentDiameter = 0;
        try {
            indentDiameter = ComputeIndentDiameter(*load, material.hardness, ballDiameter);
        } catch (const ProgramError&) {
            return;
        }
        if (IsValidIndent(indentDiameter, ballDiameter) &&
            ReadGrid(*load, ballDiameter, indentDiameter).squares >= MinimumSquares)
            tests.push_back({0, material, ballDiameter, *load, indentDiameter, {}});
    };
    // A fixed --ball is the only ball tried. Otherwise the standard balls are tried largest first,
    // an order that LeastSeenTest's tie rule relies on.
    if (limits.ballDiameter)
        consider(*limits.ballDiameter);
    else
        for (const std::int32_t ballDiameter : BallDiameters)
            consider(ballDiameter);
    return tests;
}

std::string VariantCountMessage(const std::string& given)
{
    return Message("--variants: a whole number from 1 to %1 is needed, not '%2'",
                   {std::to_string(MaxVariants), given});
}

void CheckVariantCount(int count)
{
    if (count < 1 || count > MaxVariants)
        throw std::invalid_argument(VariantCountMessage(std::to_string(count)));
}

std::vector<Variant> DrawVariants(int count, std::string_view seed, const VariantLimits& limits)
{
    CheckVariantCount(count);

    std::vector<std::vector<Variant>> tests;
    std::vector<std::size_t> usable;
    for (const MaterialEntry& material : MaterialCatalogue) {
        tests.push_back(UsableTests(material, limits));
        if (!tests.back().empty())
            usable.push_back(tests.size() - 1);
    }
    if (usable.empty())
        throw std::invalid_argument(
            Message("%1: no material gets a valid indentation (0.24 D ... 0.6 D) at its standard "
                    "P/D² that spans at least 8 squares on the magnified view",
                    {LimitsText(limits)}));
    // With one material and more than one variant, neighbours would repeat it, and Shuffled could
    // not swap it away.
    if (usable.size() == 1 && count > 1)
        throw std::invalid_argument(
            Message("%1: only material %2 can be tested, so neighbouring variants could not "
                    "differ in material",
                    {LimitsText(limits), std::to_string(usable.front() + 1)}));

    SeededDraw draw(seed);
    std::vector<Variant> variants;
    std::vector<std::size_t> deck;
    std::size_t dealt = 0;
    DiameterCounts shown;
    while (variants.size() < static_cast<std::size_t>(count)) {
        // A fresh deck starts once the previous one is all dealt. When count is no more than the
        // usable materials, only the first deck is used, so no material repeats.
        if (dealt == deck.size()) {
            std::optional<std::size_t> previous;
            if (!variants.empty())
                previous = static_cast<std::size_t>(variants.back().material.number - 1);
            deck = Shuffled(usable, draw, previous);
            dealt = 0;
        }
        const std::vector<Variant>& choices = tests[deck[dealt++]];
        Variant variant = choices[LeastSeenTest(choices, shown)];
        // Counted by drawn pixels rather than by d, so tests that draw the same picture count as
        // one.
        shown[DrawnPixels(variant)] += 1;
        variant.number = static_cast<int>(variants.size()) + 1;
        variants.push_back(variant);
    }
    return variants;
}
