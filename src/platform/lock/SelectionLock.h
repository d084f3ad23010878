#pragma once

#include <xcb/xcb.h>

#include <QSocketNotifier>
#include <chrono>
#include <memory>
#include <set>

#include "platform/SessionLock.h"
#include "platform/lock/SelectionHolder.h"

namespace platform {

// One pet per X screen, held the way window and compositing managers announce themselves: the running pet
// owns a selection named for the program on its screen. The X server gives it up when the owner's
// connection ends, however the program ends, so nothing is ever stale, and only clients of that X server
// see it, whatever they call the display. A later start asks the owner by a client message to come forward
// and waits for its answer. The lock has a connection of its own: the selection lives as long as the
// program, and no event meant for the toolkit is read here.
//
// Any client of the display could take the selection or answer in the pet's name; none is defended
// against, but one that does so by mistake is told apart: the pet's window says it is the pet's, the pet
// takes the selection back when another client takes it, and an answer names the owner that gives it.
class SelectionLock : public SessionLock {
    Q_OBJECT

public:
    SelectionLock();
    ~SelectionLock() override;
    SelectionLock(const SelectionLock&) = delete;
    SelectionLock& operator=(const SelectionLock&) = delete;

    Outcome claim(int answerMs) override;
    QString otherHolder() const override;

private:
    using Deadline = std::chrono::steady_clock::time_point;
    enum class Answer { Came, OwnerGone, None, Ended };
    struct Requests {
        bool asked = false;
        bool lost = false;  // another client took the selection
        std::set<xcb_window_t> askers;
    };
    struct Owner {
        xcb_window_t window = XCB_NONE;
        SelectionHolder holder;
    };

    void makeWindowAndAtoms();
    Owner takeOrWatchOwner();
    Answer askToComeForward(xcb_window_t owner, Deadline deadline);
    Answer readAnswer(xcb_window_t owner);
    void listen();
    void answerRequests();
    Requests readRequests(xcb_generic_event_t* (*next)(xcb_connection_t*));
    void answer(Requests& requests);
    void takeBack();

    int screen_ = 0;
    xcb_connection_t* connection_;
    xcb_window_t window_ =
        XCB_NONE;  // the selection's owner in the first start; the answer's address in others
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_atom_t comeForward_ = XCB_ATOM_NONE;
    xcb_atom_t coming_ = XCB_ATOM_NONE;
    xcb_atom_t processId_ = XCB_ATOM_NONE;
    SelectionHolder otherHolder_;
    std::unique_ptr<QSocketNotifier> requests_;
};

}  // namespace platform
