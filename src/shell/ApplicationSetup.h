#pragma once

// The application object as the program sets it up, in two steps around its making.
//
// Before it is made: the display's scale reaches the windows whole, fractions
// included (1.25 on a display of 120 pixels per inch), so that text and pictures
// grow with the display as the window font does; the windows' own drawings keep
// their lines whole device pixels at any scale.
//
// Once it is made: the classic, unthemed Windows look, so that the controls'
// background colours show as set, and no quitting when the last window closes: the
// program ends only when the setup window closes, and closing a box while the setup
// window is minimised must not end it. Qt's own texts, such as the edit fields'
// context menu, are in Russian like the rest.

void PrepareApplication();
void SetUpApplication();
