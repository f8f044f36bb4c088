#pragma once

// A piece of user text set in a left-to-right message so that it keeps its own
// direction and leaves the message's alone: right-to-left letters or direction
// controls in the piece would otherwise turn the message around. It changes no
// character of the piece itself.

#include <string>
#include <string_view>

// The UTF-8 text between FIRST STRONG ISOLATE (U+2068) and POP DIRECTIONAL ISOLATE
// (U+2069) when it holds a right-to-left letter or a direction control; a text with
// neither cannot move the message and comes back as it is.
std::string DirectionIsolated(std::string_view text);
