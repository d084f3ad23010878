#pragma once

#include "platform/Form.h"
#include "platform/Timer.h"
#include "rules/CreatureState.h"

// The options window: life rhythm, autostart, title mode and transparency.
class TForm4 : public platform::Form {
    Q_OBJECT

public:
    TForm4(const platform::Services& services, CreatureState& state);

    void FormCreate();
    void TimerZagTimer();

    platform::Timer TimerZag;

private:
    CreatureState& state_;
};
