#include "windows/ProgramIcon.h"

QIcon ProgramIcon()
{
    // An icon file gives the icon every image it holds.
    return QIcon(QStringLiteral(":/pictures/brinell.ico"));
}
