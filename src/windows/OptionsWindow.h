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

    void FormCreate();
    // A rhythm button, BitBtn1 (6, fastest) to BitBtn6 (1, slowest): stores its Tempo and nothing else.
    void rhythmClick(std::int32_t tempo);
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    // A transparency preset button: Button2, Button3, Button4.
    void presetClick(rules::Transparency preset);
    void BitBtn7Click();
    void stepPreview();

    QGroupBox* GroupBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button8 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button10 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* BitBtn7 = nullptr;

    platform::Timer previewTimer;

protected:
    void frameMeasured() override;

private:
    void createControls();
    void wireHandlers();
    void placeOnScreen();

    CreatureState& state_;
    ControlPanel* panel_ = nullptr;
    TipsWindow* tips_ = nullptr;
    QPoint placedAt_;
};
