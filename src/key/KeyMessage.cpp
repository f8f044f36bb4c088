#include "key/KeyMessage.h"

#include <vector>

namespace {

MessageTranslation& Translation()
{
    static MessageTranslation translation;
    return translation;
}

} // namespace

void SetMessageTranslation(MessageTranslation translation)
{
    Translation() = std::move(translation);
}

// Translates the English first, then replaces each % followed by one digit from 1 up to the number
// of values. Anything else stays literal: "%0", a "%3" with two values, or the second digit of
// "%10". With {"--ball"}, "%1: a value is needed" becomes "--ball: a value is needed".
std::string Message(const char* english, std::initializer_list<std::string> values)
{
    const std::string text = Translation() ? Translation()(english) : english;
    const std::vector<std::string> filling(values);
    std::string message;
    // The replacement skips the digit, and values are appended without being scanned again.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t number = i + 1 < text.size() ? text[i + 1] - '0' : 0;
        if (text[i] == '%' && number >= 1 && number <= filling.size()) {
            message += filling[number - 1];
            ++i;
        } else
            message += text[i];
    }
    return message;
}
