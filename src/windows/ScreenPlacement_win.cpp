#include "windows/ScreenPlacement.h"

#include <QWidget>

#include <windows.h>

// The process is aware of each monitor's scale (Qt asks for that), so the window
// rectangles Windows gives and takes are in the screen's own pixels, and its outer
// rectangle is the frame a window's place has always meant on Windows.

namespace {

HWND Handle(const QWidget* window)
{
    return reinterpret_cast<HWND>(window->winId());
}

// The client area's rectangle on the screen.
QRect ClientOnScreen(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    POINT topLeft{0, 0};
    ClientToScreen(window, &topLeft);
    return QRect(topLeft.x, topLeft.y, client.right, client.bottom);
}

} // namespace

QMargins FrameOnScreen(const QWidget* window)
{
    const QRect outer = OuterFrameOnScreen(window);
    const QRect client = ClientOnScreen(Handle(window));
    return QMargins(client.left() - outer.left(), client.top() - outer.top(),
                    outer.right() - client.right(), outer.bottom() - client.bottom());
}

// Windows sizes the outer rectangle itself, so the frame's share needs no reckoning.
void PlaceOuterFrame(QWidget* window, const QRect& outerFrame, const QMargins&)
{
    SetWindowPos(Handle(window), nullptr, outerFrame.x(), outerFrame.y(), outerFrame.width(),
                 outerFrame.height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

QRect OuterFrameOnScreen(const QWidget* window)
{
    RECT outer{};
    GetWindowRect(Handle(window), &outer);
    return QRect(QPoint(outer.left, outer.top), QPoint(outer.right - 1, outer.bottom - 1));
}
