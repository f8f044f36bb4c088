#pragma once

// For widget tests: answers every modal box that opens while a piece of code runs
// and the events after it are handled, remembering what each box said.

#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>
#include <ostream>
#include <vector>

struct SeenBox {
    QString caption;
    QString text;
    bool hasStopIcon = false;
    QSize size;
    QRect frame;           // the outer frame on the screen
    QSize labelSize;       // of the text
    bool textFits = false; // wrapped, with no word cut off at the label's edge
    QStringList buttons;
};

// Runs the code, then handles events for settleMs; every modal box that opens is
// recorded and closed with its default button.
std::vector<SeenBox> AnswerModalBoxes(const std::function<void()>& code, int settleMs = 50);

// Box texts in test failures as text, not as the bytes of a QString.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
