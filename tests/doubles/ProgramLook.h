#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/TimerScheduler.h"
#include "rules/CreatureState.h"

// The creature state, every field, as one line of text.
std::string describeState(const CreatureState& s);

// What the program shows: its state and, for each of its top-level windows and their controls, whether
// each is shown, its place and size, and the window's opacity and title, a control's text, text colour and
// picture. What a tick passed over as idle must leave as it was. Cheap to take, since it is taken around
// every such tick; described only where it differs.
class ProgramLook : public platform::TimerScheduler::Witness {
public:
    // The state to look at with the windows; none: the windows alone.
    void watch(const CreatureState& state) { state_ = &state; }

    void look() override;
    std::string changeSinceLook() const override;

    struct Control {
        const QWidget* widget = nullptr;  // only compared: it may be gone by the next look
        QString name;
        bool shown = false;
        QRect geometry;
        QRect outer;  // a program's window: its outer place and size as the program holds them
        QString text;
        unsigned colour = 0;
        long long picture = 0;
        double opacity = 1;
        friend bool operator==(const Control&, const Control&) = default;
    };

private:
    static std::vector<Control> widgets();

    const CreatureState* state_ = nullptr;
    CreatureState stateSeen_;
    std::vector<Control> seen_;
};
