#pragma once

// A group's variants as a Moodle XML question bank: one numerical question for each
// variant, with its material, D and P in the text and the hardness accepted with the
// tolerance of the «зачтено» band, in a category named after the group. Writes the
// text only; the file is the caller's.

#include "key/Variants.h"

#include <string>

std::string MoodleQuestions(const VariantGroup& group);
