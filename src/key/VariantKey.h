#pragma once

// The key to a group's variants as one table of columns, and its text and data
// outputs: a table for the terminal, or tab- or comma-separated rows for a
// spreadsheet. The printed sheet and the workbook pick their columns from the same
// table.

#include "key/KeyColumns.h"
#include "key/KeyText.h"
#include "key/Variants.h"

#include <iosfwd>
#include <string>
#include <vector>

const std::vector<KeyColumn<Variant>>& VariantKeyColumns();

// The fields of the data rows, in their order; "student" last when the group has names.
std::vector<std::string> VariantDataFields(const VariantGroup& group);

// Whether any variant of the group was dealt to a named student.
bool HasStudents(const VariantGroup& group);

void WriteVariantKey(const VariantGroup& group, KeyFormat format, std::ostream& out);
