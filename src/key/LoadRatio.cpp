#include "key/LoadRatio.h"

#include "key/KeyText.h"

#include <string_view>

namespace {

bool IsFerrous(const MaterialEntry& entry)
{
    const std::string_view name = MaterialName(entry);
    return name.starts_with("сталь") || name == "железо";
}

} // namespace

// The ratios of ГОСТ 9012-59 (its table of test conditions by metal and hardness):
//   ferrous metals, HB 140 … 450             P/D² = 30
//   ferrous metals, HB below 140             P/D² = 10
//   non-ferrous metals, HB above 130         P/D² = 30
//   non-ferrous metals, HB 35 … 130          P/D² = 10
//   non-ferrous metals, HB 8 … 35            P/D² = 2.5
// ISO 6506-1 (its table of force-diameter ratios) allows the same ratios for the
// aluminium, copper, duralumin and brass of this table. The hardened steel У7 (HB 612)
// lies above the range of a steel ball; it is tested with a hard-alloy ball (HBW) at
// the steels' ratio, as ISO 6506-1 allows up to 650 HBW.
double StandardLoadRatio(const MaterialEntry& entry)
{
    if (IsFerrous(entry))
        return entry.hardness >= 140 ? 30 : 10;
    if (entry.hardness > 130)
        return 30;
    return entry.hardness >= 35 ? 10 : 2.5;
}

bool IsValidIndent(double indentDiameter, double ballDiameter)
{
    return indentDiameter >= 0.24 * ballDiameter && indentDiameter <= 0.6 * ballDiameter;
}

bool NeedsHardAlloyBall(const MaterialEntry& entry)
{
    return entry.hardness > 450;
}

std::string_view HardnessSymbol(const MaterialEntry& entry)
{
    return NeedsHardAlloyBall(entry) ? "HBW" : "HB";
}

std::string HardnessDesignation(double hardness, const MaterialEntry& entry,
                                std::int32_t ballDiameter, std::int32_t load)
{
    return Fixed(hardness, 0) + " " + std::string(HardnessSymbol(entry)) + " " +
           std::to_string(ballDiameter) + "/" + std::to_string(load);
}
