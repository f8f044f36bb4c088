#include "key/VariantKey.h"

#include "key/GridReading.h"
#include "key/LoadRatio.h"
#include "key/TextTable.h"

#include <ostream>
#include <string>

namespace {

std::vector<std::string> TableCells(const Variant& variant)
{
    const MaterialEntry& material = variant.material;
    const GridReading reading =
        ReadGrid(variant.load, variant.ballDiameter, variant.indentDiameter);
    return {
        std::to_string(variant.number),        std::to_string(material.number),
        std::string(MaterialName(material)),   std::string(HeatTreatmentName(material.treatment)),
        std::to_string(variant.ballDiameter),  std::to_string(variant.load),
        Shortest(StandardLoadRatio(material)), Fixed(variant.indentDiameter, 4),
        std::to_string(reading.drawnPixels),   Fixed(reading.squares, 1),
        Fixed(reading.countedDiameter, 2),     Fixed(reading.hardness, 0, KeyFormat::Table),
        AcceptedHardnessText(reading)};
}

std::vector<std::string> DataFields(const Variant& variant, KeyFormat format)
{
    const MaterialEntry& material = variant.material;
    const GridReading reading =
        ReadGrid(variant.load, variant.ballDiameter, variant.indentDiameter);
    return {std::to_string(variant.number),
            std::to_string(material.number),
            std::to_string(variant.ballDiameter),
            std::to_string(variant.load),
            Shortest(variant.indentDiameter),
            Fixed(reading.squares, 1),
            Fixed(reading.hardness, 1, format),
            Fixed(reading.hardnessMin, 1, format),
            Fixed(reading.hardnessMax, 1, format),
            std::string(MaterialName(material)),
            std::string(HeatTreatmentName(material.treatment)),
            std::to_string(material.hardness),
            Shortest(StandardLoadRatio(material)),
            std::to_string(reading.drawnPixels),
            Fixed(reading.countedDiameter, 2)};
}

} // namespace

void WriteVariantKey(const std::vector<Variant>& variants, std::string_view seed, KeyFormat format,
                     std::ostream& out)
{
    if (format != KeyFormat::Table) {
        WriteSeparatedRow(out,
                          {"variant", "material", "D", "P", "d", "squares", "HB", "HB_min",
                           "HB_max", "material_name", "treatment", "table_HB", "P_over_D2",
                           "drawn_diameter_px", "d_counted_mm"},
                          format);
        for (const Variant& variant : variants)
            WriteSeparatedRow(out, DataFields(variant, format), format);
        return;
    }
    out << "Варианты: " << variants.size() << ", группа «" << seed << "»\n";
    TextTable table;
    table.addRow({"вариант", "№", "материал", "термообработка", "D, мм", "P, кгс", "P/D²", "d, мм",
                  "Ø×2, пкс", "клеток", "d по клеткам", "HB по клеткам", "HB ±1 клетка"});
    for (const Variant& variant : variants)
        table.addRow(TableCells(variant));
    table.write(out);
    WriteKeyLegend(out);
}
