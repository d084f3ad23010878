#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

// The few X11 requests the windows need beyond Qt, on the connection Qt itself uses. Every function is
// harmless when the program does not run on X11: there is no connection then, and nothing is sent.
namespace platform::x11 {

// xcb's replies and events are malloc'ed by the library.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* raw) {
    return Reply<T>(raw, &std::free);
}

// Qt's connection to the X server, or nullptr on another windowing system.
xcb_connection_t* connection();
// The freedesktop window-manager hints on Qt's connection, their atoms interned once; nullptr on another
// windowing system.
xcb_ewmh_connection_t* ewmh();
xcb_window_t rootWindow(xcb_connection_t* c, int screen = 0);
// The atom of that name, interned if the server does not know it yet; XCB_ATOM_NONE on failure.
xcb_atom_t atom(xcb_connection_t* c, const char* name);
// The X window of a top-level widget, created if it does not exist yet.
xcb_window_t windowOf(QWidget* window);
// Whether the window is mapped now (viewable, or mapped under an unmapped parent).
bool isMapped(xcb_connection_t* c, xcb_window_t window);
// The window's ancestor just below the root: the window manager's frame around it, or the window itself
// (also when it is gone).
xcb_window_t outermost(xcb_connection_t* c, xcb_window_t window);

// A client message of type about window, sent to destination: for the clients that asked for mask's events
// there, or with no mask, for the client that made destination.
void sendClientMessage(xcb_connection_t* c, xcb_window_t destination, std::uint32_t mask, xcb_window_t window,
                       xcb_atom_t type, const std::array<std::uint32_t, 5>& data);

// The atoms a list property of the window (such as _NET_WM_STATE) holds; none when it has no such property
// or the window is gone.
std::vector<xcb_atom_t> atomList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property);
// The windows a list property of the window (such as the root's _NET_CLIENT_LIST) names, in the same way.
std::vector<xcb_window_t> windowList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property);
// Asks the window manager to add a state (such as _NET_WM_STATE_ABOVE) to a mapped window, or to take it
// away, on the application's behalf.
void askForState(xcb_ewmh_connection_t* e, xcb_window_t window, bool on, xcb_atom_t state);

// Adds an atom to a list property of the window, keeping those it holds.
void addToAtomList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t value);
// Takes an atom out of a list property of the window, keeping the others.
void removeFromAtomList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t value);

// The first 32-bit value of a property of the given type (such as a CARDINAL); none when it has no such
// property or the window is gone.
std::optional<std::uint32_t> numberProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                            xcb_atom_t type);

// Adds events to those this connection hears of the window, keeping the ones it already selected (Qt's,
// on its own windows and the root). A window that is gone by now is passed over without an error.
void selectEvents(xcb_connection_t* c, xcb_window_t window, std::uint32_t mask);

}  // namespace platform::x11
