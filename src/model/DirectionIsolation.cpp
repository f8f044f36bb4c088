#include "model/DirectionIsolation.h"

#include <cstdint>

namespace {

constexpr std::string_view FirstStrongIsolate = "\u2068";
constexpr std::string_view PopDirectionalIsolate = "\u2069";

// The scripts written right to left, their presentation forms included, and the
// controls that set a direction or end one: the marks, embeddings, overrides and
// isolates.
bool SetsDirection(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Whether any character of the UTF-8 text sets a direction; bytes that do not form a
// character are passed over.
bool AnySetsDirection(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t next = at + 1;
        for (; next < at + length && next < text.size(); ++next) {
            const auto byte = static_cast<std::uint8_t>(text[next]);
            if ((byte & 0xC0) != 0x80)
                break;
            c = c << 6 | (byte & 0x3F);
        }
        if (next == at + length && SetsDirection(c))
            return true;
        at = next;
    }
    return false;
}

} // namespace

std::string DirectionIsolated(std::string_view text)
{
    if (!AnySetsDirection(text))
        return std::string(text);
    std::string isolated(FirstStrongIsolate);
    isolated += text;
    isolated += PopDirectionalIsolate;
    return isolated;
}
