#pragma once

// What the key needs of the system it runs on: its arguments in UTF-8, standard
// streams that carry the bytes the key writes, and a platform for drawing the sheet
// without a screen. One file a system; the key's own work is the same on each.

#include <string>
#include <vector>

// The arguments after the program's name, in UTF-8.
std::vector<std::string> KeyArguments(int argc, char** argv);

// The system's messages in the user's language where the system has them, and the
// standard streams set to carry UTF-8 byte for byte.
void PrepareKeyConsole();

// Names the toolkit's platform the sheet is drawn on, unless the user has named one.
void ChooseSheetPlatform();
