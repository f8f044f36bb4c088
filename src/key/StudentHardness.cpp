/*
 * Computes the Brinell formula and rejects the inputs for which it is undefined; d equal to D is
 * allowed and gives 2P/(πD²).
 */
#include "key/StudentHardness.h"

#include <cmath>
#include <numbers>

std::optional<double> BrinellHardness(double load, double ballDiameter, double indentDiameter)
{
    const double D = ballDiameter;
    const double d = indentDiameter;
    if (D <= 0 || d <= 0 || d > D)
        return std::nullopt;
    return 2 * load / (std::numbers::pi * D * (D - std::sqrt(D * D - d * d)));
}
