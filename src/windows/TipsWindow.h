#pragma once

#include "platform/Form.h"
#include "platform/Timer.h"
#include "rules/CreatureState.h"

class ControlPanel;
class CreatureWindow;
class QFrame;
class QLabel;
namespace platform {
class Bevel;
class PictureBox;
}  // namespace platform

// The tips window: a hint about the program, changed every ten seconds.
class TipsWindow : public platform::Form {
    Q_OBJECT

public:
    // Its picture is the creature's; it stands above the panel's dock.
    TipsWindow(const platform::Services& services, CreatureState& state, const CreatureWindow& creature,
               const ControlPanel& panel);

    void start();
    void changeTip();
    // The panel's frame has become known, which moves its dock.
    void panelFrameMeasured();

    platform::Timer tipTimer;

protected:
    void frameMeasured() override;
    // Left on no monitor, or standing on the dock of a monitor that changed, the window stands on the dock
    // of the monitor as it is now.
    void comeBack() override { placeAboveDockedPanel(); }
    bool standsWherePlaced() const override { return placedAt_ == QPoint(Left(), Top()); }

private:
    void placeAboveDockedPanel();
    void placeAgain();

    QFrame* background_;
    QLabel* heading_;
    QLabel* tip_;
    platform::Bevel* bevel_;
    platform::PictureBox* picture_;
    CreatureState& state_;
    const ControlPanel& panel_;
    QPoint placedAt_;
};
