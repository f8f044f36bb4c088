#pragma once

// What a student reads off the magnified indentation under the measuring grid, and
// the hardness that reading gives: the drawn diameter in pixels and in squares, the
// d those squares stand for, and the hardness a teacher accepts for a count half a
// square («отлично») or one square («зачтено») off either way. The circle's centre
// lies on a grid line, so both edges cut a square and the count is read in tenths.

#include <cstdint>
#include <optional>

// The hardness for a count the given number of squares more (min) and less (max);
// nothing where that count gives no hardness.
struct HardnessBand {
    std::optional<double> min;
    std::optional<double> max;
};

struct GridReading {
    std::int64_t drawnPixels;       // twice the magnified radius
    double squares;                 // drawnPixels in squares of the grid
    double countedDiameter;         // d in mm that the squares give
    std::optional<double> hardness; // HB from countedDiameter
    HardnessBand excellent;         // half a square off
    HardnessBand pass;              // one square off
};

// Worked example: D = 10, P = 3000, d = 4.3711 draws a magnified radius of 87
// pixels, 174 pixels or 17.4 squares across, which stand for d = 4.35 mm.
GridReading ReadGrid(std::int32_t load, std::int32_t ballDiameter, double indentDiameter);

// Millimetres of d that one square of the grid spans on the magnified view: 0.25.
double MillimetresPerSquare();
