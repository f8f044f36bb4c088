#pragma once

// A group's list of students as a teacher keeps it: a UTF-8 text file, one name a
// line. Blank lines and the spaces around a name are left out, and a byte-order mark
// at the start is accepted. Does not sort or check the names beyond their encoding.

#include <string>
#include <vector>

// The names in the list's order. Throws std::invalid_argument, naming --students, for
// a file that cannot be read, text that is not UTF-8, no name, or more names than
// variants can be dealt.
std::vector<std::string> ReadStudentList(const std::string& fileName);
