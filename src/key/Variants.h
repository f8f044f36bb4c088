#pragma once

// Individual assignments for a group of students, drawn reproducibly from a secret
// seed text. Each names a material of the table, a ball diameter
// D and a load P as a lab would choose them: P = K · D² with the standard ratio K of
// the material's class, and only tests whose indentation is valid and can be counted
// on the magnified view. d itself comes from the simulator's model.

#include "model/MaterialCatalogue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Variant {
    int number; // 1 … N; 0 for a test not yet dealt out
    MaterialEntry material;
    std::int32_t ballDiameter; // D, mm
    std::int32_t load;         // P, kgf
    double indentDiameter;     // d, mm, as the simulator computes it
    std::string student;       // the name the variant is dealt to, if the list gave one
};

// A group's variants with the label printed on its slips and the secret they were
// drawn from, which only the key's pages carry.
struct VariantGroup {
    std::string label; // the group's name, or empty
    std::string seed;
    std::vector<Variant> variants;
};

// A ball diameter or a load that the teacher fixes for every variant.
struct VariantLimits {
    std::optional<std::int32_t> ballDiameter;
    std::optional<std::int32_t> load;
};

inline constexpr int MaxVariants = 1000;

// The whole-number diameters of the standard's balls, the largest first: a count one
// square off moves HB less on a larger indentation.
inline constexpr std::array<std::int32_t, 4> BallDiameters = {10, 5, 2, 1};

// The magnified indentation must span this many squares at least: a count one square
// off then moves HB by a third at most. This leaves out every ball of 2 and 1 mm,
// whose valid indentations span at most 4.8 squares, so variants use 10 and 5 mm.
inline constexpr double MinimumSquares = 8;

// The tests a lab could give on this material within the limits, largest ball first.
std::vector<Variant> UsableTests(const MaterialEntry& material, const VariantLimits& limits);

// What is wrong with a count of variants: "--variants: a whole number from 1 to 1000 …".
std::string VariantCountMessage(const std::string& given);

// Throws std::invalid_argument for a count outside 1 … MaxVariants.
void CheckVariantCount(int count);

// Variants 1 … count; neighbouring variants differ in material, and a group no larger
// than the number of usable materials gets each material at most once. Each variant
// takes the largest ball whose drawn diameter no earlier variant shows, so that no two
// students see the same picture while the tests allow. Throws
// std::invalid_argument for a count outside 1 … MaxVariants and for limits that leave
// no material, or only one for more than one variant.
std::vector<Variant> DrawVariants(int count, std::string_view seed, const VariantLimits& limits);
