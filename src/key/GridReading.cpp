/*
 * Turns an indentation diameter into what a student counts on the grid: the magnified drawn width
 * in pixels, that width in grid squares, the d those squares stand for and the hardness it gives.
 * It also gives the hardness at a count half a square and one square off either way. With the
 * header's example, a count of 17.4 squares stands for 4.35 mm, so the excellent band is read at
 * 4.475 and 4.225 mm and the pass band at 4.6 and 4.1 mm.
 */
#include "key/GridReading.h"

#include "key/StudentHardness.h"
#include "model/IndentDiameter.h"

double MillimetresPerSquare()
{
    // The magnified view draws Round(20 d) pixels of radius, 40 pixels of diameter
    // for every millimetre of d.
    return static_cast<double>(GridPitch) / (2 * MagnifiedPixelsPerMillimetre);
}

GridReading ReadGrid(std::int32_t load, std::int32_t ballDiameter, double indentDiameter)
{
    GridReading reading{};
    reading.drawnPixels = 2 * IndentRadius(indentDiameter, MagnifiedPixelsPerMillimetre);
    reading.squares = static_cast<double>(reading.drawnPixels) / GridPitch;
    const double square = MillimetresPerSquare();
    reading.countedDiameter = reading.squares * square;
    reading.hardness = BrinellHardness(load, ballDiameter, reading.countedDiameter);
    // A larger d gives a lower hardness, so the count plus the offset gives min and the count
    // minus it gives max.
    const auto band = [&](double squaresOff) {
        return HardnessBand{
            BrinellHardness(load, ballDiameter, reading.countedDiameter + squaresOff * square),
            BrinellHardness(load, ballDiameter, reading.countedDiameter - squaresOff * square)};
    };
    reading.excellent = band(0.5);
    reading.pass = band(1);
    return reading;
}
