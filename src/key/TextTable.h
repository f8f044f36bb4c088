#pragma once

// A plain-text table whose columns line up on a terminal: each column is as wide, in
// characters rather than in the bytes of their UTF-8 encoding, as its widest cell,
// and two spaces part one column from the next. A row may end early: its last cell,
// a message for instance, runs on without widening the column it starts in.

#include <iosfwd>
#include <string>
#include <vector>

class TextTable {
public:
    void addRow(std::vector<std::string> cells);
    void write(std::ostream& out) const;

private:
    std::vector<std::vector<std::string>> m_rows;
};
