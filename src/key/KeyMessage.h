#pragma once

// The key's messages for people, written in English with %1 … %9 standing for their
// values. A translation that the program installs (from the project's Qt .ts files)
// turns the English into the user's language before the values are filled in; without
// one the English stands. Keeps the library itself free of Qt.

#include <functional>
#include <initializer_list>
#include <string>

using MessageTranslation = std::function<std::string(const char* english)>;

void SetMessageTranslation(MessageTranslation translation);

// The text in the user's language with %1 … %9 replaced by the values, which are not
// translated themselves and not searched for further placeholders.
std::string Message(const char* english, std::initializer_list<std::string> values = {});
