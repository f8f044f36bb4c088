#pragma once

// What a student reads off the magnified indentation under the measuring grid, and
// the hardness that reading gives: the drawn diameter in pixels and in squares, the
// d those squares stand for, and the hardness a teacher accepts for a count one
// square off either way.

#include <cstdint>
#include <optional>

struct GridReading {
    std::int64_t drawnPixels;          // twice the magnified radius
    double squares;                    // drawnPixels in squares of the grid
    double countedDiameter;            // d in mm that the squares give
    std::optional<double> hardness;    // HB from countedDiameter
    std::optional<double> hardnessMin; // HB for one square more
    std::optional<double> hardnessMax; // HB for one square less
};

// Worked example: D = 10, P = 3000, d = 4.3711 draws a magnified radius of 87
// pixels, 174 pixels or 17.4 squares across, which stand for d = 4.35 mm.
GridReading ReadGrid(std::int32_t load, std::int32_t ballDiameter, double indentDiameter);

// Millimetres of d that one square of the grid spans on the magnified view: 0.25.
double MillimetresPerSquare();
