#pragma once

// A top-level window's outer frame, title bar included, in the screen's own pixels.
// Qt measures windows in pixels scaled by the display's scale, rounded to whole
// scaled pixels, so at 1.25 a window could never stand at y 12; on X the window is
// therefore placed through the window system itself. Elsewhere the nearest scaled
// place and size serve.

#include <QMargins>
#include <QRect>

class QWidget;

// The frame the window manager has put round the shown window, in screen pixels;
// empty while there is none (not yet framed, or no window manager).
QMargins FrameOnScreen(const QWidget* window);

// Moves and sizes the shown window so that its outer frame covers this rectangle,
// taking this frame's share from it (empty before the window manager has framed it).
void PlaceOuterFrame(QWidget* window, const QRect& outerFrame, const QMargins& frame);

// Where the window's outer frame now lies.
QRect OuterFrameOnScreen(const QWidget* window);
