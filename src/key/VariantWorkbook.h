#pragma once

// A group's grading workbook (.xlsx): a sheet of the variants with the key's figures
// and both bands, as numbers, and a grading sheet where the teacher types each
// student's HB and a formula marks it «отлично», «зачтено» or «не зачтено». Written
// whole or not at all.

#include "key/Variants.h"

#include <string>

// Throws std::runtime_error naming the file when it cannot be written.
void WriteVariantWorkbook(const std::string& fileName, const VariantGroup& group);
