/*
 * Reads a student list whole, checks its encoding, then splits it into trimmed, non-empty lines.
 * ReadStudentList throws an error built by ListError at each check, in this order: a folder, a
 * file that cannot be opened or read, invalid UTF-8, no names, and too many names. IsUtf8 and
 * Trimmed serve it.
 */
#include "key/StudentList.h"

#include "key/KeyMessage.h"
#include "key/Variants.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::invalid_argument ListError(const std::string& fileName, const std::string& reason)
{
    return std::invalid_argument(Message("--students: '%1': %2", {fileName, reason}));
}

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no overlong or
// surrogate form, nothing above U+10FFFF.
bool IsUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = byte(i);
        // The leads C0, C1 and anything above F4 get length 0, which rejects overlong two-byte
        // forms and anything past U+10FFFF. The size check also rejects a sequence cut off at the
        // end of the text.
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((byte(i + k) & 0xC0) != 0x80)
                return false;
        const unsigned char second = length > 1 ? byte(i + 1) : 0x80;
        // Second-byte limits: E0 below A0 and F0 below 90 are overlong forms, ED above 9F is a
        // surrogate, and F4 above 8F lies past U+10FFFF. For a one-byte character, second is 0x80,
        // which matches none of these leads.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
            return false;
        i += length;
    }
    return true;
}

std::string Trimmed(const std::string& line)
{
    // \r is trimmed so that CRLF lists read like LF ones; getline has already removed the \n.
    constexpr const char* Spaces = " \t\r\f\v";
    const std::size_t first = line.find_first_not_of(Spaces);
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(Spaces) - first + 1);
}

} // namespace

std::vector<std::string> ReadStudentList(const std::string& fileName)
{
    // A folder opens as a file would, and reads as an empty one.
    if (std::filesystem::is_directory(fileName))
        throw ListError(fileName, std::strerror(EISDIR));
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw ListError(fileName, std::strerror(errno));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad())
        throw ListError(fileName, std::strerror(errno));
    std::string text = bytes.str();
    // The UTF-8 byte-order mark is dropped before the encoding check.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    if (!IsUtf8(text))
        throw ListError(fileName, Message("the list is not UTF-8 text"));

    std::vector<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::string name = Trimmed(line);
        if (!name.empty())
            names.push_back(std::move(name));
    }
    if (names.empty())
        throw ListError(fileName, Message("the list holds no name"));
    if (names.size() > static_cast<std::size_t>(MaxVariants))
        throw ListError(fileName,
                        Message("the list holds %1 names, more than %2",
                                {std::to_string(names.size()), std::to_string(MaxVariants)}));
    return names;
}
