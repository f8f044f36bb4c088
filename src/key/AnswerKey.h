#pragma once

// The teacher's answer key to the material table: for each catalogue entry (or one),
// the hardness and the indentation the simulator draws for a given ball diameter and
// load, which the simulator itself never shows, with what a student counts on the
// grid and the hardness that count gives. Reads D and P with the simulator's own
// conversion.

#include "key/KeyOptions.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// Writes the key of the material table and returns the exit status: 0, or 1 when a
// row's calculation failed (that row shows the simulator's message in place of its
// numbers). Bad D or P throws ProgramError, as the simulator refuses them, with the
// option named.
int WriteAnswerKey(const AnswerKeyOptions& options, std::ostream& out);

// The value of --ball or --load as the simulator reads its field; ProgramError names
// the option.
std::int32_t ReadWholeOption(const std::string& option, const std::string& text);
