/*
 * Buffers the rows and writes them only after measuring them all. widths grows to the length of
 * the longest row, and only a cell that has another cell after it sets its column's width.
 */
#include "key/TextTable.h"

#include <algorithm>
#include <ostream>

namespace {

constexpr std::size_t ColumnGap = 2;

std::size_t CharacterCount(const std::string& text)
{
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

} // namespace

void TextTable::addRow(std::vector<std::string> cells)
{
    m_rows.push_back(std::move(cells));
}

void TextTable::write(std::ostream& out) const
{
    std::vector<std::size_t> widths;
    for (const auto& row : m_rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i + 1 < row.size(); ++i)
            widths[i] = std::max(widths[i], CharacterCount(row[i]));
    }
    for (const auto& row : m_rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            // Padding goes only between cells, so lines carry no trailing spaces. For example,
            // "ab" in a column 5 wide gets 5 + 2 − 2 = 5 spaces.
            if (i + 1 < row.size())
                line.append(widths[i] + ColumnGap - CharacterCount(row[i]), ' ');
        }
        out << line << '\n';
    }
}
