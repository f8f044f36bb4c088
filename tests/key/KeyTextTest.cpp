/*
 * Checks the plain-text key table and the CSV/TSV row writer. Table columns are padded by
 * character count, not by bytes, so Cyrillic cells line up. CSV quotes any field holding a comma
 * or quote, doubles inner quotes and ends rows with CRLF, while TSV writes fields as they are and
 * ends rows with LF.
 */
#include "key/KeyText.h"
#include "key/TextTable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(TextTable, ColumnsLineUpInCharactersAndAShortRowRunsOn)
{
    TextTable table;
    table.addRow({"№", "термообработка", "HB"});
    table.addRow({"12", "улучшение", "235"});
    // This row's second cell is its last, so it runs past the others without widening column two,
    // which stays 14 characters wide from "термообработка".
    table.addRow({"3", "Floating point division by zero."});
    std::ostringstream out;
    table.write(out);
    EXPECT_EQ(out.str(), "№   термообработка  HB\n"
                         "12  улучшение       235\n"
                         "3   Floating point division by zero.\n");
}

TEST(SeparatedRow, CsvQuotesWhatASpreadsheetWouldSplitTsvDoesNot)
{
    std::ostringstream csv, tsv;
    const std::vector<std::string> fields = {"1", "латунь, литьё", "say \"x\"", ""};
    WriteSeparatedRow(csv, fields, KeyFormat::Csv);
    WriteSeparatedRow(tsv, fields, KeyFormat::Tsv);
    EXPECT_EQ(csv.str(), "1,\"латунь, литьё\",\"say \"\"x\"\"\",\r\n");
    EXPECT_EQ(tsv.str(), "1\tлатунь, литьё\tsay \"x\"\t\n");
}

} // namespace
