#pragma once

// The program's icon, which both windows carry: both its images, 32 × 32 and 16 × 16,
// so that the window system picks the one it shows.

#include <QIcon>

QIcon ProgramIcon();
