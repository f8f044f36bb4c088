#pragma once

// The teacher's answer key: for each catalogue entry (or one), the hardness and the
// indentation the simulator draws for a given ball diameter and load, which the
// simulator itself never shows, with what a student counts on the grid and the
// hardness that count gives. Reads D and P with the simulator's own conversion.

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
    std::optional<int> variants; // how many individual variants to draw
    std::string seed;            // the text the variants are drawn from
    std::optional<std::string> pdfFile;
    bool help = false;
};

// Throws std::invalid_argument with the reason for a bad command line.
AnswerKeyOptions ParseAnswerKeyArguments(const std::vector<std::string>& arguments);

// Writes the key of the material table and returns the exit status: 0, or 1 when a
// row's calculation failed (that row shows the simulator's message in place of its
// numbers). Bad D or P throws ProgramError, as the simulator refuses them.
int WriteAnswerKey(const AnswerKeyOptions& options, std::ostream& out);

void WriteAnswerKeyUsage(std::ostream& out);
