#!/usr/bin/python3
"""Writes mutter's picture of its monitor to a PNG file: mutter-screenshot.py FILE.

mutter alone has no screenshot interface; it records a monitor through its ScreenCast interface on the
session bus into a PipeWire stream, of which GStreamer takes one frame.
"""
import subprocess
import sys

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "org.gnome.Mutter.ScreenCast"
SECONDS = 10
# A loaded machine's headless mutter, drawing without a graphics card, may take long over its first frame.
FRAME_SECONDS = 30


def stream_node(bus):
    """Starts a recording of the primary monitor; returns its session and the PipeWire node it streams to."""
    cast = dbus.Interface(bus.get_object(SERVICE, "/org/gnome/Mutter/ScreenCast"), SERVICE)
    session = dbus.Interface(bus.get_object(SERVICE, cast.CreateSession({})), SERVICE + ".Session")
    stream = bus.get_object(SERVICE, session.RecordMonitor("", {"cursor-mode": dbus.UInt32(0)}))
    loop = GLib.MainLoop()
    nodes = []

    def added(node):
        nodes.append(int(node))
        loop.quit()

    stream.connect_to_signal("PipeWireStreamAdded", added, dbus_interface=SERVICE + ".Stream")
    session.Start()
    GLib.timeout_add_seconds(SECONDS, loop.quit)
    loop.run()
    if not nodes:
        session.Stop()
        sys.exit(f"mutter-screenshot: mutter started no stream in {SECONDS} s")
    return session, nodes[0]


def main(path):
    DBusGMainLoop(set_as_default=True)
    session, node = stream_node(dbus.SessionBus())
    try:
        subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", f"path={node}", "num-buffers=1", "!",
                        "videoconvert", "!", "pngenc", "!", "filesink", f"location={path}"],
                       check=True, timeout=FRAME_SECONDS)
    finally:
        session.Stop()


if __name__ == "__main__":
    main(sys.argv[1])
