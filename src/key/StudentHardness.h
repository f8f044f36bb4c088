#pragma once

// The hardness a student works out from the measured indentation, with the Brinell
// formula HB = 2P / (π D (D − √(D² − d²))). The simulator's own relation between HB
// and d takes π² as 10, so this gives back the table's hardness only to within a
// fraction of a percent.

#include <optional>

// Nothing when the formula has no value: D ≤ 0, d ≤ 0 or d > D.
std::optional<double> BrinellHardness(double load, double ballDiameter, double indentDiameter);
