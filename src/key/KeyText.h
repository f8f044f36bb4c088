#pragma once

// How the key writes its numbers and rows: fixed and shortest-exact decimals, always
// with a decimal point whatever the locale, and a row of fields separated by tabs or
// by commas (with the quoting a spreadsheet reads).

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

enum class KeyFormat { Table, Tsv, Csv };

std::string Fixed(double value, int decimals);

// Nothing gives an em dash in a table and an empty field in a row of data.
std::string Fixed(std::optional<double> value, int decimals, KeyFormat format);

// The shortest text that reads back as exactly this double.
std::string Shortest(double value);

void WriteSeparatedRow(std::ostream& out, const std::vector<std::string>& fields, KeyFormat format);

struct GridReading;

// "165–212": the hardness a teacher accepts («зачтено») for a count one square off
// either way.
std::string AcceptedHardnessText(const GridReading& reading);

// "181–205": the hardness for a count half a square off either way («отлично»).
std::string ExcellentHardnessText(const GridReading& reading);

// Below a table: what its columns of the magnified view and the grid mean.
void WriteKeyLegend(std::ostream& out);
