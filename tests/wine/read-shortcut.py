#!/usr/bin/env python3
"""Prints a Windows shortcut's (.lnk) target, working folder, arguments and icon, one
"name: value" a line, as the shell-link format stores them (only the parts the
installer writes: the link information's local path and the Unicode string data)."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH = 0x1, 0x2, 0x4, 0x8
HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION, IS_UNICODE = 0x10, 0x20, 0x40, 0x80


def read(path):
    data = open(path, "rb").read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    fields = {}
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & HAS_LINK_INFO:
        size, header, _, _, local_base = struct.unpack_from("<5I", data, at)
        if header >= 0x24:
            unicode_base = struct.unpack_from("<I", data, at + 0x1C)[0]
            text = data[at + unicode_base:at + size].decode("utf-16-le", "replace")
            fields["target"] = text.split("\0")[0]
        else:
            end = data.index(b"\0", at + local_base)
            fields["target"] = data[at + local_base:end].decode("ascii", "replace")
        at += size
    for flag, name in ((HAS_NAME, "name"), (HAS_RELATIVE_PATH, "relative path"),
                       (HAS_WORKING_DIR, "working folder"), (HAS_ARGUMENTS, "arguments"),
                       (HAS_ICON_LOCATION, "icon")):
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            width = 2 if flags & IS_UNICODE else 1
            text = data[at + 2:at + 2 + count * width]
            fields[name] = text.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            at += 2 + count * width
    return fields


for key, value in read(sys.argv[1]).items():
    print(f"{key}: {value}")
