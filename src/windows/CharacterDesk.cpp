/*
 * Stands between the tick rules and the real window. Places are gathered in place_ and read back
 * from there, so a tick sees its own moves before the window has made them, while frames go to the
 * window at once.
 */
#include "CharacterDesk.h"

#include "CreatureWindow.h"
#include "platform/Cursor.h"
#include "platform/Random.h"
#include "platform/Screen.h"

CharacterDesk::CharacterDesk(CreatureWindow& window, const platform::Services& services)
    : window_(window), services_(services), place_(window.Left(), window.Top()) {}

CharacterDesk::~CharacterDesk() {
    // Both the window and the services are held by reference and must outlive the desk.
    window_.moveTo(place_.x(), place_.y());
}

void CharacterDesk::showFrame(int frame) {
    window_.showFrame(frame);
}

int CharacterDesk::Left() const {
    return place_.x();
}
int CharacterDesk::Top() const {
    return place_.y();
}
int CharacterDesk::Width() const {
    return window_.Width();
}
int CharacterDesk::Height() const {
    return window_.Height();
}
void CharacterDesk::setLeft(int left) {
    // The landing may shift both coordinates, so the whole point is replaced.
    place_ = window_.landingOf(left, place_.y());
}
void CharacterDesk::setTop(int top) {
    place_ = window_.landingOf(place_.x(), top);
}

int CharacterDesk::screenWidth() const {
    return services_.screen.width();
}
int CharacterDesk::screenHeight() const {
    return services_.screen.height();
}
ScreenPoint CharacterDesk::cursor() const {
    const QPoint at = services_.cursor.pos();
    return {at.x(), at.y()};
}
int CharacterDesk::coin() {
    return services_.random.draw(2);
}
