#pragma once

// The window flags of the program's boxes: a dialog of fixed size whose title bar
// offers only the close button, no minimise or maximise, under any window manager.

#include <Qt>

inline constexpr Qt::WindowFlags BoxWindowFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                  Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowCloseButtonHint;
