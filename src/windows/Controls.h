#pragma once

// Small helpers for the controls of both windows: fonts by character height in
// pixels, opaque background colours, and the labels and push buttons both make.

#include "model/TColor.h"
#include "view/Colours.h"

#include <QFont>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

// The window font face at this character height in pixels (not points).
QFont FormFont(int characterHeight);

// Fills the control's background opaquely with this colour, under its palette role.
void SetBackground(QWidget* control, TColor colour);

// A label at this place, its text at the top in the window font of this character
// height, on an opaque background; screen readers hear its text without the spaces
// that pad it.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, int characterHeight,
                  Qt::Alignment alignment, TColor background);

// A push button at this place, its caption in the window font of this character height
// and heard by screen readers. Return presses it only while it has the focus.
QPushButton* MakeButton(QWidget* parent, const QString& text, const QRect& place,
                        int characterHeight);
