#pragma once

// The printable sheet for a group, an A4 PDF: a slip for each variant to cut out and
// hand to the student (the name, the material as the table shows it, D and P, how to
// run the trial and count the squares, and an empty protocol to fill in by hand),
// three to a page, and then, on pages of their own, the teacher's key for all
// variants with the secret that draws them again. No slip carries the secret. Every
// page names the program's version, the group and its number. Needs a
// QGuiApplication for its fonts.

#include "key/Variants.h"

#include <string>

// Throws std::runtime_error naming the file when it cannot be written; the file is
// written whole or not at all.
void WriteVariantSheet(const std::string& fileName, const VariantGroup& group);
