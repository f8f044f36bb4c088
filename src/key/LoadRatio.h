#pragma once

// The load a lab puts on a ball of diameter D for a given material: P = K · D², with
// the ratio K = P/D² (kgf/mm²) that the Brinell standard prescribes for the metal's
// class and hardness range.

#include "model/MaterialCatalogue.h"

// The ratio P/D² for a catalogue entry: 30, 10 or 2.5.
double StandardLoadRatio(const MaterialEntry& entry);

// Whether d lies within 0.24 D … 0.6 D, the range in which a Brinell test is valid.
bool IsValidIndent(double indentDiameter, double ballDiameter);
