#pragma once

// The program's icon as a scalable SVG drawing, for desktop menus of any size: the
// design of the 32 × 32 icon image (IconPicture.h) on a 32-unit grid, a blue bar,
// a blue stem threaded through a red ring, a blue bar under it and a blue U-shaped
// holder, on a white tile. The 48 to 256 pixel desktop icons are rendered from it.

#include <QByteArray>

QByteArray ScalableIconDrawing();
