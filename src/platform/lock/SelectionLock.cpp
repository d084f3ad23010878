#include "platform/lock/SelectionLock.h"

#include <poll.h>
#include <unistd.h>

#include <QByteArray>
#include <array>

#include "platform/EndSignals.h"
#include "platform/x11/Xcb.h"

namespace platform {
namespace {

// The bit an event's type carries when a client sent it.
constexpr std::uint8_t kSentBit = 0x80;
// Enough of a WM_CLASS to name a program, in 32-bit words.
constexpr std::uint32_t kClassWords = 64;

template <typename Event>
const Event* eventOfType(const xcb_generic_event_t& event, std::uint8_t type) {
    return (event.response_type & ~kSentBit) == type ? reinterpret_cast<const Event*>(&event) : nullptr;
}

SelectionHolder readHolder(xcb_connection_t* c, xcb_get_property_cookie_t windowClass,
                           xcb_get_property_cookie_t processId) {
    SelectionHolder holder;
    if (const auto text = x11::reply(xcb_get_property_reply(c, windowClass, nullptr));
        text && text->format == 8) {
        holder.windowClass.assign(static_cast<const char*>(xcb_get_property_value(text.get())),
                                  static_cast<std::size_t>(xcb_get_property_value_length(text.get())));
    }
    if (const auto number = x11::reply(xcb_get_property_reply(c, processId, nullptr));
        number && number->format == 32 && number->value_len >= 1) {
        holder.processId = *static_cast<const std::uint32_t*>(xcb_get_property_value(number.get()));
    }
    return holder;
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
        const Owner owner = takeOrWatchOwner();
        if (owner.window == XCB_NONE) {
            listen();
            return Outcome::First;
        }
        if (!owner.holder.isPet()) {
            otherHolder_ = owner.holder;
            return Outcome::HeldByOther;
        }
        switch (askToComeForward(owner.window, deadline)) {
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

QString SelectionLock::otherHolder() const {
    return otherHolder_.name();
}

// The window says whose it is before it can own the selection.
void SelectionLock::makeWindowAndAtoms() {
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, 0, window_, x11::rootWindow(connection_, screen_), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    selection_ = x11::atom(connection_, ("_FRUND_S" + QByteArray::number(screen_)).constData());
    comeForward_ = x11::atom(connection_, "_FRUND_COME_FORWARD");
    coming_ = x11::atom(connection_, "_FRUND_COMING");
    processId_ = x11::atom(connection_, "_NET_WM_PID");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(kPetWindowClass.size()), kPetWindowClass.data());
    const auto process = static_cast<std::uint32_t>(getpid());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, processId_, XCB_ATOM_CARDINAL, 32, 1,
                        &process);
}

// Under a grab of the server: of starts made at the same moment exactly one takes the selection and every
// other one sees it taken, and each watches the owner's window, and reads what it says of itself, before
// the owner can go.
SelectionLock::Owner SelectionLock::takeOrWatchOwner() {
    xcb_grab_server(connection_);
    const auto held = x11::reply(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, selection_), nullptr));
    Owner owner{held ? held->owner : xcb_window_t{XCB_NONE}, {}};
    if (owner.window == XCB_NONE) {
        xcb_set_selection_owner(connection_, window_, selection_, XCB_CURRENT_TIME);
        xcb_ungrab_server(connection_);
        xcb_flush(connection_);
        return owner;
    }
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, owner.window, XCB_CW_EVENT_MASK, &events);
    const auto windowClass =
        xcb_get_property(connection_, 0, owner.window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, kClassWords);
    const auto processId =
        xcb_get_property(connection_, 0, owner.window, processId_, XCB_ATOM_CARDINAL, 0, 1);
    xcb_ungrab_server(connection_);
    xcb_flush(connection_);
    owner.holder = readHolder(connection_, windowClass, processId);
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

// The events that have come; an answer counts when it names the owner that was asked.
SelectionLock::Answer SelectionLock::readAnswer(xcb_window_t owner) {
    while (const auto event = x11::reply(xcb_poll_for_event(connection_))) {
        const auto* message = eventOfType<xcb_client_message_event_t>(*event, XCB_CLIENT_MESSAGE);
        if (message && message->type == coming_ && message->data.data32[0] == owner) {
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

// Requests that piled up come forward once, and each window that asked hears it once. Each answer is a
// write, and while xcb writes it reads what has come meanwhile into its queue, where the notifier cannot see
// it: a request made then is read from there, or it would wait for the next one that comes, or for ever.
void SelectionLock::answerRequests() {
    for (Requests requests = readRequests(&xcb_poll_for_event); requests.asked || requests.lost;
         requests = readRequests(&xcb_poll_for_queued_event)) {
        answer(requests);
    }
}

SelectionLock::Requests SelectionLock::readRequests(xcb_generic_event_t* (*next)(xcb_connection_t*)) {
    Requests requests;
    while (const auto event = x11::reply(next(connection_))) {
        const auto* message = eventOfType<xcb_client_message_event_t>(*event, XCB_CLIENT_MESSAGE);
        if (message && message->type == comeForward_) {
            requests.asked = true;
            requests.askers.insert(message->data.data32[0]);
        }
        const auto* cleared = eventOfType<xcb_selection_clear_event_t>(*event, XCB_SELECTION_CLEAR);
        requests.lost = requests.lost || (cleared && cleared->selection == selection_);
    }
    return requests;
}

// A client that took the selection, a clipboard tool by mistake, loses it again, so that the next start
// still finds the pet.
void SelectionLock::answer(Requests& requests) {
    if (requests.lost) {
        takeBack();
    }
    if (!requests.asked) {
        return;
    }
    emit forwardRequested();
    // To the X server these name no window of the asker's but the pointer's and the focus's.
    requests.askers.erase(XCB_SEND_EVENT_DEST_POINTER_WINDOW);
    requests.askers.erase(XCB_SEND_EVENT_DEST_ITEM_FOCUS);
    for (const xcb_window_t asker : requests.askers) {
        x11::sendClientMessage(connection_, asker, XCB_EVENT_MASK_NO_EVENT, asker, coming_, {window_});
    }
}

// Not from a pet that started while the selection was free, after the client that took it had gone: two
// pets would take it from each other without end.
void SelectionLock::takeBack() {
    const Owner owner = takeOrWatchOwner();
    if (owner.window != XCB_NONE && !owner.holder.isPet()) {
        xcb_set_selection_owner(connection_, window_, selection_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }
}

}  // namespace platform
