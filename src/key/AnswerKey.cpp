#include "key/AnswerKey.h"

#include "key/GridReading.h"
#include "key/LoadRatio.h"
#include "key/TextTable.h"
#include "key/Variants.h"
#include "model/IndentDiameter.h"
#include "model/MaterialCatalogue.h"
#include "model/ProgramError.h"
#include "model/StrToInt.h"

#include <ostream>
#include <stdexcept>

namespace {

constexpr std::string_view DefaultBallDiameter = "10";
constexpr std::string_view DefaultLoad = "3000";

struct KeyRow {
    const MaterialEntry& entry;
    std::optional<double> diameter; // nothing when the calculation failed
    std::string failure;
};

std::vector<std::string> EntryCells(const MaterialEntry& entry)
{
    return {std::to_string(entry.number), std::string(MaterialName(entry)),
            std::string(HeatTreatmentName(entry.treatment)), std::to_string(entry.hardness)};
}

std::vector<std::string> TableCells(const KeyRow& row, std::int32_t load, std::int32_t ballDiameter)
{
    std::vector<std::string> cells = EntryCells(row.entry);
    if (!row.diameter) {
        cells.push_back(row.failure);
        return cells;
    }
    const double d = *row.diameter;
    const GridReading reading = ReadGrid(load, ballDiameter, d);
    const double ratio = d / ballDiameter;
    cells.insert(cells.end(),
                 {Fixed(d, 4), std::to_string(IndentRadius(d, GrowthPixelsPerMillimetre)),
                  std::to_string(IndentRadius(d, MagnifiedPixelsPerMillimetre)),
                  std::to_string(reading.drawnPixels), Fixed(reading.squares, 1),
                  Fixed(reading.countedDiameter, 2), Fixed(reading.hardness, 0, KeyFormat::Table),
                  AcceptedHardnessText(reading),
                  Fixed(ratio, 3) + (IsValidIndent(d, ballDiameter) ? "" : " вне")});
    return cells;
}

const std::vector<std::string> DataHeader = {"number",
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
                                             "d_over_D",
                                             "valid"};

std::vector<std::string> DataFields(const KeyRow& row, std::int32_t load, std::int32_t ballDiameter,
                                    KeyFormat format)
{
    std::vector<std::string> fields = EntryCells(row.entry);
    if (!row.diameter) {
        fields.push_back(row.failure);
        fields.resize(DataHeader.size());
        return fields;
    }
    const double d = *row.diameter;
    const GridReading reading = ReadGrid(load, ballDiameter, d);
    fields.insert(fields.end(),
                  {Shortest(d), std::to_string(IndentRadius(d, GrowthPixelsPerMillimetre)),
                   std::to_string(IndentRadius(d, MagnifiedPixelsPerMillimetre)),
                   Fixed(reading.squares, 1), std::to_string(reading.drawnPixels),
                   Fixed(reading.countedDiameter, 2), Fixed(reading.hardness, 1, format),
                   Fixed(reading.hardnessMin, 1, format), Fixed(reading.hardnessMax, 1, format),
                   Shortest(d / ballDiameter), IsValidIndent(d, ballDiameter) ? "yes" : "no"});
    return fields;
}

int ParseMaterialNumber(const std::string& text)
{
    const int number = StrToInt(text);
    if (!FindMaterial(number))
        throw std::invalid_argument("--material must be a catalogue number from 1 to 26, not '" +
                                    text + "'");
    return number;
}

int ParseVariantCount(const std::string& text)
{
    const std::string reason = "--variants must be a whole number from 1 to " +
                               std::to_string(MaxVariants) + ", not '" + text + "'";
    try {
        const int count = StrToInt(text);
        if (count < 1 || count > MaxVariants)
            throw std::invalid_argument(reason);
        return count;
    } catch (const ProgramError&) {
        throw std::invalid_argument(reason);
    }
}

void CheckCombination(const AnswerKeyOptions& options, bool seedGiven, int formats)
{
    if (formats > 1)
        throw std::invalid_argument("--tsv and --csv cannot be given together");
    if (options.variants && !seedGiven)
        throw std::invalid_argument("--variants needs --seed TEXT, the group's name for instance");
    if (!options.variants && seedGiven)
        throw std::invalid_argument("--seed goes with --variants N");
    if (!options.variants && options.pdfFile)
        throw std::invalid_argument("--pdf needs --variants N and --seed TEXT");
    if (options.variants && options.material)
        throw std::invalid_argument("--material does not go with --variants");
    if (options.pdfFile && options.pdfFile->empty())
        throw std::invalid_argument("--pdf needs a file name");
}

} // namespace

AnswerKeyOptions ParseAnswerKeyArguments(const std::vector<std::string>& arguments)
{
    AnswerKeyOptions options;
    bool seedGiven = false;
    int formats = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size())
                throw std::invalid_argument(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--ball")
            options.ballDiameterText = value();
        else if (argument == "--load")
            options.loadText = value();
        else if (argument == "--material") {
            try {
                options.material = ParseMaterialNumber(value());
            } catch (const ProgramError& failure) {
                throw std::invalid_argument(ShownMessage(failure.what()));
            }
        } else if (argument == "--variants")
            options.variants = ParseVariantCount(value());
        else if (argument == "--seed") {
            options.seed = value();
            seedGiven = true;
        } else if (argument == "--pdf")
            options.pdfFile = value();
        else if (argument == "--tsv" || argument == "--csv") {
            options.format = argument == "--tsv" ? KeyFormat::Tsv : KeyFormat::Csv;
            formats += 1;
        } else if (argument == "--help" || argument == "-h")
            options.help = true;
        else
            throw std::invalid_argument("unknown argument '" + argument + "'; see --help");
    }
    CheckCombination(options, seedGiven, formats);
    return options;
}

int WriteAnswerKey(const AnswerKeyOptions& options, std::ostream& out)
{
    const std::int32_t ballDiameter =
        StrToInt(options.ballDiameterText.value_or(std::string(DefaultBallDiameter)));
    const std::int32_t load = StrToInt(options.loadText.value_or(std::string(DefaultLoad)));

    TextTable table;
    if (options.format == KeyFormat::Table) {
        out << "D = " << ballDiameter << " мм, P = " << load << " кгс\n";
        table.addRow({"№", "материал", "термообработка", "HB", "d, мм", "R, пкс", "R×2, пкс",
                      "Ø×2, пкс", "клеток", "d по клеткам", "HB по клеткам", "HB ±1 клетка",
                      "d/D"});
    } else
        WriteSeparatedRow(out, DataHeader, options.format);

    int status = 0;
    for (const MaterialEntry& entry : MaterialCatalogue) {
        if (options.material && *options.material != entry.number)
            continue;
        KeyRow row{entry, std::nullopt, {}};
        try {
            row.diameter = ComputeIndentDiameter(load, entry.hardness, ballDiameter);
        } catch (const ProgramError& failure) {
            row.failure = ShownMessage(failure.what());
            status = 1;
        }
        if (options.format == KeyFormat::Table)
            table.addRow(TableCells(row, load, ballDiameter));
        else
            WriteSeparatedRow(out, DataFields(row, load, ballDiameter, options.format),
                              options.format);
    }
    if (options.format == KeyFormat::Table) {
        table.write(out);
        WriteKeyLegend(out);
        out << "d/D «вне» — отпечаток вне 0.24 D … 0.6 D: при такой нагрузке испытание "
               "недопустимо.\n";
    }
    return status;
}

void WriteAnswerKeyUsage(std::ostream& out)
{
    out << "Usage: brinell-key [--ball D] [--load P] [--material N] [--tsv | --csv]\n"
           "       brinell-key --variants N --seed TEXT [--ball D] [--load P] [--tsv | --csv]\n"
           "                   [--pdf FILE]\n"
           "\n"
           "Prints, for every material of the simulator's table (or for entry N), the\n"
           "Brinell hardness and the indentation the simulator draws for a ball of D mm\n"
           "under a load of P kgf (defaults 10 and 3000, read as the simulator reads them):\n"
           "d in mm, the radius R = Round(10 d) in pixels of the growing indentation, the\n"
           "radius Round(20 d) of the magnified one and its diameter in pixels and in\n"
           "squares of the measuring grid (10 pixels, 0.25 mm of d), the d and the hardness\n"
           "that count gives, the hardness for a count one square off either way, and d/D,\n"
           "marked when it lies outside 0.24 ... 0.6, where the test is not valid.\n"
           "\n"
           "  --variants N   N individual variants (1 to 1000) with their key: material,\n"
           "                 D and P = K D² with the standard ratio K of the material's\n"
           "                 class; --ball and --load, if given, fix D or P for all\n"
           "  --seed TEXT    the text the variants are drawn from, the group's name for\n"
           "                 instance: the same text always gives the same variants\n"
           "  --pdf FILE     also writes an A4 sheet: a slip for each student and the key\n"
           "  --tsv          tab-separated rows under a header line, d to full precision\n"
           "  --csv          the same as comma-separated values, for a spreadsheet\n"
           "\n"
           "Exit status: 0; 1 when a row's calculation fails (the row shows the\n"
           "simulator's message); 2 for bad arguments or a sheet that cannot be written.\n";
}
