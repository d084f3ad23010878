#include "platform/x11/Xcb.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <string_view>
#include <vector>

namespace platform::x11 {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c, int screen) {
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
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
    return answer && answer->map_state != XCB_MAP_STATE_UNMAPPED;
}

void sendClientMessage(xcb_connection_t* c, xcb_window_t destination, std::uint32_t mask, xcb_window_t window,
                       xcb_atom_t type, const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(c, 0, destination, mask, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

void askWindowManager(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type,
                      const std::array<std::uint32_t, 5>& data) {
    sendClientMessage(c, rootWindow(c),
                      XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, window, type,
                      data);
}

void askForState(xcb_connection_t* c, xcb_window_t window, bool on, xcb_atom_t state) {
    constexpr std::uint32_t kRemove = 0, kAdd = 1, kFromApplication = 1;
    askWindowManager(c, window, atom(c, "_NET_WM_STATE"),
                     {on ? kAdd : kRemove, state, 0, kFromApplication, 0});
}

namespace {

// The 32-bit values of a list property of that type; none when the window has no such property or is gone.
std::vector<std::uint32_t> valueList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type) {
    const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 1024);
    const auto answer = reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!answer || answer->format != 32 || answer->type != type) {
        return {};
    }
    const auto* held = static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get()));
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
    if (std::erase(atoms, value) > 0) {
        setAtomList(c, window, property, atoms);
    }
}

xcb_window_t windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    const auto cookie = xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
    const auto answer = reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!answer || answer->format != 32 || answer->type != XCB_ATOM_WINDOW ||
        xcb_get_property_value_length(answer.get()) < static_cast<int>(sizeof(xcb_window_t))) {
        return XCB_WINDOW_NONE;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(answer.get()));
}

std::optional<std::uint32_t> numberProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                            xcb_atom_t type) {
    const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 1);
    const auto answer = reply(xcb_get_property_reply(c, cookie, nullptr));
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
    const std::uint32_t events = attributes->your_event_mask | mask;
    // Checked, so that a window destroyed meanwhile costs no error report on the toolkit's event queue.
    std::free(
        xcb_request_check(c, xcb_change_window_attributes_checked(c, window, XCB_CW_EVENT_MASK, &events)));
}

}  // namespace platform::x11
