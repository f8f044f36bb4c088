/*
 * Describes every column a variant key can show, and writes a group's key either as tab- or
 * comma-separated data or as a plain-text table. MakeColumns pairs each data key with a Russian
 * heading and a cell function. VariantDataFields and TextFields choose which keys each form shows
 * and in what order, and WriteVariantKey passes them to PickColumns, ColumnHeadings and RowCells.
 * Each cell taken from the grid calls ReadGrid again through ReadingOf.
 */
#include "key/VariantKey.h"

#include "key/GridReading.h"
#include "key/LoadRatio.h"
#include "key/TextTable.h"

#include <algorithm>
#include <ostream>

namespace {

GridReading ReadingOf(const Variant& variant)
{
    return ReadGrid(variant.load, variant.ballDiameter, variant.indentDiameter);
}

std::string Whole(std::int64_t value)
{
    return std::to_string(value);
}

// Each entry gives the data key, the table heading, and a function from a variant and an output
// kind to the cell's text. KeyOutput::Data and KeyOutput::Text let the same cell be written
// differently in data and in the table.
std::vector<KeyColumn<Variant>> MakeColumns()
{
    using Output = KeyOutput;
    return {
        {"variant", "вариант", [](const Variant& v, Output) { return Whole(v.number); }},
        {"student", "студент", [](const Variant& v, Output) { return v.student; }},
        {"material", "№", [](const Variant& v, Output) { return Whole(v.material.number); }},
        {"table_row", "строка",
         [](const Variant& v, Output) { return Whole(v.material.tableRow); }},
        {"material_name", "материал",
         [](const Variant& v, Output) { return std::string(MaterialName(v.material)); }},
        {"treatment", "термообработка",
         [](const Variant& v, Output) {
             return std::string(HeatTreatmentName(v.material.treatment));
         }},
        {"table_HB", "HB таблицы",
         [](const Variant& v, Output) { return Whole(v.material.hardness); }},
        {"D", "D, мм", [](const Variant& v, Output) { return Whole(v.ballDiameter); }},
        {"P", "P, кгс", [](const Variant& v, Output) { return Whole(v.load); }},
        {"P_over_D2", "P/D²",
         [](const Variant& v, Output o) {
             return ShortestNumber(StandardLoadRatio(v.material), o);
         }},
        {"d", "d, мм",
         [](const Variant& v, Output o) { return ExactNumber(v.indentDiameter, 4, o); }},
        {"drawn_diameter_px", "Ø×2, пкс",
         [](const Variant& v, Output) { return Whole(ReadingOf(v).drawnPixels); }},
        {"squares", "клеток",
         [](const Variant& v, Output o) { return Number(ReadingOf(v).squares, 1, o); }},
        {"d_counted_mm", "d по клеткам",
         [](const Variant& v, Output o) { return Number(ReadingOf(v).countedDiameter, 2, o); }},
        {"HB", "HB по клеткам",
         [](const Variant& v, Output o) {
             // The counted HB keeps one decimal in data and is rounded to a whole number in the
             // table.
             return Number(ReadingOf(v).hardness, o == Output::Data ? 1 : 0, o);
         }},
        {"designation", "обозначение",
         [](const Variant& v, Output) {
             const GridReading reading = ReadingOf(v);
             // Without a hardness, as when the count passes D, the designation is an em dash, like
             // the bands.
             return reading.hardness
                        ? HardnessDesignation(*reading.hardness, v.material, v.ballDiameter, v.load)
                        : std::string("—");
         }},
        {"excellent", "отлично",
         [](const Variant& v, Output) { return ExcellentHardnessText(ReadingOf(v)); }},
        {"pass", "зачтено",
         [](const Variant& v, Output) { return AcceptedHardnessText(ReadingOf(v)); }},
        {"HB_excellent_min", "отлично от",
         [](const Variant& v, Output o) { return Number(ReadingOf(v).excellent.min, 1, o); }},
        {"HB_excellent_max", "отлично до",
         [](const Variant& v, Output o) { return Number(ReadingOf(v).excellent.max, 1, o); }},
        {"HB_min", "зачтено от",
         [](const Variant& v, Output o) { return Number(ReadingOf(v).pass.min, 1, o); }},
        {"HB_max", "зачтено до",
         [](const Variant& v, Output o) { return Number(ReadingOf(v).pass.max, 1, o); }},
    };
}

std::vector<std::string> TextFields(const VariantGroup& group)
{
    // The table leaves out the material number, the table HB, the counted HB and the four numeric
    // band bounds, and shows the bands as text instead.
    std::vector<std::string> fields = {"variant",
                                       "table_row",
                                       "material_name",
                                       "treatment",
                                       "D",
                                       "P",
                                       "P_over_D2",
                                       "d",
                                       "drawn_diameter_px",
                                       "squares",
                                       "d_counted_mm",
                                       "designation",
                                       "excellent",
                                       "pass"};
    // The student column goes right after the variant number, and only when some variant has a
    // name.
    if (HasStudents(group))
        fields.insert(fields.begin() + 1, "student");
    return fields;
}

} // namespace

const std::vector<KeyColumn<Variant>>& VariantKeyColumns()
{
    // Built once on the first call and shared by every later call.
    static const std::vector<KeyColumn<Variant>> columns = MakeColumns();
    return columns;
}

bool HasStudents(const VariantGroup& group)
{
    // One named variant is enough to add the student column for the whole group; unnamed variants
    // then get an empty cell.
    return std::ranges::any_of(group.variants, [](const Variant& v) { return !v.student.empty(); });
}

std::vector<std::string> VariantDataFields(const VariantGroup& group)
{
    // The first fields keep the order that spreadsheets made from earlier keys read.
    std::vector<std::string> fields = {"variant",
                                       "material",
                                       "D",
                                       "P",
                                       "d",
                                       "squares",
                                       "HB",
                                       "HB_min",
                                       "HB_max",
                                       "material_name",
                                       "treatment",
                                       "table_HB",
                                       "P_over_D2",
                                       "drawn_diameter_px",
                                       "d_counted_mm",
                                       "HB_excellent_min",
                                       "HB_excellent_max",
                                       "table_row",
                                       "designation"};
    // Here the student goes last, unlike in the table, so the earlier fields keep their positions.
    if (HasStudents(group))
        fields.push_back("student");
    return fields;
}

void WriteVariantKey(const VariantGroup& group, KeyFormat format, std::ostream& out)
{
    // TSV and CSV get one heading row and one row per variant, with no title, seed or legend.
    if (format != KeyFormat::Table) {
        const auto columns = PickColumns(VariantKeyColumns(), VariantDataFields(group));
        WriteSeparatedRow(out, ColumnHeadings(columns, KeyOutput::Data), format);
        for (const Variant& variant : group.variants)
            WriteSeparatedRow(out, RowCells(columns, variant, KeyOutput::Data), format);
        return;
    }
    // The title line gives the variant count, the label only when one is set, and the seed next to
    // the option that takes it.
    out << "Варианты: " << group.variants.size();
    if (!group.label.empty())
        out << ", группа «" << group.label << "»";
    out << "; секрет (--seed): «" << group.seed << "»\n";
    const auto columns = PickColumns(VariantKeyColumns(), TextFields(group));
    TextTable table;
    table.addRow(ColumnHeadings(columns, KeyOutput::Text));
    for (const Variant& variant : group.variants)
        table.addRow(RowCells(columns, variant, KeyOutput::Text));
    table.write(out);
    // The legend is written only under the table.
    WriteKeyLegend(out);
}
