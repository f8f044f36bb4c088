#include "shell/MessageFitting.h"

#include <QFontMetrics>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <QTextLayout>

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

int WrappedHeight(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return int(height) + 1;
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
    const int width = NarrowestWrapWidth(screen);
    const int height = screen.height() - BoxHeightBesidesText;
    // No character is narrower than a pixel, so a longer text cannot fit; it is never
    // laid out whole.
    qsizetype kept = std::min<qsizetype>(
        message.size(), qsizetype(width) * std::max(1, height / QFontMetrics(font).lineSpacing()));
    QString shown = kept < message.size() ? WithoutMiddle(message, kept) : message;
    for (int shownHeight = WrappedHeight(shown, font, width); shownHeight > height && kept > 0;
         shownHeight = WrappedHeight(shown, font, width)) {
        kept = qsizetype(double(kept) * height / shownHeight * 0.9);
        shown = WithoutMiddle(message, kept);
    }
    return WithBreaksInLongRuns(shown);
}
