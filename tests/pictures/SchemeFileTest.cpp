#include "TemporaryFolder.h"
#include "model/ProgramError.h"
#include "pictures/PictureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// What reading a scheme file must do on Windows as on Linux: the bytes as they are,
// whatever text-mode reading would make of them, under a Russian name; and a folder
// of that name refused as a folder, its full path in UTF-8 with the system's
// separator in the message.

namespace {

std::filesystem::path PathOf(const std::string& utf8Name)
{
    return std::filesystem::path(std::u8string(utf8Name.begin(), utf8Name.end()));
}

using SchemeFileTest = TemporaryFolder;

TEST_F(SchemeFileTest, EveryByteIsReadUnderARussianName)
{
    const std::string bytes("\xff\xd8\r\n\x1a\n\r\0\xff\xd9", 10);
    std::ofstream(PathOf("схема-2.jpg"), std::ios::binary) << bytes;
    const std::vector<unsigned char> read = ReadPictureFile("схема-2.jpg");
    EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
}

TEST_F(SchemeFileTest, AFolderIsRefusedAsAFolderUnderItsFullPath)
{
    ASSERT_TRUE(std::filesystem::create_directory(PathOf("схема-3.jpg")));
    const std::u8string folder = std::filesystem::current_path().u8string();
    const auto separator = static_cast<char>(std::filesystem::path::preferred_separator);
    const std::string expected = "Cannot open file \"" + std::string(folder.begin(), folder.end()) +
                                 separator + "схема-3.jpg\". Is a directory";
    try {
        ReadPictureFile("схема-3.jpg");
        ADD_FAILURE() << "the folder was read";
    } catch (const ProgramError& failure) {
        EXPECT_EQ(failure.what(), expected);
    }
}

} // namespace
