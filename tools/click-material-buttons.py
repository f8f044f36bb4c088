#!/usr/bin/env python3
"""Clicks the painted pixels of the setup window's material buttons as a student's
mouse would, through the X server, and reports every pixel whose click did not check
its button. Run it on the display where the program's setup window is open and in
front, with no material checked yet:

    DISPLAY=:1 tools/click-material-buttons.py [interior step]

It finds the buttons on the screen by their yellow (a checked one is green), clicks
the outermost ring of each button's painted rectangle and every `step`-th pixel inside
it, and checks after each click that the button turned green. Consecutive clicks go
to different buttons, so each must change which one is checked. On a scaled display
the view is then scrolled step by step, with the mouse wheel, and the buttons that the
view's edge cuts are clicked again where they show. Needs libX11 and libXtst.
"""

import ctypes
import ctypes.util
import sys
import time
from array import array

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
root = x11.XDefaultRootWindow(display)
screen_width = x11.XDisplayWidth(display, 0)
screen_height = x11.XDisplayHeight(display, 0)

YELLOW = 0xFFFF00
GREEN = 0x008000


def grab(x, y, width, height):
    """The screen's pixels in this rectangle, as rows of 0xRRGGBB."""
    image = x11.XGetImage(display, root, x, y, width, height, 0xFFFFFFFF, 2)  # ZPixmap
    stride = image.contents.bytes_per_line
    raw = ctypes.string_at(image.contents.data, stride * height)
    x11.XFree(image.contents.data)
    x11.XFree(image)
    rows = []
    for row in range(height):
        pixels = array("I", raw[row * stride:row * stride + 4 * width])
        rows.append([p & 0xFFFFFF for p in pixels])
    return rows


def colour_at(x, y):
    return grab(x, y, 1, 1)[0][0]


def find_rectangles(colour, smallest=60):
    """Bounding boxes (left, top, right, bottom), right and bottom inclusive, of the
    screen's areas of exactly this colour, areas less than 4 pixels apart merged."""
    boxes = []
    for y, row in enumerate(grab(0, 0, screen_width, screen_height)):
        x = 0
        while x < len(row):
            if row[x] != colour:
                x += 1
                continue
            start = x
            while x < len(row) and row[x] == colour:
                x += 1
            for box in boxes:
                if box[0] - 4 <= x - 1 and start <= box[2] + 4 and box[3] >= y - 4:
                    box[0] = min(box[0], start)
                    box[2] = max(box[2], x - 1)
                    box[3] = y
                    box[4] += x - start
                    break
            else:
                boxes.append([start, y, x - 1, y, x - start])
    return sorted(tuple(b[:4]) for b in boxes if b[4] >= smallest)


def click(x, y):
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XSync(display, 0)


def wheel(x, y, button, notches):
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    for _ in range(notches):
        xtst.XTestFakeButtonEvent(display, button, 1, 0)
        xtst.XTestFakeButtonEvent(display, button, 0, 0)
    x11.XSync(display, 0)
    time.sleep(0.4)


def turns_green(box, timeout=1.0):
    """Whether the button in this box shows checked within the timeout. Read at a
    pixel inside its right half, where neither the circle nor the caption lies."""
    x = box[2] - max(2, (box[2] - box[0]) // 10)
    y = box[1] + (box[3] - box[1]) // 2
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if colour_at(x, y) == GREEN:
            return True
        time.sleep(0.003)
    return False


def pixels_to_click(box, step):
    left, top, right, bottom = box
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = x in (left, right) or y in (top, bottom)
            if edge or ((x - left) % step == 0 and (y - top) % step == 0):
                yield x, y


def buttons():
    """The material buttons now on the screen: the yellow ones and the green one."""
    return find_rectangles(YELLOW) + find_rectangles(GREEN)


def test_buttons(boxes, step):
    """Clicks the pixels of these buttons in turn; returns the clicks that failed."""
    queues = [list(pixels_to_click(box, step)) for box in boxes]
    failures = []
    clicks = 0
    while any(queues):
        for box, queue in zip(boxes, queues):
            if not queue:
                continue
            x, y = queue.pop()
            click(x, y)
            clicks += 1
            if not turns_green(box):
                failures.append((box, x, y))
                if buttons() != boxes:
                    print(f"  the view moved after a click at ({x}, {y})")
                    return clicks, failures
    return clicks, failures


def main():
    step = int(sys.argv[1]) if len(sys.argv) > 1 else 4
    boxes = buttons()
    print(f"{len(boxes)} buttons on the screen, sizes",
          sorted({(b[2] - b[0] + 1, b[3] - b[1] + 1) for b in boxes}))
    # The view's middle: the first button's left edge, where no control takes the wheel.
    window = (min(b[0] for b in boxes) - 30, min(b[1] for b in boxes))
    total_clicks = 0
    all_failures = []
    seen_layouts = set()
    for horizontal in (0, 1):
        for down in range(12):
            now = tuple(buttons())
            if now not in seen_layouts and len(now) > 1:
                # The interior once, at the first place of the view.
                clicks, failures = test_buttons(list(now), step if not seen_layouts else 10**6)
                total_clicks += clicks
                all_failures += failures
                print(f"  scroll ({horizontal}, {down}): {len(now)} buttons, "
                      f"{clicks} clicks, {len(failures)} failed", flush=True)
                seen_layouts.add(now)
            wheel(*window, 5, 5)
        wheel(*window, 4, 60)
        wheel(*window, 7, 60)
    print(f"{total_clicks} clicks, {len(all_failures)} failed")
    for box, x, y in all_failures[:40]:
        print(f"  button {box}: click at ({x}, {y}) did not check it")
    return 1 if all_failures else 0


if __name__ == "__main__":
    sys.exit(main())
