#!/usr/bin/python3
"""Another X client that meddles with the pet's place on the display, as the one-pet tests need it:

lock-client.py hold [--answer] [--nameless]   takes the place and keeps it, answering a start's request to
                                              come forward when told to; named unless told otherwise
lock-client.py steal                          takes the place from the running pet and waits for it to be
                                              taken back (status 1 when it is not, within 10 s)
lock-client.py spoof                          answers every new window of the display as the pet would
lock-client.py flood N                        sends the pet N requests from each of three windows and
                                              two that name no window (the pointer's and the focus's),
                                              all at once, then one from a fourth window as the first
                                              answer comes, and counts the answers

Each says "ready" once it has done its part on the display.
"""
import os
import select
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

POINTER_WINDOW = 0
INPUT_FOCUS = 1

d = display.Display()
# Windows that are gone before the answer reaches them are nothing to report.
d.set_error_handler(lambda error, request: None)
root = d.screen().root
place = d.intern_atom("_FRUND_S%d" % d.get_default_screen())
come_forward = d.intern_atom("_FRUND_COME_FORWARD")
coming = d.intern_atom("_FRUND_COMING")


def say(line):
    print(line, flush=True)


def window(named=True):
    made = root.create_window(-1, -1, 1, 1, 0, 0, X.InputOnly, X.CopyFromParent)
    if named:
        made.set_wm_class("hostile", "Hostile")
        made.change_property(d.intern_atom("_NET_WM_PID"), Xatom.CARDINAL, 32, [os.getpid()])
    return made


def send(destination, type_, about, value):
    message = event.ClientMessage(window=about, client_type=type_, data=(32, [value, 0, 0, 0, 0]))
    d.send_event(destination, message, event_mask=0)


def next_event(deadline):
    """The next event, or None once the deadline (a time.monotonic()) has passed."""
    while not d.pending_events():
        left = deadline - time.monotonic()
        if left <= 0:
            return None
        select.select([d.fileno()], [], [], None if left == float("inf") else left)
    return d.next_event()


def events(seconds):
    deadline = time.monotonic() + seconds
    while (found := next_event(deadline)) is not None:
        yield found


def hold(answer, named):
    mine = window(named)
    mine.set_selection_owner(place, X.CurrentTime)
    d.sync()
    say("ready")
    for found in events(float("inf")):
        if answer and found.type == X.ClientMessage and found.client_type == come_forward:
            asker = found.data[1][0]
            send(asker, coming, asker, mine.id)
            d.flush()


def steal():
    mine = window()
    mine.set_selection_owner(place, X.CurrentTime)
    d.sync()
    say("ready")
    for found in events(10):
        if found.type == X.SelectionClear and found.atom == place:
            say("taken back")
            return 0
    say("kept")
    return 1


def spoof():
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    say("ready")
    for found in events(float("inf")):
        if found.type == X.CreateNotify:
            send(found.window, coming, found.window, 0)
            d.flush()


def flood(count):
    # A window under the pointer with the focus: where an answer to "the pointer's window" or "the focus's
    # window" would go.
    screen = d.screen()
    catcher = root.create_window(0, 0, screen.width_in_pixels, screen.height_in_pixels, 0, screen.root_depth,
                                 X.InputOutput, X.CopyFromParent, override_redirect=1)
    catcher.map()
    root.warp_pointer(5, 5)
    catcher.set_input_focus(X.RevertToParent, X.CurrentTime)
    askers, last = [window() for _ in range(3)], window()
    owner = d.get_selection_owner(place)
    for asker in askers:
        for _ in range(count):
            send(owner, come_forward, owner, asker.id)
    send(owner, come_forward, owner, POINTER_WINDOW)
    send(owner, come_forward, owner, INPUT_FOCUS)
    d.sync()
    say("ready")
    answers = {asker.id: 0 for asker in askers}
    elsewhere = 0

    def told():
        return "answers %s elsewhere %d" % (" ".join(str(answers[asker.id]) for asker in askers), elsewhere)

    for found in events(20):
        if found.type != X.ClientMessage or found.client_type != coming:
            continue
        if found.window.id == last.id:
            say(told())
            return 0
        if found.window.id in answers:
            answers[found.window.id] += 1
        else:
            elsewhere += 1
        if sum(answers.values()) + elsewhere == 1:
            send(owner, come_forward, owner, last.id)
            d.flush()
    say("no answer to the last request; " + told())
    return 1


def main(args):
    if args[0] == "hold":
        return hold("--answer" in args, "--nameless" not in args)
    if args[0] == "steal":
        return steal()
    if args[0] == "spoof":
        return spoof()
    if args[0] == "flood":
        return flood(int(args[1]))
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
