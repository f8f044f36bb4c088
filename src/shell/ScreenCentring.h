#pragma once

// Places a box with its outer frame, title bar included, in the middle of the screen.
// The window manager gives a window its frame only once it shows, so the box is placed
// first as if its frame were that of the program's windows framed already, again
// when its own frame is known, and whenever its size changes while it is open.

class QWidget;

// Called when the box has its size, before it shows on the screen.
void CentreOnScreen(QWidget* box);
