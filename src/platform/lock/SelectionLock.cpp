#include "platform/lock/SelectionLock.h"

#include <poll.h>

#include <QByteArray>
#include <array>

#include "platform/EndSignals.h"
#include "platform/x11/Xcb.h"

namespace platform {
namespace {

// The bit an event's type carries when a client sent it.
constexpr std::uint8_t kSentBit = 0x80;

template <typename Event>
const Event* eventOfType(const xcb_generic_event_t& event, std::uint8_t type) {
    return (event.response_type & ~kSentBit) == type ? reinterpret_cast<const Event*>(&event) : nullptr;
}

}  // namespace

SelectionLock::SelectionLock() : connection_(xcb_connect(nullptr, &screen_)) {}

SelectionLock::~SelectionLock() {
    requests_.reset();
    xcb_disconnect(connection_);
}

SessionLock::Outcome SelectionLock::claim(int answerMs) {
    if (xcb_connection_has_error(connection_)) {
        return Outcome::First;  // no X server to hold it on: better a pet than none
    }
    const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(answerMs);
    makeWindowAndAtoms();
    while (true) {
        const xcb_window_t owner = takeOrWatchOwner();
        if (owner == XCB_NONE) {
            listen();
            return Outcome::First;
        }
        switch (askToComeForward(owner, deadline)) {
            case Answer::Came:
                return Outcome::BroughtForward;
            case Answer::None:
                return Outcome::NoAnswer;
            case Answer::Ended:
                return Outcome::Ended;
            case Answer::OwnerGone:
                break;  // it ended meanwhile: this start may hold the lock now
        }
    }
}

void SelectionLock::makeWindowAndAtoms() {
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, 0, window_, x11::rootWindow(connection_, screen_), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    selection_ = x11::atom(connection_, ("_FRUND_S" + QByteArray::number(screen_)).constData());
    comeForward_ = x11::atom(connection_, "_FRUND_COME_FORWARD");
    coming_ = x11::atom(connection_, "_FRUND_COMING");
}

// Under a grab of the server: of starts made at the same moment exactly one takes the selection and every
// other one sees it taken, and each watches the owner's window before the owner can go.
xcb_window_t SelectionLock::takeOrWatchOwner() {
    xcb_grab_server(connection_);
    const auto held = x11::reply(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, selection_), nullptr));
    const xcb_window_t owner = held ? held->owner : XCB_NONE;
    if (owner == XCB_NONE) {
        xcb_set_selection_owner(connection_, window_, selection_, XCB_CURRENT_TIME);
    } else {
        const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, owner, XCB_CW_EVENT_MASK, &events);
    }
    xcb_ungrab_server(connection_);
    xcb_flush(connection_);
    return owner;
}

// An owner that is still starting answers once it runs. An end signal ends the wait at once.
SelectionLock::Answer SelectionLock::askToComeForward(xcb_window_t owner, Deadline deadline) {
    x11::sendClientMessage(connection_, owner, XCB_EVENT_MASK_NO_EVENT, owner, comeForward_, {window_});
    std::array<pollfd, 2> waits{
        {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {endSignalDescriptor(), POLLIN, 0}}};
    while (true) {
        if (const Answer answer = readAnswer(owner); answer != Answer::None) {
            return answer;
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_)) {
            return Answer::None;
        }
        if (poll(waits.data(), waits.size(), static_cast<int>(left.count())) > 0 &&
            (waits[1].revents & POLLIN) != 0) {
            return Answer::Ended;
        }
    }
}

// The events that have come.
SelectionLock::Answer SelectionLock::readAnswer(xcb_window_t owner) {
    while (const auto event = x11::reply(xcb_poll_for_event(connection_))) {
        const auto* message = eventOfType<xcb_client_message_event_t>(*event, XCB_CLIENT_MESSAGE);
        if (message && message->type == coming_) {
            return Answer::Came;
        }
        const auto* gone = eventOfType<xcb_destroy_notify_event_t>(*event, XCB_DESTROY_NOTIFY);
        if (gone && gone->window == owner) {
            return Answer::OwnerGone;
        }
    }
    return Answer::None;
}

void SelectionLock::listen() {
    requests_ =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
    connect(requests_.get(), &QSocketNotifier::activated, this, &SelectionLock::answerRequests);
    // A request read with the replies above waits in xcb's queue, where the notifier cannot see it: it is
    // answered once the program runs.
    QMetaObject::invokeMethod(this, &SelectionLock::answerRequests, Qt::QueuedConnection);
}

void SelectionLock::answerRequests() {
    while (const auto event = x11::reply(xcb_poll_for_event(connection_))) {
        const auto* message = eventOfType<xcb_client_message_event_t>(*event, XCB_CLIENT_MESSAGE);
        if (message && message->type == comeForward_) {
            emit forwardRequested();
            const xcb_window_t asker = message->data.data32[0];
            x11::sendClientMessage(connection_, asker, XCB_EVENT_MASK_NO_EVENT, asker, coming_, {});
        }
    }
}

}  // namespace platform
