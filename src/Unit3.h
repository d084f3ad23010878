#pragma once

#include <initializer_list>

#include "platform/Form.h"
#include "platform/Timer.h"
#include "rules/CreatureState.h"
#include "rules/Levels.h"

class QFrame;
class QLabel;
class QPushButton;
namespace platform {
class NeedBar;
class PictureBox;
class Shape;
class SpeedButton;
}  // namespace platform

// The control panel, the program's main window: need meters, care commands and the panel's own
// behaviour. Its handlers are spread over a few files by subject.
class TForm3 : public platform::Form {
    Q_OBJECT

public:
    TForm3(const platform::Services& services, CreatureState& state);

    void FormCreate();

    // Need meters
    void Timer1Timer();
    void SB1Click();
    void SB2Click();
    void SB3Click();
    void SB4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    // Care commands
    void Button4Click();
    void Button14Click();
    void Button16Click();
    void Button8Click();
    void Button5Click();
    void Button12Click();
    void Button13Click();
    void Button15Click();
    void Button6Click();
    void Button21Click();
    void Button17Click();
    void Button18Click();
    // The four need levels, held as the widths of their bars.
    rules::Levels levels() const;
    void setLevels(const rules::Levels& levels);
    // Self-care
    void Timer2Timer();
    void Button7Click();
    // Death
    void Timer3Timer();
    // Panel
    void Timer5Timer();
    void Timer11Timer();
    void TimerZagTimer();
    void FormMouseMove();
    void Button14MouseMove();
    void Button16MouseMove();
    void Button8MouseMove();
    void Button5MouseMove();
    void Button12MouseMove();
    void Button13MouseMove();
    void Button15MouseMove();
    void Button6MouseMove();
    void Button21MouseMove();
    void Button17MouseMove();
    void Button18MouseMove();
    void Button11Click();
    void Button10Click();
    void Button1Click();
    void Button19Click();
    // Speech
    void Timer6Timer();
    void Timer7Timer();
    void Timer8Timer();
    void Timer9Timer();
    void Timer10Timer();
    // Life rhythm
    void optionsTimer();
    // Jump watcher and cursor chase
    void odTimerTimer();
    void TimCurTimer();

    // Controls, in creation order: the ones drawn on the panel's surface first, then the top bar and the
    // push buttons above them.
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    platform::Shape* Shape1 = nullptr;
    platform::NeedBar* Image2 = nullptr;
    platform::NeedBar* Image1 = nullptr;
    platform::NeedBar* Image3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    platform::PictureBox* Image4 = nullptr;
    platform::PictureBox* Image5 = nullptr;
    platform::PictureBox* Image6 = nullptr;
    platform::PictureBox* Image7 = nullptr;
    platform::PictureBox* Image8 = nullptr;
    platform::NeedBar* Image9 = nullptr;
    platform::PictureBox* Image12 = nullptr;
    platform::SpeedButton* SB1 = nullptr;
    platform::SpeedButton* SB2 = nullptr;
    platform::SpeedButton* SB3 = nullptr;
    platform::SpeedButton* SB4 = nullptr;
    platform::SpeedButton* SpeedButton4 = nullptr;
    platform::SpeedButton* SpeedButton3 = nullptr;
    platform::SpeedButton* SpeedButton2 = nullptr;
    platform::SpeedButton* SpeedButton1 = nullptr;
    platform::SpeedButton* SpeedButton5 = nullptr;
    platform::PictureBox* Image10 = nullptr;
    platform::PictureBox* Image11 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button19 = nullptr;
    QPushButton* Button21 = nullptr;
    QPushButton* Button20 = nullptr;
    QPushButton* Button23 = nullptr;

    platform::Timer Timer1;
    // Made before the self-care tick, so that at the instants both fall due a jump is handed to manual
    // care before self-care could take it for an idle creature.
    platform::Timer odTimer;
    platform::Timer Timer2;
    platform::Timer Timer3;
    platform::Timer Timer5;
    platform::Timer Timer6;
    platform::Timer Timer7;
    platform::Timer Timer8;
    platform::Timer Timer9;
    platform::Timer Timer10;
    platform::Timer Timer11;
    platform::Timer options;
    platform::Timer TimerZag;
    platform::Timer TimCur;
    // Never enabled, so it never ticks: its period marks normal mode (100) or stealth mode (0).
    platform::Timer alfa;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void createMeterRows();
    void createItemPictures();
    void createTopBar();
    void createPushButtons();
    void wireHandlers();
    void wireMeterHandlers();
    void wireCareHandlers();

    static void setShown(std::initializer_list<QWidget*> widgets, bool shown);
    void itemClick(QPushButton* button);

    CreatureState& state_;
};
