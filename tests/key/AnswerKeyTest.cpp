/*
 * Tests the answer-key writer by parsing argument lists and capturing its output in a string. The
 * tests cover text-table rows and column alignment, the out-of-range load mark, exact TSV
 * diameters, per-row failure messages and refused arguments. Helpers split the output into lines
 * and into cells that carry their starting character column.
 */
#include "key/AnswerKey.h"
#include "model/IndentDiameter.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

// Returns the output even when the exit status differs from the expected one, so the caller's
// checks still run.
std::string KeyFor(const std::vector<std::string>& arguments, int expectedStatus = 0)
{
    std::ostringstream out;
    EXPECT_EQ(WriteAnswerKey(ParseAnswerKeyArguments(arguments), out), expectedStatus);
    return out.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The cells of a table line and the character column each starts at; cells are parted
// by two spaces or more, as a name like "сталь 45" holds single ones.
std::vector<std::pair<std::size_t, std::string>> Cells(const std::string& line)
{
    std::vector<std::pair<std::size_t, std::string>> cells;
    // Bytes and characters are tracked apart, since Cyrillic letters take two UTF-8 bytes: "сталь"
    // is 10 bytes but 5 columns.
    std::size_t byte = 0;
    std::size_t character = 0;
    while (byte < line.size()) {
        // A cell ends at the next double space; "a  bb" gives (0, "a") and (3, "bb").
        std::size_t end = line.find("  ", byte);
        if (end == std::string::npos)
            end = line.size();
        cells.emplace_back(character, line.substr(byte, end - byte));
        for (std::size_t i = byte; i < end; ++i)
            character += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
        byte = end;
        // Every separating space moves the column on by one.
        while (byte < line.size() && line[byte] == ' ') {
            ++byte;
            ++character;
        }
    }
    return cells;
}

TEST(AnswerKey, TableRowCarriesTheDiameterRadiiCountAndHardnessRange)
{
    const std::vector<std::string> lines = Lines(KeyFor({"--material", "12"}));
    ASSERT_GE(lines.size(), 3u);
    // The first line holds the ball and load, the second the headings, and the first data row
    // follows.
    EXPECT_EQ(lines[0], "D = 10 мм, P = 3000 кгс");
    std::vector<std::string> row;
    for (const auto& [column, cell] : Cells(lines[2]))
        row.push_back(cell);
    // d = 3.95 mm: R = 39, R×2 = 79, drawn 158 pixels, 15.8 squares, d = 3.95 by them.
    EXPECT_EQ(row, (std::vector<std::string>{"12", "сталь 45", "улучшение", "235", "3.9500", "39",
                                             "79", "158", "15.8", "3.95", "235", "220–251",
                                             "207–269", "0.395"}));
}

TEST(AnswerKey, HeadingsLineUpWithTheirColumns)
{
    // Checks three loads, 0 among them, to show the alignment does not depend on the load.
    for (const char* load : {"3000", "1000", "0"}) {
        const std::vector<std::string> lines = Lines(KeyFor({"--load", load}));
        const auto heading = Cells(lines[1]);
        for (std::size_t i = 2; i < 2 + 26; ++i) {
            const auto row = Cells(lines[i]);
            ASSERT_EQ(row.size(), heading.size()) << lines[i];
            for (std::size_t c = 0; c < row.size(); ++c)
                EXPECT_EQ(row[c].first, heading[c].first)
                    << heading[c].second << " / " << row[c].second;
        }
    }
}

TEST(AnswerKey, ALoadOutsideTheValidRangeIsMarked)
{
    // 3000 kgf suits steel but sinks the ball too deep into soft metals; 1000 kgf suits
    // those and leaves too small an indentation in the hardest steel.
    const struct {
        const char* load;
        const char* material;
        bool valid;
    } cases[] = {{"3000", "1", true},
                 {"3000", "21", false},
                 {"3000", "26", false},
                 {"1000", "26", true},
                 {"1000", "3", false}};
    for (const auto& c : cases) {
        const std::string row = Lines(KeyFor({"--load", c.load, "--material", c.material}))[2];
        // Out-of-range rows end in " вне", and valid rows must not.
        EXPECT_EQ(row.ends_with(" вне"), !c.valid) << row;
    }
}

TEST(AnswerKey, TsvGivesTheShortestExactDiameter)
{
    std::istringstream rows(
        KeyFor({"--tsv", "--ball", "-10", "--load", "30000", "--material", "1"}));
    std::string header, row;
    std::getline(rows, header);
    std::getline(rows, row);
    EXPECT_EQ(
        header.substr(0, header.find("\tdrawn_diameter_px")),
        "number\tmaterial\ttreatment\tHB\td_mm\tradius_px\tmagnified_radius_px\tgrid_squares");
    const std::string start = "1\tсталь 5\tулучшение\t190\t";
    ASSERT_EQ(row.substr(0, start.size()), start);
    // The diameter is the field between the known start and the next tab.
    const std::string d = row.substr(start.size(), row.find('\t', start.size()) - start.size());
    // Parsing the printed text must give back the computed double exactly, and the shortest such
    // text is the one expected.
    EXPECT_EQ(std::stod(d), ComputeIndentDiameter(30000, 190, -10));
    EXPECT_EQ(d, "10.065528947249115");
    // A negative ball gives no hardness and no valid test.
    EXPECT_EQ(row.substr(start.size() + d.size(), 24), "\t101\t201\t40.2\t402\t10.05\t");
    EXPECT_TRUE(row.ends_with("\tno")) << row;
}

TEST(AnswerKey, AllRowsByDefaultAndAFailingRowShowsTheMessage)
{
    for (const char* format : {"--tsv", "--csv"}) {
        const std::vector<std::string> lines = Lines(KeyFor({format}));
        // 27 lines: a header and the 26 material rows.
        EXPECT_EQ(lines.size(), 27u) << format;
    }
    // A zero ball fails that row, so the exit status is 1 and the row carries the message.
    const std::string key = KeyFor({"--ball", "0", "--material", "3"}, 1);
    EXPECT_NE(key.find("Floating point division by zero."), std::string::npos);
    const std::string csv = KeyFor({"--csv", "--ball", "0", "--material", "3"}, 1);
    // The failing CSV row keeps its number, name, treatment and HB, puts the message next, and
    // leaves the later fields empty.
    EXPECT_NE(csv.find("3,сталь У7,улучшение,612,Floating point division by zero.,,"),
              std::string::npos);
}

TEST(AnswerKey, BadArgumentsAndValues)
{
    const std::vector<std::vector<std::string>> refused = {
        {"--material", "27"},
        {"--material", "x"},
        {"--ball"},
        {"--colour"},
        {"--variants", "0", "--seed", "a"},
        {"--variants", "1001", "--seed", "a"},
        {"--variants", "99999999999", "--seed", "a"},
        {"--variants", "2.5", "--seed", "a"},
        {"--variants", "5", "--students", "list.txt"},
        {"--students", ""},
        {"--group", "ИС-21"},
        {"--xlsx", "key.xlsx"},
        {"--moodle", "key.xml"},
        {"--seed", "ИС-21"},
        {"--pdf", "sheet.pdf"},
        {"--variants", "5", "--seed", "a", "--pdf", ""},
        {"--variants", "5", "--seed", "a", "--material", "3"},
        {"--tsv", "--csv"},
    };
    // Each list must be refused while parsing, and its first argument names the failing case.
    for (const auto& arguments : refused)
        EXPECT_THROW(ParseAnswerKeyArguments(arguments), std::invalid_argument)
            << arguments.front();

    // "$19" is read as hexadecimal, 1 × 16 + 9 = 25, and an empty seed is accepted.
    const AnswerKeyOptions options =
        ParseAnswerKeyArguments({"--variants", "$19", "--seed", "", "--csv"});
    EXPECT_EQ(options.variants, 25);
    EXPECT_EQ(options.format, KeyFormat::Csv);
    // An empty load text is kept as given while parsing.
    EXPECT_EQ(ParseAnswerKeyArguments({"--load", ""}).loadText, "");
    std::ostringstream out;
    // " 10 " passes parsing, but writing the key throws ProgramError.
    EXPECT_THROW(WriteAnswerKey(ParseAnswerKeyArguments({"--load", " 10 "}), out), ProgramError);
}

} // namespace
