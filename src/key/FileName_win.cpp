#include "key/FileName.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

std::FILE* OpenForWriting(const std::string& name, FileCreation creation)
{
    // The C runtime's fopen has no "x": _O_EXCL gives it.
    const int exclusive = creation == FileCreation::NewOnly ? _O_EXCL : _O_TRUNC;
    const int descriptor =
        _wopen(PathOf(name).c_str(), _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | exclusive,
               _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = _fdopen(descriptor, "wb");
    if (!file)
        _close(descriptor);
    return file;
}

// The short name Windows keeps for the file has no characters outside ASCII; where the
// volume keeps none, the name in the ANSI code page serves as far as it goes.
std::string NarrowName(const std::string& name)
{
    const std::wstring wide = PathOf(name).wstring();
    std::wstring shortName(MAX_PATH, L'\0');
    const DWORD length = GetShortPathNameW(wide.c_str(), shortName.data(), MAX_PATH);
    const std::wstring chosen =
        length > 0 && length < MAX_PATH ? shortName.substr(0, length) : wide;
    const int size =
        WideCharToMultiByte(CP_ACP, 0, chosen.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, chosen.c_str(), -1, narrow.data(), size, nullptr, nullptr);
    narrow.resize(narrow.size() - 1);
    return narrow;
}
