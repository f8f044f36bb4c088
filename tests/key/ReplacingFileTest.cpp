#include "key/ReplacingFile.h"
#include "key/FileName.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

// The key's files under Russian names, as a teacher names them on the command line:
// written whole byte for byte, replaced whole, nothing left beside them; and the
// temporary file beside the target never takes the place of a file already there.

namespace {

class ReplacingFileTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(m_folder); }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string nameOf(const char8_t* name) const { return NameOf(m_folder / name); }

    std::vector<std::string> folderContents() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(NameOf(entry.path().filename()));
        return names;
    }

    std::filesystem::path m_folder = std::filesystem::temp_directory_path() /
                                     (std::filesystem::path(u8"ключ-") += std::to_string(
                                          ::testing::UnitTest::GetInstance()->random_seed()));
};

std::string ContentsOf(const std::string& name)
{
    std::ifstream file(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_F(ReplacingFileTest, ARussianNameIsWrittenWholeAndReplacedWhole)
{
    const std::string name = nameOf(u8"группа ИС-21.xml");
    WriteWholeFile(name, std::string("first\r\n\x1a\0", 9));
    EXPECT_EQ(ContentsOf(name), std::string("first\r\n\x1a\0", 9));
    WriteWholeFile(name, "second\n");
    EXPECT_EQ(ContentsOf(name), "second\n");
    EXPECT_EQ(folderContents(), std::vector<std::string>{"группа ИС-21.xml"});
}

TEST_F(ReplacingFileTest, ANewFileNeverTakesAnExistingOnesPlace)
{
    const std::string name = nameOf(u8"занято.part");
    WriteWholeFile(name, "kept");
    errno = 0;
    EXPECT_EQ(OpenForWriting(name, FileCreation::NewOnly), nullptr);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(ContentsOf(name), "kept");
}

} // namespace
