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

class CreatureWindow;
class OptionsWindow;
class QColor;
class QFrame;
class QLabel;
class QPushButton;
class SpeechBubble;
class TipsWindow;
namespace platform {
class NeedBar;
class PictureBox;
class Shape;
class SpeedButton;
}  // namespace platform

// The control panel, the program's main window: need meters, care commands and the panel's own
// behaviour. Its handlers are spread over a few files by subject.
class ControlPanel : public platform::Form {
    Q_OBJECT

public:
    static constexpr int kStartWidth = 262;
    static constexpr int kExpandedHeight = 163;
    static constexpr int kOpaque = 255;

    ControlPanel(const platform::Services& services, CreatureState& state);
    // The other windows, which the panel's commands reach; they live as long as the panel.
    void setPeers(CreatureWindow& creature, SpeechBubble& bubble, OptionsWindow& options, TipsWindow& tips);
    void start();

    // What the other windows ask of the panel.
    // The running title on, from where it stopped; or off, with the plain title at once.
    void setTitleRunning(bool running);
    // Where the dock puts the panel's outer top-left, counting the frame the window manager really draws.
    QPoint dockPlace() const;

    // The four need levels, held as the widths of their bars.
    rules::Levels levels() const;
    void setLevels(const rules::Levels& levels);

    // Handlers that tests run at an instant of their choosing.
    void tickMeters();
    void collapseClick();
    void minimiseClick();
    void exitClick();
    void stealthClick();
    void chaseStep();
    void complain();
    void hideBubble();
    void chat();

    // The timers, which tests watch and set.
    platform::Timer meterTimer;
    // Made before the self-care tick, so that at the instants both fall due a jump is handed to manual
    // care before self-care could take it for an idle creature.
    platform::Timer jumpWatchTimer;
    platform::Timer selfCareTimer;
    platform::Timer deathTimer;
    platform::Timer dockTimer;
    platform::Timer bubbleFollowTimer;
    platform::Timer complaintTimer;
    platform::Timer bubbleHideTimer;
    platform::Timer complaintRestartTimer;
    platform::Timer chatterTimer;
    platform::Timer fadeInTimer;
    platform::Timer rhythmTimer;
    platform::Timer titleTimer;
    platform::Timer chaseTimer;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The frame's close button, where a window manager draws one, says goodbye like "Выход".
    void closeFromFrame() override { exitClick(); }
    // And its minimise button minimises the whole program, like "_".
    void minimizeFromFrame() override { minimiseClick(); }
    void frameMeasured() override;
    // Left on no monitor, or docked on a monitor that changed, the panel goes back to its dock.
    void comeBack() override { dock(); }
    bool standsWherePlaced() const override;

private:
    // Need meters
    void sleepLockClick();
    void hungerLockClick();
    void thirstLockClick();
    void boredomLockClick();
    void boredomRefillClick();
    void thirstRefillClick();
    void hungerRefillClick();
    void sleepRefillClick();
    // Care commands, self-care and death
    void sleepClick();
    void eatClick();
    void drinkClick();
    void playClick();
    // An item button's click: its action, then the controls its row shows and hides.
    void itemClick(const rules::ItemButton& item);
    void takeSelfCare();
    void restClick();
    void checkDeath();
    // The panel's own behaviour
    void dockAtStart();
    void fadeIn();
    void stepTitle();
    void backgroundMouseMove();
    // The mouse over a menu button or an item button.
    void menuMouseMove(const rules::HoverRow& row);
    void optionsClick();
    // Character: life rhythm, jump watcher and cursor chase
    void applyRhythm();
    void watchJump();
    void comeClick();
    void runAwayClick();
    // Speech
    void followCreature();
    void restartComplaints();
    void aboutClick();
    void tipsClick();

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

    // Controls, in creation order: the ones drawn on the panel's surface first, then the top bar and the
    // push buttons above them.
    QLabel* boredomLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    platform::Shape* meterBackground_ = nullptr;
    platform::NeedBar* hungerBar_ = nullptr;
    platform::NeedBar* sleepBar_ = nullptr;
    platform::NeedBar* thirstBar_ = nullptr;
    QLabel* hungerLabel_ = nullptr;
    QLabel* thirstLabel_ = nullptr;
    QLabel* sleepLabel_ = nullptr;
    platform::PictureBox* porridgePicture_ = nullptr;
    platform::PictureBox* iceCreamPicture_ = nullptr;
    platform::PictureBox* burgerPicture_ = nullptr;
    platform::PictureBox* coffeePicture_ = nullptr;
    platform::PictureBox* colaPicture_ = nullptr;
    platform::NeedBar* boredomBar_ = nullptr;
    platform::PictureBox* waterPicture_ = nullptr;
    platform::SpeedButton* sleepLock_ = nullptr;
    platform::SpeedButton* hungerLock_ = nullptr;
    platform::SpeedButton* thirstLock_ = nullptr;
    platform::SpeedButton* boredomLock_ = nullptr;
    platform::SpeedButton* sleepRefill_ = nullptr;
    platform::SpeedButton* hungerRefill_ = nullptr;
    platform::SpeedButton* thirstRefill_ = nullptr;
    platform::SpeedButton* boredomRefill_ = nullptr;
    platform::SpeedButton* tipsButton_ = nullptr;
    platform::PictureBox* ballPicture_ = nullptr;
    platform::PictureBox* playerPicture_ = nullptr;
    QFrame* topBar_ = nullptr;
    QPushButton* sleepButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QPushButton* stealthButton_ = nullptr;
    QPushButton* collapseButton_ = nullptr;
    QPushButton* eatButton_ = nullptr;
    QPushButton* drinkButton_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* restButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    QPushButton* minimiseButton_ = nullptr;
    QPushButton* porridgeButton_ = nullptr;
    QPushButton* coffeeButton_ = nullptr;
    QPushButton* iceCreamButton_ = nullptr;
    QPushButton* burgerButton_ = nullptr;
    QPushButton* colaButton_ = nullptr;
    QPushButton* ballButton_ = nullptr;
    QPushButton* playerButton_ = nullptr;
    QPushButton* optionsButton_ = nullptr;
    QPushButton* waterButton_ = nullptr;
    QPushButton* comeButton_ = nullptr;
    QPushButton* runAwayButton_ = nullptr;

    CreatureState& state_;
    CreatureWindow* creature_ = nullptr;
    SpeechBubble* bubble_ = nullptr;
    OptionsWindow* options_ = nullptr;
    TipsWindow* tips_ = nullptr;
    // Where the last dock put the panel, and the size of the screen then; none before the first.
    std::optional<QPoint> dockedAt_;
    QSize dockedOn_;
    // Left stealth mode, the panel docks by its new frame once that is known, whatever place the window
    // manager reported for it while framing it.
    bool dockByNewFrame_ = false;
    // The widgets of the menus and items, by rules::MenuControl.
    std::array<QWidget*, rules::kMenuControlCount> menuControls_{};
};
