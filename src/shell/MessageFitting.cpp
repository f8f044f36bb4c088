#include "shell/MessageFitting.h"

#include <QFontMetrics>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The longest run of characters without a place to break a line that the message
// box shows unbroken; it wraps only at such places, so a longer run, such as a pasted
// number, gets one between any two of its characters from there on. Even of the
// widest letters such a run fits the narrowest box.
constexpr qsizetype LongestUnbrokenRun = 30;

constexpr QChar ZeroWidthSpace(0x200B);

// What the box needs besides its text: its title bar, margins and the button row
// below, its icon and margins beside.
constexpr int BoxHeightBesidesText = 160;
constexpr int BoxWidthBesidesText = 100;

// The narrowest a message box wraps a long text at: within half the screen, at most
// 500 pixels wide.
int NarrowestWrapWidth(QSize screen)
{
    return std::min(screen.width() / 2, 500) - BoxWidthBesidesText;
}

// The message's first and last characters, kept characters in all, with a line
// between that says how many are left out. No character is cut in two.
QString WithoutMiddle(const QString& text, qsizetype kept)
{
    qsizetype head = kept / 2;
    qsizetype tail = kept - head;
    if (head > 0 && text.at(head - 1).isHighSurrogate())
        head -= 1;
    if (tail > 0 && text.at(text.size() - tail).isLowSurrogate())
        tail -= 1;
    const qsizetype omitted = text.size() - head - tail;
    return text.left(head) +
           QStringLiteral("\n… пропущено знаков: %1 …\n")
               .arg(QLocale(QLocale::Russian).toString(omitted)) +
           text.right(tail);
}

// The text with zero-width spaces in each run longer than the box shows unbroken,
// never inside a character of several code units.
QString WithBreaksInLongRuns(const QString& text)
{
    QString broken;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, text);
    qsizetype lastBreak = 0;
    for (qsizetype start = 0, end = characters.toNextBoundary(); end != -1;
         start = end, end = characters.toNextBoundary()) {
        lineBreaks.setPosition(start);
        if (lineBreaks.isAtBoundary()) {
            lastBreak = start;
        } else if (start - lastBreak >= LongestUnbrokenRun) {
            broken += ZeroWidthSpace;
        }
        broken += QStringView(text).sliced(start, end - start);
    }
    return broken;
}

} // namespace

QString FittedToTheScreen(const QString& message, const QFont& font, QSize screen)
{
    // As many of the widest letters as the box's lines hold, less a line for the one
    // that says what is left out and a line for what wrapping leaves at line ends.
    const QFontMetrics metrics(font);
    const int lines = (screen.height() - BoxHeightBesidesText) / metrics.lineSpacing() - 2;
    const int lineLength = NarrowestWrapWidth(screen) / metrics.horizontalAdvance(QChar(u'Ш'));
    const qsizetype longest = qsizetype(std::max(1, lines)) * std::max(1, lineLength);
    return WithBreaksInLongRuns(message.size() > longest ? WithoutMiddle(message, longest)
                                                         : message);
}
