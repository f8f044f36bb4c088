/*
 * Derives the program's caption from its file name.
 */
#include "shell/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString TitleFromProgramPath(const QString& programPath)
{
    QString name = QFileInfo(programPath).fileName();
    // Cuts at the first ".", so "a.b.c" keeps "a"; a name starting with "." leaves nothing.
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return TitleFromProgramPath(QCoreApplication::applicationFilePath());
}
