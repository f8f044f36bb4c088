#pragma once

// Places a box with its outer frame, title bar included, in the middle of the screen.
// The window manager gives a window its frame only once it shows, so the box is placed
// first as if its frame were that of the program's windows framed already, and once
// more when its own frame is known.

class QWidget;

// Called when the box has its size, before it shows on the screen.
void CentreOnScreen(QWidget* box);
