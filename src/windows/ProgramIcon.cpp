#include "windows/ProgramIcon.h"

#include <QPixmap>

QIcon ProgramIcon()
{
    // The icon file's two images, as the PNG files drawn beside it. Made from pixmaps,
    // the icon needs neither an icon engine nor an image plugin loaded at start-up.
    QIcon icon(QPixmap(QStringLiteral(":/pictures/icons/brinell-32.png"), "PNG"));
    icon.addPixmap(QPixmap(QStringLiteral(":/pictures/icons/brinell-16.png"), "PNG"));
    return icon;
}
