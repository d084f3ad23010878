/*
 * Passes the character tick's questions and moves on to the real window and the platform services.
 * Place, size and frame go to the form; screen size, cursor and coin come from the services. It
 * holds two references and no state of its own, so each call acts on the live values and both
 * objects must outlive it.
 */
#include "CharacterDesk.h"

#include "Unit1.h"
#include "platform/Cursor.h"
#include "platform/Random.h"
#include "platform/Screen.h"

CharacterDesk::CharacterDesk(TForm1& window, const platform::Services& services)
    : window_(window), services_(services) {}

void CharacterDesk::showFrame(int frame) {
    window_.showFrame(frame);
}

int CharacterDesk::Left() const {
    return window_.Left();
}
int CharacterDesk::Top() const {
    return window_.Top();
}
int CharacterDesk::Width() const {
    return window_.Width();
}
int CharacterDesk::Height() const {
    return window_.Height();
}
void CharacterDesk::setLeft(int left) {
    window_.setLeft(left);
}
void CharacterDesk::setTop(int top) {
    window_.setTop(top);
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
