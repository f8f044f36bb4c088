#include "key/KeyConsole.h"

#include <QByteArray>

#include <clocale>

std::vector<std::string> KeyArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

void PrepareKeyConsole()
{
    // The system's reasons (strerror) in the user's language and characters too;
    // numbers are written without the locale's help.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
}

void ChooseSheetPlatform()
{
    // The sheet needs fonts, not a screen: Qt's offscreen platform runs where no
    // display is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
