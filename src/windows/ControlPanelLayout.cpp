#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <utility>

#include "Colors.h"
#include "ControlPanel.h"
#include "platform/TimerScheduler.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/NeedBar.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureFile.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"

namespace {

constexpr int kPanelWidth = ControlPanel::kStartWidth;
constexpr int kPanelHeight = ControlPanel::kExpandedHeight;
constexpr int kTopBarHeight = 33;
constexpr int kStartLevel = 100;

using platform::place;
using platform::pushButton;

QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect geometry, const QFont& font,
              const QColor& color) {
    auto* l = place(new QLabel(caption, parent), name, geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(font);
    platform::setTextColour(l, color);
    return l;
}

platform::NeedBar* bar(QWidget* parent, const char* name, const char* texture, int top) {
    auto* b = place(new platform::NeedBar(parent), name, QRect(157, top, kStartLevel, 17));
    b->setPicture(platform::readPicture(QStringLiteral(":/bars/%1.png").arg(QLatin1String(texture))));
    b->setLevel(kStartLevel);
    return b;
}

platform::PictureBox* itemPicture(QWidget* parent, const char* name, const char* item, QPoint at) {
    auto* p = place(new platform::PictureBox(parent), name, QRect(at, QSize(33, 33)));
    p->setPictureFile(QStringLiteral(":/items/%1.png").arg(QLatin1String(item)));
    p->setSeeThrough(colors::clFuchsia);
    p->hide();
    return p;
}

platform::SpeedButton* glyphButton(QWidget* parent, const char* name, const char* glyph, QRect geometry) {
    auto* b = place(new platform::SpeedButton(parent), name, geometry);
    b->setGlyph(platform::readPicture(QStringLiteral(":/glyphs/%1.png").arg(QLatin1String(glyph))));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton* itemButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* b = pushButton(parent, name, caption, geometry);
    b->hide();
    return b;
}

}  // namespace

ControlPanel::ControlPanel(const platform::Services& services, CreatureState& state)
    : Form(services, QStringLiteral("ControlPanel"), Frame::ToolWindow),
      meterTimer(services.timers, 5000, [this] { tickMeters(); }),
      jumpWatchTimer(services.timers, 50, [this] { watchJump(); }),
      selfCareTimer(services.timers, 50, [this] { takeSelfCare(); }),
      deathTimer(services.timers, 50, [this] { checkDeath(); }),
      dockTimer(services.timers, 100, [this] { dockAtStart(); }),
      bubbleFollowTimer(services.timers, 50, [this] { followCreature(); }),
      complaintTimer(services.timers, 50, [this] { complain(); }),
      bubbleHideTimer(services.timers, 0, [this] { hideBubble(); }),
      complaintRestartTimer(services.timers, 10000, [this] { restartComplaints(); }),
      chatterTimer(services.timers, 25000, [this] { chat(); }),
      fadeInTimer(services.timers, 50, [this] { fadeIn(); }),
      rhythmTimer(services.timers, 50, [this] { applyRhythm(); }),
      titleTimer(services.timers, 155, [this] { stepTitle(); }),
      chaseTimer(services.timers, 10, [this] { chaseStep(); }),
      state_(state) {
    createControls();
    holdMenuControls();
    wirePanelHandlers();
    wireMeterHandlers();
    wireCareHandlers();
    wireChaseHandlers();
    wireSpeechHandlers();
    setIdleConditions();
    setCaption(QStringLiteral("Фрундик"));
    setStayOnTop(true);
    setAlphaBlend(true);
    setAlphaBlendValue(0);
    setTransparentColorValue(colors::clCream);
    platform::setBackground(this, colors::clCream);
    setMainForm(true);
}

void ControlPanel::setPeers(CreatureWindow& creature, SpeechBubble& bubble, OptionsWindow& options,
                            TipsWindow& tips) {
    creature_ = &creature;
    bubble_ = &bubble;
    options_ = &options;
    tips_ = &tips;
}

void ControlPanel::start() {
    state_.SoundOn = 1;
    state_.Stealth = 0;
    state_.Speech.clear();
    state_.CareMode = CareModeCode::Watch;
    setHeight(kPanelHeight);
    setWidth(kPanelWidth);
    state_.TitleStep = 1;
    state_.Tempo = 3;
}

void ControlPanel::createControls() {
    setFont(platform::uiFont(11));
    createMeterRows();
    createItemPictures();
    createTopBar();
    createPushButtons();
}

// Labels, bars and the small glyph buttons, drawn in this order on the panel's surface.
void ControlPanel::createMeterRows() {
    const QFont meterFont = platform::uiFont(13, true);
    boredomLabel =
        label(this, "boredomLabel", QStringLiteral("Скука"), {0, 80, 45, 16}, meterFont, colors::clRed);
    // One of the panel's own texts, like its captions: it reads "v 1.2.1" whatever the release number,
    // which is the CMake project's version.
    versionLabel = label(this, "versionLabel", QStringLiteral("v 1.2.1"), {200, 128, 41, 13},
                         platform::uiFont(11, true), colors::clGray);
    meterBackground = place(new platform::Shape(this), "meterBackground", {157, 32, 100, 65});
    meterBackground->setBrushColor(colors::clRed);
    hungerBar = bar(this, "hungerBar", "hunger", 48);
    sleepBar = bar(this, "sleepBar", "sleep", 32);
    thirstBar = bar(this, "thirstBar", "thirst", 64);
    hungerLabel =
        label(this, "hungerLabel", QStringLiteral("Голод"), {0, 48, 45, 16}, meterFont, colors::clLime);
    thirstLabel =
        label(this, "thirstLabel", QStringLiteral("Жажда"), {0, 64, 52, 16}, meterFont, colors::clBlue);
    sleepLabel = label(this, "sleepLabel", QStringLiteral("Желание спать"), {0, 32, 115, 16}, meterFont,
                       colors::clOlive);
}

// The item pictures lie over the labels; the toy pictures also over the lock and plus buttons.
void ControlPanel::createItemPictures() {
    porridgePicture = itemPicture(this, "porridgePicture", "porridge", {0, 32});
    iceCreamPicture = itemPicture(this, "iceCreamPicture", "icecream", {0, 48});
    burgerPicture = itemPicture(this, "burgerPicture", "burger", {0, 56});
    coffeePicture = itemPicture(this, "coffeePicture", "coffee", {80, 40});
    colaPicture = itemPicture(this, "colaPicture", "cola", {80, 40});
    boredomBar = bar(this, "boredomBar", "boredom", 80);
    waterPicture = itemPicture(this, "waterPicture", "water", {80, 64});
    sleepLock = glyphButton(this, "sleepLock", "lock", {144, 32, 17, 17});
    hungerLock = glyphButton(this, "hungerLock", "lock", {144, 48, 17, 17});
    thirstLock = glyphButton(this, "thirstLock", "lock", {144, 64, 17, 17});
    boredomLock = glyphButton(this, "boredomLock", "lock", {144, 80, 17, 17});
    for (platform::SpeedButton* lock : {sleepLock, hungerLock, thirstLock, boredomLock}) {
        lock->setSticky(true);
    }
    sleepRefill = glyphButton(this, "sleepRefill", "plus", {128, 32, 17, 17});
    hungerRefill = glyphButton(this, "hungerRefill", "plus", {128, 48, 17, 17});
    thirstRefill = glyphButton(this, "thirstRefill", "plus", {128, 64, 17, 17});
    boredomRefill = glyphButton(this, "boredomRefill", "plus", {128, 80, 17, 17});
    tipsButton = glyphButton(this, "tipsButton", "book", {136, 104, 25, 25});
    tipsButton->setCursor(Qt::ArrowCursor);
    ballPicture = itemPicture(this, "ballPicture", "ball", {112, 40});
    playerPicture = itemPicture(this, "playerPicture", "player", {112, 40});
}

void ControlPanel::createTopBar() {
    topBar = place(new QFrame(this), "topBar", {0, 0, ClientWidth(), kTopBarHeight});
    topBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    topBar->setLineWidth(1);
    platform::setBackground(topBar, colors::clActiveBorder);
    sleepButton = pushButton(topBar, "sleepButton", QStringLiteral("Сон"), {16, 0, 25, 25});
    exitButton = pushButton(topBar, "exitButton", QStringLiteral("Выход"), {200, 0, 49, 25});
    exitButton->setFont(platform::uiFont(11, true, true));
    platform::setTextColour(exitButton, colors::clNavy);
    stealthButton = pushButton(topBar, "stealthButton", QStringLiteral("Стелс"), {40, 0, 41, 25});
    stealthButton->hide();
    collapseButton = pushButton(topBar, "collapseButton", QStringLiteral("^"), {0, 0, 17, 25});
    collapseButton->setFont(platform::uiFont(13, true));
    eatButton = pushButton(topBar, "eatButton", QStringLiteral("Есть"), {80, 0, 33, 25});
    drinkButton = pushButton(topBar, "drinkButton", QStringLiteral("Пить"), {112, 0, 33, 25});
    playButton = pushButton(topBar, "playButton", QStringLiteral("Игра"), {144, 0, 41, 25});
}

// Every push button is a window of its own above the surface, a later one above an earlier one, so the
// item buttons cover the lowest rows of the top bar.
void ControlPanel::createPushButtons() {
    restButton = pushButton(this, "restButton", QStringLiteral("Отдыхай"), {8, 104, 49, 17});
    aboutButton = pushButton(this, "aboutButton", QStringLiteral("О программе"), {168, 104, 89, 25});
    minimiseButton = pushButton(this, "minimiseButton", QStringLiteral("_"), {184, 0, 17, 25});
    minimiseButton->setFont(platform::uiFont(13, true));
    porridgeButton = itemButton(this, "porridgeButton", QStringLiteral("Каша - малаша"), {32, 24, 81, 25});
    platform::setTextColour(porridgeButton, colors::clLime);
    coffeeButton = itemButton(this, "coffeeButton", QStringLiteral("Кофе"), {112, 24, 65, 25});
    iceCreamButton = itemButton(this, "iceCreamButton", QStringLiteral("Мороженое"), {32, 48, 81, 25});
    burgerButton = itemButton(this, "burgerButton", QStringLiteral("Чизбургер"), {32, 72, 81, 25});
    colaButton = itemButton(this, "colaButton", QStringLiteral("Кола"), {112, 48, 65, 25});
    ballButton = itemButton(this, "ballButton", QStringLiteral("Мячик"), {144, 24, 41, 25});
    playerButton = itemButton(this, "playerButton", QStringLiteral("Плеер"), {144, 48, 41, 25});
    optionsButton = pushButton(this, "optionsButton", QStringLiteral("Опции"), {64, 104, 57, 17});
    waterButton = itemButton(this, "waterButton", QStringLiteral("Минералка"), {112, 72, 65, 25});
    comeButton = pushButton(this, "comeButton", QStringLiteral("Ко мне"), {8, 120, 49, 17});
    runAwayButton = pushButton(this, "runAwayButton", QStringLiteral("Убегай"), {64, 120, 57, 17});
}

void ControlPanel::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (topBar != nullptr) {
        topBar->resize(event->size().width(), kTopBarHeight);
    }
}

// The one place that knows which of the panel's widgets is which menu or item.
void ControlPanel::holdMenuControls() {
    using enum rules::MenuControl;
    const std::pair<rules::MenuControl, QWidget*> widgets[]{
        {FoodMenu, eatButton},
        {DrinkMenu, drinkButton},
        {ToyMenu, playButton},
        {PorridgeButton, porridgeButton},
        {IceCreamButton, iceCreamButton},
        {BurgerButton, burgerButton},
        {CoffeeButton, coffeeButton},
        {ColaButton, colaButton},
        {WaterButton, waterButton},
        {BallButton, ballButton},
        {PlayerButton, playerButton},
        {PorridgePicture, porridgePicture},
        {IceCreamPicture, iceCreamPicture},
        {BurgerPicture, burgerPicture},
        {CoffeePicture, coffeePicture},
        {ColaPicture, colaPicture},
        {WaterPicture, waterPicture},
        {BallPicture, ballPicture},
        {PlayerPicture, playerPicture},
    };
    for (const auto& [control, widget] : widgets) {
        menuControls_.at(static_cast<std::size_t>(control)) = widget;
    }
}
