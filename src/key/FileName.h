#pragma once

// The key takes every file name in UTF-8; these open such names through the system's
// own calls. A path for std::filesystem and the streams is the same everywhere; a new
// file created only where none is, and a name for a library that opens files through
// the C runtime's narrow calls, take one file a system: Windows reads narrow names in
// its ANSI code page.

#include <cstdio>
#include <filesystem>
#include <string>

inline std::filesystem::path PathOf(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string NameOf(const std::filesystem::path& path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

enum class FileCreation { NewOnly, Replacing };

// The file opened for writing in binary, or null with errno set. NewOnly fails with
// EEXIST where a file of that name exists.
std::FILE* OpenForWriting(const std::string& name, FileCreation creation);

// The name of an existing file as the C runtime's narrow calls take it.
std::string NarrowName(const std::string& name);
