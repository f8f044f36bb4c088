#include "key/KeyText.h"

#include "key/GridReading.h"

#include <charconv>
#include <cstdio>
#include <ostream>

std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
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

void WriteSeparatedRow(std::ostream& out, const std::vector<std::string>& fields, KeyFormat format)
{
    const bool csv = format == KeyFormat::Csv;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << (i ? (csv ? "," : "\t") : "") << (csv ? CsvField(fields[i]) : fields[i]);
    out << (csv ? "\r\n" : "\n");
}

std::string AcceptedHardnessText(const GridReading& reading)
{
    // A count one square larger can pass D, where the formula has no value.
    if (!reading.hardness)
        return "—";
    if (!reading.hardnessMin)
        return "до " + Fixed(*reading.hardnessMax, 0);
    if (!reading.hardnessMax)
        return "от " + Fixed(*reading.hardnessMin, 0);
    return Fixed(*reading.hardnessMin, 0) + "–" + Fixed(*reading.hardnessMax, 0);
}

void WriteKeyLegend(std::ostream& out)
{
    out << "\nØ×2 — диаметр увеличенного отпечатка в пикселях (дважды его радиус R×2 = "
           "Round(20 d));\n"
           "клеток — он же в клетках сетки (клетка — 10 пкс, 0.25 мм d); d и HB по клеткам — "
           "что получит студент;\n"
           "HB ±1 клетка — засчитываемый интервал: HB при счёте на клетку больше и на клетку "
           "меньше.\n";
}
