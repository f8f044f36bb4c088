#pragma once

// The failure that leaves an event handler and reaches the error box. Its message
// is the text the user sees (UTF-8), before the error box adds its full stop. It is
// kept whole, with whatever characters a field held: what() would end it at a NUL.

#include <stdexcept>
#include <string>
#include <string_view>

class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message)
        : std::runtime_error(message), m_message(message)
    {
    }

    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

// A failure's message as it is shown: a full stop is added to a non-empty message
// whose last character's code is above that of "." (a letter or a digit), so
// "…value" gets one and "…value." or "…value)" does not. Any byte of a multi-byte
// UTF-8 character is above ".", so a Cyrillic letter at the end gets one too.
std::string ShownMessage(std::string_view message);

// The message of a failure to allocate memory, wherever it is met.
inline constexpr std::string_view OutOfMemoryMessage = "Out of memory";
