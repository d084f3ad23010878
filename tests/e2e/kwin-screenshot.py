#!/usr/bin/python3
"""Writes KWin's picture of its whole workspace to a PNG file: kwin-screenshot.py FILE.

KWin hands the picture over a pipe, as raw 32-bit pixels, through its ScreenShot2 interface on the
session bus; KWin lets any client use it when it was started with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1.
"""
import os
import subprocess
import sys

import dbus

ARGB32_PREMULTIPLIED = 6


def capture():
    bus = dbus.SessionBus()
    shots = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                           "org.kde.KWin.ScreenShot2")
    read_end, write_end = os.pipe()
    meta = shots.CaptureWorkspace({}, dbus.types.UnixFd(write_end))
    os.close(write_end)
    chunks = []
    while chunk := os.read(read_end, 1 << 20):
        chunks.append(chunk)
    return meta, b"".join(chunks)


def main(path):
    meta, data = capture()
    if int(meta["format"]) != ARGB32_PREMULTIPLIED:
        sys.exit(f"kwin-screenshot: KWin sent pixels of format {int(meta['format'])}, not ARGB32")
    width, height, stride = int(meta["width"]), int(meta["height"]), int(meta["stride"])
    rows = b"".join(data[y * stride:y * stride + width * 4] for y in range(height))
    # Little-endian ARGB32 lies in memory as B, G, R, A.
    subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-", "-alpha", "off",
                    f"png:{path}"], input=rows, check=True)


if __name__ == "__main__":
    main(sys.argv[1])
