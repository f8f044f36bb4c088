#pragma once

// A message for the error box, fitted to the screen. A message is shown whole,
// wrapped, while the box's lines can hold it in the widest letters; a longer one (a
// field's thousand characters on a small scaled screen, a working folder thousands of
// characters long) loses its middle, and a line in its place says how many characters
// are left out. The start and the end of the message always show.
// A long run of characters with no place to break a line, such as a pasted number,
// gets zero-width spaces in it, so that the box can wrap it.

#include <QFont>
#include <QSize>
#include <QString>

QString FittedToTheScreen(const QString& message, const QFont& font, QSize screen);
