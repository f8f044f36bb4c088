#include "pictures/PictureFile.h"

#include "model/ProgramError.h"
#include "pictures/ReadOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The name joined to the working directory, as the message shows it: in UTF-8, with
// the system's separator.
std::string FullPath(std::string_view bareName)
{
    std::error_code unknownDirectory;
    const std::u8string name(bareName.begin(), bareName.end());
    const std::u8string path = (std::filesystem::current_path(unknownDirectory) / name).u8string();
    return std::string(path.begin(), path.end());
}

// The system's text for an error number without what may trail it.
std::string SystemReason(int error)
{
    std::string text = std::strerror(error);
    while (!text.empty() && std::strchr(" \r\n.", text.back()) != nullptr)
        text.pop_back();
    return text;
}

[[noreturn]] void RefuseFile(std::string_view bareName, const std::string& reason)
{
    throw ProgramError("Cannot open file \"" + FullPath(bareName) + "\". " + reason);
}

} // namespace

void RequireJpegExtension(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    const std::string extension(dot == std::string_view::npos ? std::string_view()
                                                              : fileName.substr(dot + 1));
    std::string lowerCase = extension;
    for (char& c : lowerCase) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (lowerCase != "jpg" && lowerCase != "jpeg")
        throw ProgramError("Unknown picture file extension (." + extension + ")");
}

std::vector<unsigned char> ReadPictureFile(std::string_view bareName)
{
    ReadOnlyFile file{std::string(bareName)};
    if (file.openError() != 0)
        RefuseFile(bareName, SystemReason(file.openError()));
    ReadOnlyFile::Kind kind{};
    std::int64_t size = 0;
    if (const int error = file.status(kind, size); error != 0)
        RefuseFile(bareName, SystemReason(error));
    // A FIFO or a device has no size to read it whole by; the system's
    // word for that is the one it gives for seeking in a pipe.
    if (kind != ReadOnlyFile::Kind::Regular)
        RefuseFile(bareName, SystemReason(ESPIPE));
    if (size > MaxPictureFileBytes)
        RefuseFile(bareName, SystemReason(EFBIG));

    std::vector<unsigned char> data(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    while (filled < data.size()) {
        const std::int64_t got = file.read(data.data() + filled, data.size() - filled);
        if (got < 0)
            RefuseFile(bareName, SystemReason(errno));
        if (got == 0)
            break; // the file was cut short while being read
        filled += static_cast<std::size_t>(got);
    }
    data.resize(filled);
    return data;
}
