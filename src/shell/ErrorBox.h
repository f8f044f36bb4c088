#pragma once

// The error box for a failure that left an event handler: the system's modal message
// box with the stop icon, one OK button and the application title as caption. Its
// text is the message with a full stop added after a letter or a digit, shown whole
// and wrapped; only a message too long for the screen even wrapped is shortened in the
// middle. A run of characters with no place to break, such as a long number, gets
// invisible zero-width spaces where the box may wrap it, since the box would otherwise
// cut it off at its edge; they are in the shown text only. The box is centred on the
// screen.

#include <QString>

// Opens the box and returns when the user has closed it. Timer ticks go on meanwhile.
void ShowErrorBox(const QString& message);
