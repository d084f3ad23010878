#pragma once

#include <cstdint>

#include "platform/Form.h"
#include "platform/Timer.h"
#include "rules/CreatureState.h"
#include "rules/Transparency.h"

class ControlPanel;
class QGroupBox;
class QPushButton;
class TipsWindow;

// The options window: life rhythm, autostart, title mode and transparency, with a preview of the running
// title on its lower title mode button. Only its OK button hides it.
class OptionsWindow : public platform::Form {
    Q_OBJECT

public:
    OptionsWindow(const platform::Services& services, CreatureState& state);
    // The windows its title mode and transparency buttons reach; they live as long as this one.
    void setPeers(ControlPanel& panel, TipsWindow& tips);

    void start();
    // A transparency preset button: noTransparencyButton, semiTransparencyButton, fullTransparencyButton.
    void presetClick(rules::Transparency preset);

    QGroupBox* rhythmGroup = nullptr;
    QPushButton* hyperButton = nullptr;
    QPushButton* cheetahButton = nullptr;
    QPushButton* tigerButton = nullptr;
    QPushButton* normalButton = nullptr;
    QPushButton* turtleButton = nullptr;
    QPushButton* snailButton = nullptr;
    QGroupBox* autostartGroup = nullptr;
    QPushButton* autostartOffButton = nullptr;
    QPushButton* autostartOnButton = nullptr;
    QGroupBox* titleModeGroup = nullptr;
    QPushButton* runningTitleButton = nullptr;
    QPushButton* plainTitleButton = nullptr;
    QGroupBox* transparencyGroup = nullptr;
    QPushButton* noTransparencyButton = nullptr;
    QPushButton* semiTransparencyButton = nullptr;
    QPushButton* fullTransparencyButton = nullptr;
    QPushButton* okButton = nullptr;

    platform::Timer previewTimer;

protected:
    void frameMeasured() override;

private:
    // A rhythm button, hyperButton (6, fastest) to snailButton (1, slowest): stores its Tempo and nothing
    // else.
    void rhythmClick(std::int32_t tempo);
    void autostartOnClick();
    void autostartOffClick();
    void plainTitleClick();
    void runningTitleClick();
    void okClick();
    void stepPreview();

    void createControls();
    void wireHandlers();
    void placeOnScreen();

    CreatureState& state_;
    ControlPanel* panel_ = nullptr;
    TipsWindow* tips_ = nullptr;
    QPoint placedAt_;
};
