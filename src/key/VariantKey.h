#pragma once

// The list of a group's variants with the key to grade each: as a table for the
// terminal, or as tab- or comma-separated rows for a spreadsheet.

#include "key/KeyText.h"
#include "key/Variants.h"

#include <iosfwd>
#include <string_view>
#include <vector>

void WriteVariantKey(const std::vector<Variant>& variants, std::string_view seed, KeyFormat format,
                     std::ostream& out);
