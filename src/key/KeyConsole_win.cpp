#include "key/KeyConsole.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string bytes(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

} // namespace

// The C runtime's argv is in the ANSI code page, which loses any character outside
// it and changes a group such as "ИС-21" where the code page is not Cyrillic.
std::vector<std::string> KeyArguments(int, char**)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void PrepareKeyConsole()
{
    // The output's bytes are those every system writes, lines ending in "\n" alone
    // (text mode would turn the CSV's "\r\n" into "\r\r\n"); a console shows them as
    // UTF-8.
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

// Windows' own platform draws without a window or a display.
void ChooseSheetPlatform() {}
