#pragma once

// The program's colours as Qt paints them.

#include "model/TColor.h"

#include <QColor>

inline QColor ToQColor(TColor colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}
