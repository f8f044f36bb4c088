/*
 * Checks reading a student list from a file. Names come back in file order and trimmed, with blank
 * lines, CRLF endings and a leading UTF-8 byte order mark dropped. Lists that are empty, blank,
 * longer than MaxVariants or not UTF-8 are refused with invalid_argument, as are a missing path
 * and a directory; the message names the --students option.
 */
#include "key/StudentList.h"
#include "key/Variants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

class StudentListTest : public testing::Test {
protected:
    // Writes the bytes in binary, so no line ending is translated. The temporary ofstream is
    // closed and flushed before ReadStudentList opens the file.
    std::string listOf(const std::string& bytes)
    {
        std::ofstream(m_file, std::ios::binary) << bytes;
        return m_file.string();
    }

    void TearDown() override { std::filesystem::remove(m_file); }

    // The name includes the run's random seed, so runs with different seeds use different files.
    std::filesystem::path m_file =
        std::filesystem::temp_directory_path() /
        ("students-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
};

TEST_F(StudentListTest, NamesInListOrderWithoutBlankLinesSpacesOrByteOrderMark)
{
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> names;
    } cases[] = {
        {"plain", "Иванова Анна\nПетров Пётр\n", {"Иванова Анна", "Петров Пётр"}},
        {"windows_lines_and_mark",
         "\xEF\xBB\xBFИванова Анна\r\n\r\nПетров Пётр",
         {"Иванова Анна", "Петров Пётр"}},
        {"spaces_around", "  \tСидоров С. С.  \n\n   \n", {"Сидоров С. С."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadStudentList(listOf(c.bytes)), c.names);
    }
}

TEST_F(StudentListTest, AListThatCannotServeIsRefusedNamingTheOption)
{
    std::string crowd;
    // i runs from 0 to MaxVariants inclusive, which gives one name more than the limit; the
    // expected message "1001 names, more than 1000" ties MaxVariants to 1000.
    for (int i = 0; i <= MaxVariants; ++i)
        crowd += "Студент " + std::to_string(i) + "\n";
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "holds no name"},
        {"blank", "\xEF\xBB\xBF \n\t\n", "holds no name"},
        {"too_many", crowd, "1001 names, more than 1000"},
        {"windows_1251", "\xC8\xE2\xE0\xED\xEE\xE2\n", "not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadStudentList(listOf(c.bytes));
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& failure) {
            const std::string message = failure.what();
            EXPECT_TRUE(message.starts_with("--students: ")) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
    EXPECT_THROW(ReadStudentList((m_file.parent_path() / "no such list.txt").string()),
                 std::invalid_argument);
    EXPECT_THROW(ReadStudentList(m_file.parent_path().string()), std::invalid_argument);
    // The largest list that can be dealt.
    crowd.erase(crowd.rfind("Студент"));
    EXPECT_EQ(ReadStudentList(listOf(crowd)).size(), static_cast<std::size_t>(MaxVariants));
}

} // namespace
