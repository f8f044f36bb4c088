/*
 * Writes the key's figures for each output: only the sheet swaps the decimal point for a comma, a
 * missing value is empty in data and a dash elsewhere, and exact figures keep full precision in
 * data only.
 */
#include "key/KeyColumns.h"

#include "key/KeyText.h"

namespace {

std::string WithDecimalMark(std::string text, KeyOutput output)
{
    if (output == KeyOutput::Sheet)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace

std::string Number(std::optional<double> value, int decimals, KeyOutput output)
{
    if (!value)
        return output == KeyOutput::Data ? "" : "—";
    return WithDecimalMark(Fixed(*value, decimals), output);
}

std::string ShortestNumber(double value, KeyOutput output)
{
    return WithDecimalMark(Shortest(value), output);
}

std::string ExactNumber(double value, int shownDecimals, KeyOutput output)
{
    return output == KeyOutput::Data ? Shortest(value) : Number(value, shownDecimals, output);
}
