#pragma once

// The load a lab puts on a ball of diameter D for a given material: P = K · D², with
// the ratio K = P/D² (kgf/mm²) that the Brinell standard prescribes for the metal's
// class and hardness range, and the ball it is tested with: steel up to 450 HB, a hard
// alloy above, designated HBW.

#include "model/MaterialCatalogue.h"

#include <cstdint>
#include <string>
#include <string_view>

// The ratio P/D² for a catalogue entry: 30, 10 or 2.5.
double StandardLoadRatio(const MaterialEntry& entry);

// Whether d lies within 0.24 D … 0.6 D, the range in which a Brinell test is valid.
bool IsValidIndent(double indentDiameter, double ballDiameter);

// Above 450 HB a steel ball flattens; the standard then prescribes a hard-alloy ball.
bool NeedsHardAlloyBall(const MaterialEntry& entry);

// "HB" for a steel ball, "HBW" for a hard-alloy one.
std::string_view HardnessSymbol(const MaterialEntry& entry);

// "229 HB 10/3000": a hardness with its symbol, D and P, as a protocol writes it.
std::string HardnessDesignation(double hardness, const MaterialEntry& entry,
                                std::int32_t ballDiameter, std::int32_t load);
