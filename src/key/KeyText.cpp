/*
 * Turns the key's numbers into text with std::to_chars, so the decimal point does not depend on
 * the locale, and writes rows as tab- or comma-separated fields. Fixed and Shortest serve every
 * writer of numbers, and WriteSeparatedRow quotes fields only for CSV, through CsvField. BandText
 * turns one of a GridReading's bands into the text its two public wrappers return.
 */
#include "key/KeyText.h"

#include "key/GridReading.h"

#include <charconv>
#include <ostream>

std::string Fixed(double value, int decimals)
{
    // std::to_chars, unlike printf, ignores the locale that Qt sets from the user's.
    char text[400];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

std::string Fixed(std::optional<double> value, int decimals, KeyFormat format)
{
    if (value)
        return Fixed(*value, decimals);
    return format == KeyFormat::Table ? "—" : "";
}

std::string Shortest(double value)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

namespace {

// A field is quoted only when it holds a comma, a quote, CR or LF; inner quotes are doubled, so
// a"b becomes "a""b".
std::string CsvField(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

// A separator goes before every field but the first. CSV rows end with CRLF and TSV rows with LF,
// and TSV fields are written unquoted.
void WriteSeparatedRow(std::ostream& out, const std::vector<std::string>& fields, KeyFormat format)
{
    const bool csv = format == KeyFormat::Csv;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << (i ? (csv ? "," : "\t") : "") << (csv ? CsvField(fields[i]) : fields[i]);
    out << (csv ? "\r\n" : "\n");
}

namespace {

std::string BandText(const GridReading& reading, const HardnessBand& band)
{
    // A larger count can pass D, where the formula has no value.
    if (!reading.hardness)
        return "—";
    // An open lower bound reads "до max", an open upper bound "от min", and a closed band
    // "min–max", each bound rounded to a whole number.
    if (!band.min)
        return "до " + Fixed(*band.max, 0);
    if (!band.max)
        return "от " + Fixed(*band.min, 0);
    return Fixed(*band.min, 0) + "–" + Fixed(*band.max, 0);
}

} // namespace

std::string AcceptedHardnessText(const GridReading& reading)
{
    return BandText(reading, reading.pass);
}

std::string ExcellentHardnessText(const GridReading& reading)
{
    return BandText(reading, reading.excellent);
}

void WriteKeyLegend(std::ostream& out)
{
    out << "\nØ×2 — диаметр увеличенного отпечатка в пикселях (дважды его радиус R×2 = "
           "Round(20 d));\n"
           "клеток — он же в клетках сетки (клетка — 10 пкс, 0.25 мм d); d и HB по клеткам — "
           "что получит студент;\n"
           "отлично и зачтено (HB ±½ и ±1 клетка) — HB при счёте на полклетки и на клетку больше "
           "и меньше.\n";
}
