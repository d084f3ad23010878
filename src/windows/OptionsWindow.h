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
    // A transparency preset button: "Нету", "Полупрозрачность" or "Полная прозрачность".
    void presetClick(rules::Transparency preset);

    platform::Timer previewTimer;

protected:
    void frameMeasured() override;

private:
    // A rhythm button, "ГИПЕР" (6, fastest) to "Улитка" (1, slowest): stores its Tempo and nothing else.
    void rhythmClick(std::int32_t tempo);
    void autostartOnClick();
    void autostartOffClick();
    void plainTitleClick();
    void runningTitleClick();
    void okClick();
    void stepPreview();

    // The layout's tables of the controls, in OptionsWindowLayout.cpp.
    struct Layout;
    void createControls();
    void wireHandlers();
    void placeOnScreen();

    QGroupBox* rhythmGroup_ = nullptr;
    QPushButton* hyperButton_ = nullptr;
    QPushButton* cheetahButton_ = nullptr;
    QPushButton* tigerButton_ = nullptr;
    QPushButton* normalButton_ = nullptr;
    QPushButton* turtleButton_ = nullptr;
    QPushButton* snailButton_ = nullptr;
    QGroupBox* autostartGroup_ = nullptr;
    QPushButton* autostartOffButton_ = nullptr;
    QPushButton* autostartOnButton_ = nullptr;
    QGroupBox* titleModeGroup_ = nullptr;
    QPushButton* runningTitleButton_ = nullptr;
    QPushButton* plainTitleButton_ = nullptr;
    QGroupBox* transparencyGroup_ = nullptr;
    QPushButton* noTransparencyButton_ = nullptr;
    QPushButton* semiTransparencyButton_ = nullptr;
    QPushButton* fullTransparencyButton_ = nullptr;
    QPushButton* okButton_ = nullptr;

    CreatureState& state_;
    ControlPanel* panel_ = nullptr;
    TipsWindow* tips_ = nullptr;
    QPoint placedAt_;
};
