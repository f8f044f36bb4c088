#pragma once

// A report of the key as one table of columns: each column has its field name for a
// row of data, its heading for people, and how it writes a row's cell for each
// output. The outputs (text, data rows, the printed sheet, the workbook) pick the
// columns they show, in their own order, by field name; none keeps a heading of its own.

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Text: a table for the terminal, decimal points. Data: TSV and CSV rows, exact
// figures, decimal points. Sheet: the printed key, decimal commas.
enum class KeyOutput { Text, Data, Sheet };

template <typename Row> struct KeyColumn {
    std::string field;   // in the data rows' header
    std::string heading; // in the text table, on the sheet and in the workbook
    std::function<std::string(const Row&, KeyOutput)> cell;
};

// The columns of these fields, in this order; a field no column has is a fault of the
// program, thrown as std::logic_error.
template <typename Row>
std::vector<KeyColumn<Row>> PickColumns(const std::vector<KeyColumn<Row>>& columns,
                                        const std::vector<std::string>& fields)
{
    std::vector<KeyColumn<Row>> picked;
    for (const std::string& field : fields) {
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [&](const auto& column) { return column.field == field; });
        if (found == columns.end())
            throw std::logic_error("no column '" + field + "' in the report");
        picked.push_back(*found);
    }
    return picked;
}

template <typename Row>
std::vector<std::string> ColumnHeadings(const std::vector<KeyColumn<Row>>& columns,
                                        KeyOutput output)
{
    std::vector<std::string> headings;
    for (const KeyColumn<Row>& column : columns)
        headings.push_back(output == KeyOutput::Data ? column.field : column.heading);
    return headings;
}

template <typename Row>
std::vector<std::string> RowCells(const std::vector<KeyColumn<Row>>& columns, const Row& row,
                                  KeyOutput output)
{
    std::vector<std::string> cells;
    for (const KeyColumn<Row>& column : columns)
        cells.push_back(column.cell(row, output));
    return cells;
}

// A figure rounded to the given decimals, with the output's decimal mark; nothing is an
// em dash for people and an empty field in data.
std::string Number(std::optional<double> value, int decimals, KeyOutput output);

// The shortest text that reads back as exactly this value, with the output's mark.
std::string ShortestNumber(double value, KeyOutput output);

// As Number for people; the shortest exact text in data.
std::string ExactNumber(double value, int shownDecimals, KeyOutput output);
