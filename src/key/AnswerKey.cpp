/*
 * Builds the teacher's key one catalogue entry at a time. Each entry becomes a KeyRow holding D, P
 * and the computed indentation diameter, or the simulator's message when that calculation fails.
 * One fixed list of columns says how every cell is written, and the output picks its columns by
 * field name: the text table first collects all rows in a TextTable and then writes them with a
 * legend, while TSV and CSV rows go out as soon as they are made. A failed row does not stop the
 * run; it only makes the exit status 1.
 */
#include "key/AnswerKey.h"

#include "key/GridReading.h"
#include "key/KeyColumns.h"
#include "key/KeyMessage.h"
#include "key/LoadRatio.h"
#include "key/TextTable.h"
#include "model/IndentDiameter.h"
#include "model/MaterialCatalogue.h"
#include "model/ProgramError.h"
#include "model/StrToInt.h"

#include <ostream>

namespace {

// These defaults are text and go through ReadWholeOption exactly as a value typed by the user
// would.
constexpr std::string_view DefaultBallDiameter = "10";
constexpr std::string_view DefaultLoad = "3000";

// A row lives for one pass of the loop in WriteAnswerKey and refers to its catalogue entry rather
// than copying it.
struct KeyRow {
    const MaterialEntry& entry;
    std::int32_t load;
    std::int32_t ballDiameter;
    double diameter; // valid only when failure is empty
    std::string failure;

    // Recomputed for each cell that asks for it, with nothing cached, so it must only be called
    // when diameter is valid.
    GridReading reading() const { return ReadGrid(load, ballDiameter, diameter); }
};

std::string Whole(std::int64_t value)
{
    return std::to_string(value);
}

// The columns here are a superset in no particular order: the output's field list picks and orders
// them, and any field in TextFields or DataFields missing here makes PickColumns throw
// std::logic_error.
std::vector<KeyColumn<KeyRow>> MakeColumns()
{
    using Output = KeyOutput;
    return {
        {"number", "№", [](const KeyRow& r, Output) { return Whole(r.entry.number); }},
        {"material", "материал",
         [](const KeyRow& r, Output) { return std::string(MaterialName(r.entry)); }},
        {"treatment", "термообработка",
         [](const KeyRow& r, Output) { return std::string(HeatTreatmentName(r.entry.treatment)); }},
        {"HB", "HB", [](const KeyRow& r, Output) { return Whole(r.entry.hardness); }},
        {"d_mm", "d, мм", [](const KeyRow& r, Output o) { return ExactNumber(r.diameter, 4, o); }},
        {"radius_px", "R, пкс",
         [](const KeyRow& r, Output) {
             // The radius of the growing indentation, in its own pixels per millimetre.
             return Whole(IndentRadius(r.diameter, GrowthPixelsPerMillimetre));
         }},
        {"magnified_radius_px", "R×2, пкс",
         [](const KeyRow& r, Output) {
             // The radius on the magnified view, the one the grid is read against.
             return Whole(IndentRadius(r.diameter, MagnifiedPixelsPerMillimetre));
         }},
        {"drawn_diameter_px", "Ø×2, пкс",
         [](const KeyRow& r, Output) { return Whole(r.reading().drawnPixels); }},
        {"grid_squares", "клеток",
         [](const KeyRow& r, Output o) { return Number(r.reading().squares, 1, o); }},
        {"d_counted_mm", "d по клеткам",
         [](const KeyRow& r, Output o) { return Number(r.reading().countedDiameter, 2, o); }},
        {"HB_counted", "HB по клеткам",
         [](const KeyRow& r, Output o) {
             // In data the counted hardness keeps one decimal; for people it is rounded to a whole
             // number.
             return Number(r.reading().hardness, o == Output::Data ? 1 : 0, o);
         }},
        {"excellent", "отлично",
         [](const KeyRow& r, Output) { return ExcellentHardnessText(r.reading()); }},
        {"pass", "зачтено",
         [](const KeyRow& r, Output) { return AcceptedHardnessText(r.reading()); }},
        {"HB_excellent_min", "отлично от",
         [](const KeyRow& r, Output o) { return Number(r.reading().excellent.min, 1, o); }},
        {"HB_excellent_max", "отлично до",
         [](const KeyRow& r, Output o) { return Number(r.reading().excellent.max, 1, o); }},
        {"HB_min", "зачтено от",
         [](const KeyRow& r, Output o) { return Number(r.reading().pass.min, 1, o); }},
        {"HB_max", "зачтено до",
         [](const KeyRow& r, Output o) { return Number(r.reading().pass.max, 1, o); }},
        {"d_over_D", "d/D",
         [](const KeyRow& r, Output o) {
             // With the header's example, d = 4.3711 and D = 10 give 0.43711: data writes it in
             // full, text writes "0.437", with " вне" added when IsValidIndent rejects the pair.
             const double ratio = r.diameter / r.ballDiameter;
             if (o == Output::Data)
                 return Shortest(ratio);
             return Number(ratio, 3, o) + (IsValidIndent(r.diameter, r.ballDiameter) ? "" : " вне");
         }},
        {"valid", "годен",
         [](const KeyRow& r, Output) {
             // Plain "yes"/"no", in every output that picks this field.
             return std::string(IsValidIndent(r.diameter, r.ballDiameter) ? "yes" : "no");
         }},
    };
}

// The entry's own columns come first, so that a failed row shows them before its message.
constexpr std::size_t EntryColumns = 4;

// Text leaves out the band bounds and "valid": it shows the bands as the excellent and pass texts
// and marks an invalid d/D with «вне».
const std::vector<std::string> TextFields = {
    "number",       "material",     "treatment",           "HB",
    "d_mm",         "radius_px",    "magnified_radius_px", "drawn_diameter_px",
    "grid_squares", "d_counted_mm", "HB_counted",          "excellent",
    "pass",         "d_over_D"};

// The first fields keep the order that spreadsheets made from earlier keys read.
const std::vector<std::string> DataFields = {"number",
                                             "material",
                                             "treatment",
                                             "HB",
                                             "d_mm",
                                             "radius_px",
                                             "magnified_radius_px",
                                             "grid_squares",
                                             "drawn_diameter_px",
                                             "d_counted_mm",
                                             "HB_counted",
                                             "HB_min",
                                             "HB_max",
                                             "HB_excellent_min",
                                             "HB_excellent_max",
                                             "d_over_D",
                                             "valid"};

// A failed row writes only its first EntryColumns cells, which never call reading() with the unset
// diameter, followed by the message. Data rows are then padded with empty cells to the header's
// width, while text rows stay short.
std::vector<std::string> Cells(const std::vector<KeyColumn<KeyRow>>& columns, const KeyRow& row,
                               KeyOutput output)
{
    if (row.failure.empty())
        return RowCells(columns, row, output);
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < EntryColumns; ++i)
        cells.push_back(columns[i].cell(row, output));
    cells.push_back(row.failure);
    if (output == KeyOutput::Data)
        cells.resize(columns.size());
    return cells;
}

} // namespace

// For example, "--ball" with "abc" throws "--ball: 'abc' is not a valid integer value", translated
// when a translation is installed.
std::int32_t ReadWholeOption(const std::string& option, const std::string& text)
{
    try {
        return StrToInt(text);
    } catch (const ProgramError&) {
        // The simulator's refusal, in the user's language and naming the option.
        throw ProgramError(Message("%1: '%2' is not a valid integer value", {option, text}));
    }
}

int WriteAnswerKey(const AnswerKeyOptions& options, std::ostream& out)
{
    // D is read before P, so when both are bad only the ball's error is reported.
    const std::int32_t ballDiameter = ReadWholeOption(
        "--ball", options.ballDiameterText.value_or(std::string(DefaultBallDiameter)));
    const std::int32_t load =
        ReadWholeOption("--load", options.loadText.value_or(std::string(DefaultLoad)));

    // Built once per process; each call then copies out its own selection with PickColumns.
    static const std::vector<KeyColumn<KeyRow>> columns = MakeColumns();
    const bool text = options.format == KeyFormat::Table;
    const KeyOutput output = text ? KeyOutput::Text : KeyOutput::Data;
    const auto shown = PickColumns(columns, text ? TextFields : DataFields);

    TextTable table;
    if (text) {
        // Text opens with a line naming D and P, since its rows do not repeat them; data instead
        // opens with the field names.
        out << "D = " << ballDiameter << " мм, P = " << load << " кгс\n";
        table.addRow(ColumnHeadings(shown, output));
    } else
        WriteSeparatedRow(out, ColumnHeadings(shown, output), options.format);

    int status = 0;
    // Rows follow the catalogue's order, and --material keeps only the entry with that number.
    for (const MaterialEntry& entry : MaterialCatalogue) {
        if (options.material && *options.material != entry.number)
            continue;
        // The diameter stays 0 until it is computed; if the calculation fails it is never read.
        KeyRow row{entry, load, ballDiameter, 0, {}};
        try {
            row.diameter = ComputeIndentDiameter(load, entry.hardness, ballDiameter);
        } catch (const ProgramError& failure) {
            row.failure = ShownMessage(failure.message());
            // The loop goes on after a failure, so the other entries still appear and only the
            // status records it.
            status = 1;
        }
        if (text)
            table.addRow(Cells(shown, row, output));
        else
            WriteSeparatedRow(out, Cells(shown, row, output), options.format);
    }
    // Text output appears only here, after every row has been added to the table.
    if (text) {
        table.write(out);
        WriteKeyLegend(out);
        out << "d/D «вне» — отпечаток вне 0.24 D … 0.6 D: при такой нагрузке испытание "
               "недопустимо.\n";
    }
    return status;
}
