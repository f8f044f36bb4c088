#pragma once

// The printable sheet for a group, an A4 PDF: a slip for each variant to cut out and
// hand to the student (the material, D and P, the steps of the trial in brief and an
// empty protocol table to fill in by hand), three to a page, and then, on pages of
// their own, the teacher's key for all variants. Needs a QGuiApplication for its fonts.

#include "key/Variants.h"

#include <string>
#include <vector>

// Throws std::runtime_error when the file cannot be written.
void WriteVariantSheet(const std::string& fileName, const std::vector<Variant>& variants,
                       const std::string& group);
