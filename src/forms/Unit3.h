#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/Form.h"
#include "platform/Timer.h"
#include "rules/CareCommands.h"
#include "rules/CreatureState.h"
#include "rules/Levels.h"
#include "rules/PanelMenus.h"

class QColor;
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
    static constexpr int kStartWidth = 262;
    static constexpr int kExpandedHeight = 163;
    static constexpr int kOpaque = 255;
    // The period of alfa in normal mode.
    static constexpr int kNormalModeMarker = 100;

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
    // The four need levels, held as the widths of their bars.
    rules::Levels levels() const;
    void setLevels(const rules::Levels& levels);
    // Care commands, self-care and death
    void Button4Click();
    void Button14Click();
    void Button16Click();
    void Button8Click();
    // An item button's click: its action, then the controls its row shows and hides.
    void itemClick(const rules::ItemButton& item);
    void Timer2Timer();
    void Button7Click();
    void Timer3Timer();
    // The panel's own behaviour
    void Timer5Timer();
    void Timer11Timer();
    void TimerZagTimer();
    void FormMouseMove();
    // The mouse over a menu button or an item button.
    void menuMouseMove(const rules::HoverRow& row);
    void Button11Click();
    void Button10Click();
    void Button1Click();
    void Button19Click();
    // Where the dock puts the panel's outer top-left, counting the frame the window manager really draws.
    QPoint dockPlace() const;
    // Stealth mode
    void Button3Click();
    // Character: life rhythm, jump watcher and cursor chase
    void optionsTimer();
    void odTimerTimer();
    void Button20Click();
    void Button23Click();
    void TimCurTimer();
    // Speech
    void Timer6Timer();
    void Timer7Timer();
    void Timer8Timer();
    void Timer9Timer();
    void Timer10Timer();
    void Button9Click();
    void SpeedButton5Click();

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
    // The frame's close button, where a window manager draws one, says goodbye like "Выход".
    void closeFromFrame() override { Button1Click(); }
    // And its minimise button minimises the whole program, like "_".
    void minimizeFromFrame() override { Button10Click(); }
    void frameMeasured() override;
    // Left on no monitor, or docked on a monitor that changed, the panel goes back to its dock.
    void comeBack() override { dock(); }
    bool standsWherePlaced() const override;

private:
    void createControls();
    void createMeterRows();
    void createItemPictures();
    void createTopBar();
    void createPushButtons();
    void holdMenuControls();
    void wirePanelHandlers();
    void wireMeterHandlers();
    void wireCareHandlers();
    void wireChaseHandlers();
    // To the screen's bottom right corner, as at start and on leaving stealth mode.
    void dock();
    void enterStealth();
    void leaveStealth();
    void wireSpeechHandlers();
    // When a poll's tick can change nothing, so that the timers need not wake up for it.
    void setIdleConditions();
    // The life rhythm's periods are those of the two main ticks already: the rhythm poll's guard.
    bool rhythmInPlace() const;
    // Where the follow tick puts the bubble: above the creature's right side.
    QPoint bubblePlace() const;
    // The bubble is hidden where the follow tick would put it, with the speech: the tick changes nothing. (A
    // remark made while the program is minimised changes the speech of a hidden bubble.) A shown bubble does
    // not count, as the window system may move it.
    bool hiddenBubbleFollows() const;
    // say: the text colour, the hide delay armed, Speech := text, then the bubble shown with it.
    void say(std::string_view text, const QColor& colour, int delayMs);
    void speakIn(const QColor& colour, int delayMs);
    // Shows the bubble with Speech, above the creature.
    void showBubble();

    QWidget* control(rules::MenuControl c) const { return menuControls_[static_cast<std::size_t>(c)]; }
    void setShown(rules::MenuControls controls, bool shown) const;

    CreatureState& state_;
    // Where the last dock put the panel, and the size of the screen then; none before the first.
    std::optional<QPoint> dockedAt_;
    QSize dockedOn_;
    // Left stealth mode, the panel docks by its new frame once that is known, whatever place the window
    // manager reported for it while framing it.
    bool dockByNewFrame_ = false;
    // The widgets of the menus and items, by rules::MenuControl.
    std::array<QWidget*, rules::kMenuControlCount> menuControls_{};
};
