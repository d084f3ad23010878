/*
 * Connects the care buttons to their handlers and turns clicks into commands on the shared
 * creature state. Sleep, eat, drink and game go straight to the rules, the last three with a
 * random source. The item buttons all pass through one routine, which finds the button's row in
 * the rules' table by object name, applies its action and then shows and hides the controls the
 * row names.
 */
#include <QPushButton>
#include <algorithm>

#include "RandomDraw.h"
#include "Unit3.h"
#include "platform/widgets/Events.h"
#include "rules/CareCommands.h"

namespace {

// The length is passed along because a string_view need not end in a zero. The search goes through
// all descendants and gives null when none has the name, so the names in the item table must match
// the object names of the controls exactly.
QWidget* control(QWidget* panel, std::string_view name) {
    return panel->findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

// The button pointers are read here, once, so the controls must have been created before this
// runs.
void TForm3::wireCareHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    platform::onClick(Button4, d, [this] { Button4Click(); });
    platform::onClick(Button14, d, [this] { Button14Click(); });
    platform::onClick(Button16, d, [this] { Button16Click(); });
    platform::onClick(Button8, d, [this] { Button8Click(); });
    platform::onClick(Button5, d, [this] { Button5Click(); });
    platform::onClick(Button12, d, [this] { Button12Click(); });
    platform::onClick(Button13, d, [this] { Button13Click(); });
    platform::onClick(Button15, d, [this] { Button15Click(); });
    platform::onClick(Button6, d, [this] { Button6Click(); });
    platform::onClick(Button21, d, [this] { Button21Click(); });
    platform::onClick(Button17, d, [this] { Button17Click(); });
    platform::onClick(Button18, d, [this] { Button18Click(); });
    platform::onClick(Button7, d, [this] { Button7Click(); });
}

void TForm3::Button4Click() {
    rules::sleepCommand(state_);
}

void TForm3::Button14Click() {
    rules::eatCommand(state_, drawFrom(services().random));
}

void TForm3::Button16Click() {
    rules::drinkCommand(state_, drawFrom(services().random));
}

void TForm3::Button8Click() {
    rules::gameCommand(state_, drawFrom(services().random));
}

// The item's action, then the controls its row shows and hides.
void TForm3::itemClick(QPushButton* button) {
    // The row found is used without a test for the end of the table, so a button may be sent here
    // only if the table has a row with its object name.
    const auto items = rules::itemButtons();
    const auto item = std::find_if(items.begin(), items.end(), [button](const rules::ItemButton& row) {
        return button->objectName() ==
               QLatin1String(row.button.data(), static_cast<qsizetype>(row.button.size()));
    });
    rules::itemCommand(state_, item->action);
    for (std::string_view name : item->shows) {
        control(this, name)->show();
    }
    // Hiding comes after showing, so a control named in both lists ends up hidden.
    for (std::string_view name : item->hides) {
        control(this, name)->hide();
    }
}

void TForm3::Button5Click() {
    itemClick(Button5);
}
void TForm3::Button12Click() {
    itemClick(Button12);
}
void TForm3::Button13Click() {
    itemClick(Button13);
}
void TForm3::Button15Click() {
    itemClick(Button15);
}
void TForm3::Button6Click() {
    itemClick(Button6);
}
void TForm3::Button21Click() {
    itemClick(Button21);
}
void TForm3::Button17Click() {
    itemClick(Button17);
}
void TForm3::Button18Click() {
    itemClick(Button18);
}
