/*
 * Small helpers around single X requests. Those that ask the server something wait for its answer
 * at once, a round trip each, and hold it in a Reply that frees it; a missing answer, as for a
 * window that is gone, turns into an empty or default result. Requests that expect no answer would
 * wait in xcb's buffer, so the helpers that send them flush. The atom list helpers read the list,
 * change their copy and write the whole of it back, but only if it differs.
 */
#include "platform/x11/Xcb.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <string_view>
#include <vector>

namespace platform::x11 {

xcb_connection_t* connection() {
    // Null either before the application object exists or when Qt runs on another platform.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_ewmh_connection_t* ewmh() {
    static xcb_ewmh_connection_t hints{};
    static bool asked = false;
    static bool interned = false;
    // Interned on the first call that finds Qt connected to an X server.
    if (xcb_connection_t* c = asked ? nullptr : connection()) {
        // Set only once there is a connection, so a call made too early does not use up the one
        // attempt. A failed attempt is not repeated: later calls return nullptr.
        asked = true;
        interned = xcb_ewmh_init_atoms_replies(&hints, xcb_ewmh_init_atoms(c, &hints), nullptr);
    }
    return interned ? &hints : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c, int screen) {
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Stops at the last screen when the number is too high: with two screens, screen 5 takes one
    // step, rem falls to 1, and the second screen's root is returned.
    for (; screen > 0 && roots.rem > 1; --screen) {
        xcb_screen_next(&roots);
    }
    return roots.data->root;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    if (!c) {
        return XCB_ATOM_NONE;
    }
    const std::string_view text(name);
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(text.size()), name);
    const auto answer = reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return answer ? answer->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t windowOf(QWidget* window) {
    return static_cast<xcb_window_t>(window->winId());
}

bool isMapped(xcb_connection_t* c, xcb_window_t window) {
    const auto answer =
        reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    // No answer counts as not mapped.
    return answer && answer->map_state != XCB_MAP_STATE_UNMAPPED;
}

xcb_window_t outermost(xcb_connection_t* c, xcb_window_t window) {
    // For a client inside a frame, the first pass moves up to the frame and the second finds the
    // root as its parent and returns the frame. If a window vanishes on the way, the last one
    // reached is returned.
    while (true) {
        const auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            return window;
        }
        window = tree->parent;
    }
}

void sendClientMessage(xcb_connection_t* c, xcb_window_t destination, std::uint32_t mask, xcb_window_t window,
                       xcb_atom_t type, const std::array<std::uint32_t, 5>& data) {
    // Zeroed because all 32 bytes of the event are sent, the fields not set here included.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(c, 0, destination, mask, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

void askForState(xcb_ewmh_connection_t* e, xcb_window_t window, bool on, xcb_atom_t state) {
    xcb_ewmh_request_change_wm_state(e, 0, window, on ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
                                     state, XCB_ATOM_NONE, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
    xcb_flush(e->connection);
}

namespace {

// The 32-bit values of a list property of that type; none when the window has no such property or is gone.
std::vector<std::uint32_t> valueList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type) {
    // The length counts 4-byte units, so at most 1024 values are read.
    const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 1024);
    const auto answer = reply(xcb_get_property_reply(c, cookie, nullptr));
    // A property that does not exist answers with format 0 and no type, so it ends here too.
    if (!answer || answer->format != 32 || answer->type != type) {
        return {};
    }
    const auto* held = static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get()));
    // The value length is in bytes: 12 bytes make 3 values. They are copied out before the answer
    // that owns them is freed.
    return {held, held + xcb_get_property_value_length(answer.get()) / sizeof(std::uint32_t)};
}

}  // namespace

std::vector<xcb_atom_t> atomList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    return valueList(c, window, property, XCB_ATOM_ATOM);
}

std::vector<xcb_window_t> windowList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    return valueList(c, window, property, XCB_ATOM_WINDOW);
}

namespace {

void setAtomList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                 const std::vector<xcb_atom_t>& atoms) {
    // An empty list leaves the property in place with no values; it does not delete it.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_flush(c);
}

}  // namespace

void addToAtomList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t value) {
    std::vector<xcb_atom_t> atoms = atomList(c, window, property);
    if (std::find(atoms.begin(), atoms.end(), value) != atoms.end()) {
        return;
    }
    atoms.push_back(value);
    setAtomList(c, window, property, atoms);
}

void removeFromAtomList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t value) {
    std::vector<xcb_atom_t> atoms = atomList(c, window, property);
    // Takes out every copy of the value: {A, B, A} without A becomes {B}. When there was none,
    // nothing is written and no property change is reported.
    if (std::erase(atoms, value) > 0) {
        setAtomList(c, window, property, atoms);
    }
}

std::optional<std::uint32_t> numberProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                            xcb_atom_t type) {
    const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 1);
    const auto answer = reply(xcb_get_property_reply(c, cookie, nullptr));
    // A property that exists but is empty passes the format and type checks, so the length is
    // checked before the first value is read.
    if (!answer || answer->format != 32 || answer->type != type ||
        xcb_get_property_value_length(answer.get()) < static_cast<int>(sizeof(std::uint32_t))) {
        return std::nullopt;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get()));
}

void selectEvents(xcb_connection_t* c, xcb_window_t window, std::uint32_t mask) {
    const auto attributes =
        reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!attributes || (attributes->your_event_mask & mask) == mask) {
        return;
    }
    // The server replaces this connection's whole mask for the window, so the old bits must go
    // along: 0x1 held and 0x400000 asked for are sent as 0x400001.
    const std::uint32_t events = attributes->your_event_mask | mask;
    // Checked, so that a window destroyed meanwhile costs no error report on the toolkit's event queue.
    std::free(
        xcb_request_check(c, xcb_change_window_attributes_checked(c, window, XCB_CW_EVENT_MASK, &events)));
}

}  // namespace platform::x11
