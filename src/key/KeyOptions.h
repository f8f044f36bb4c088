#pragma once

// The command line of brinell-key: which report it writes (the material table or a
// group's variants), where, and in what form. Reads the options only; the values of
// D and P are read later, as the simulator reads its fields, and files are opened by
// those who write them.

#include "key/KeyText.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct AnswerKeyOptions {
    std::optional<std::string> ballDiameterText; // 10 for the material table if not given
    std::optional<std::string> loadText;         // 3000 for the material table if not given
    std::optional<int> material;                 // one catalogue entry, or all of them
    KeyFormat format = KeyFormat::Table;
    std::optional<int> variants;             // how many individual variants to draw
    std::optional<std::string> studentsFile; // or one variant for each name of this list
    std::optional<std::string> seed;         // the secret they are drawn from; random if not given
    std::string group;                       // the label printed on slips and key
    std::optional<std::string> pdfFile;
    std::optional<std::string> workbookFile;
    std::optional<std::string> moodleFile;
    bool help = false;

    // Whether the command deals variants to a group rather than printing the table.
    bool dealsVariants() const { return variants || studentsFile; }
};

// Throws std::invalid_argument with the reason for a bad command line, naming the
// option at fault.
AnswerKeyOptions ParseAnswerKeyArguments(const std::vector<std::string>& arguments);

void WriteAnswerKeyUsage(std::ostream& out);
