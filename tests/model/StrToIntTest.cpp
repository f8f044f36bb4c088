/*
 * Checks StrToInt against three tables of texts. An accepted text must give its value. A refused
 * text must throw ProgramError whose message quotes the whole text. Where the text holds
 * right-to-left letters or direction controls, the message must wrap it in U+2068 and U+2069, and
 * only message() is checked, since those rows may hold a NUL byte. Each table is a parameterized
 * suite whose rows run independently.
 */
#include "model/StrToInt.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Accepted {
    const char* text;
    std::int32_t value;
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, ReadsTheValue)
{
    // Streaming the text names the failing row in the report.
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << GetParam().text;
}

// Hex is read as a 32-bit pattern, so "$FFFFFFFF" is -1 and "-$FFFFFFFF" negates that to 1.
// Leading zeros do not count towards the length, so "$000000000FFFFFFFF" is still -1 and
// twenty-digit "00000000002147483647" is INT32_MAX. Leading blanks are skipped, and a prefix may
// follow the sign ("+0x0a", "-$A").
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntAccepts,
    testing::Values(Accepted{"10", 10}, Accepted{" 10", 10}, Accepted{"   3000", 3000},
                    Accepted{"010", 10}, Accepted{"+7", 7}, Accepted{"-0", 0}, Accepted{"$A", 10},
                    Accepted{"x0A", 10}, Accepted{"X0a", 10}, Accepted{"0XA", 10},
                    Accepted{"0xa", 10}, Accepted{"+0x0a", 10}, Accepted{"-$A", -10},
                    Accepted{"$FFFFFFFF", -1}, Accepted{"$000000000FFFFFFFF", -1},
                    Accepted{"-$80000000", INT32_MIN}, Accepted{"$7FFFFFFF", INT32_MAX},
                    Accepted{"-$FFFFFFFF", 1}, Accepted{"2147483647", INT32_MAX},
                    Accepted{"-2147483648", INT32_MIN}, Accepted{"00000000002147483647", INT32_MAX},
                    Accepted{"0x0", 0}));

class StrToIntRefuses : public testing::TestWithParam<const char*> {};

TEST_P(StrToIntRefuses, WithTheWholeTextInTheMessage)
{
    // Copied into a std::string so it can be joined into the expected message.
    const std::string text = GetParam();
    try {
        StrToInt(text);
        // Reached only when StrToInt returned instead of throwing.
        FAIL() << "accepted '" << text << "'";
    } catch (const ProgramError& failure) {
        EXPECT_EQ(std::string(failure.what()), "'" + text + "' is not a valid integer value");
    }
}

// Trailing or inner blanks and a leading tab are refused although leading spaces are taken. A sign
// or prefix with no digits is refused, as are doubled signs, a prefix after a digit ("0$A") and
// any decimal or hex value past 32 bits.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRefuses,
                         testing::Values("", " ", "   ", "10 ", "1 0", "\t10", "+", "-", "+-1",
                                         "--1", "$", "0x", "x", "-$", "$G", "0x1g", "3000.0", "3,5",
                                         "3e3", "10mm", "2147483648", "-2147483649",
                                         "99999999999999999999", "$100000000", "0x123456789",
                                         "десять", "0$A", "$ A"));

// A text that could turn the left-to-right message around, right-to-left letters or
// a direction control, stands between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE
// in it, whole; other texts go in bare (above).
struct IsolatedRow {
    // Used by the name generator below as the test's name.
    const char* name;
    std::string text;
};

class StrToIntIsolates : public testing::TestWithParam<IsolatedRow> {};

TEST_P(StrToIntIsolates, ARightToLeftTextInItsOwnDirection)
{
    const std::string& text = GetParam().text;
    try {
        StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ProgramError& failure) {
        // message() rather than what(), so the comparison sees any bytes after an embedded NUL.
        EXPECT_EQ(failure.message(), "'\u2068" + text + "\u2069' is not a valid integer value");
    }
}

// The NUL row gives its length, 4, explicitly: '1', NUL and the two UTF-8 bytes of the letter,
// which construction from a C string would cut at the NUL.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntIsolates,
                         testing::Values(IsolatedRow{"arabicDigits", "١٠"},
                                         IsolatedRow{"hebrew", "12 שלום"},
                                         IsolatedRow{"rightToLeftOverride", "12\u202E34"},
                                         IsolatedRow{"unendedEmbedding", "\u202B5"},
                                         IsolatedRow{"rightToLeftMark", "\u200F7"},
                                         IsolatedRow{"strayPopIsolate", "1\u20692"},
                                         IsolatedRow{"arabicPresentationForm", "\uFEFB"},
                                         IsolatedRow{"nulBeforeHebrew", std::string("1\0א", 4)}),
                         [](const testing::TestParamInfo<IsolatedRow>& info) {
                             // Each row's name becomes its test name, so every name must be a
                             // distinct identifier.
                             return info.param.name;
                         });

} // namespace
