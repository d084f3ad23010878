/*
 * Builds the control panel and gives it its starting state. The constructor hands the timers their
 * handlers, creates the controls, then wires clicks to the pointers that creation stored in the
 * members, so creation has to come first. Creation order is also stacking order: where two
 * controls of one parent overlap, the later one lies on top. setPeers brings in the other windows
 * and start fills the shared CreatureState; the peers must be set before a timer handler reaches
 * for them.
 */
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
// Both the level a bar starts at and its width in pixels, so a full bar fills its row.
// meterBackground_ repeats the 100 as a number of its own and has to change with it.
constexpr int kStartLevel = 100;

using platform::place;
using platform::pushButton;

QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect geometry, const QFont& font,
              const QColor& color) {
    auto* l = place(new QLabel(caption, parent), name, geometry);
    // QLabel centres its text vertically by default; top alignment keeps a caption at the exact
    // top of its rectangle, whatever the font's height.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(font);
    platform::setTextColour(l, color);
    return l;
}

// The rows start 16 pixels apart but a bar is 17 high, so neighbours share one line of pixels: the
// sleep bar covers 32 to 48 and the hunger bar begins at 48.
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
    // Qt shows a child together with its parent unless the child was hidden explicitly, so without
    // this call the pictures would appear as soon as the panel does.
    p->hide();
    return p;
}

platform::SpeedButton* glyphButton(QWidget* parent, const char* name, const char* glyph, QRect geometry) {
    auto* b = place(new platform::SpeedButton(parent), name, geometry);
    b->setGlyph(platform::readPicture(QStringLiteral(":/glyphs/%1.png").arg(QLatin1String(glyph))));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// An ordinary push button that starts hidden, and stays so when the panel itself is shown.
QPushButton* itemButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* b = pushButton(parent, name, caption, geometry);
    b->hide();
    return b;
}

}  // namespace

// Periods are in milliseconds, so 50 means 20 ticks a second. bubbleHideTimer starts at 0, the
// value hideBubble puts back once the bubble is gone; say, chat and aboutClick give it a real
// delay. The 5000 of meterTimer is a starting value, which applyRhythm replaces when the tempo
// calls for another.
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
    // Several of these conditions read the bars through levels(), so they too rely on the controls
    // being there.
    setIdleConditions();
    setCaption(QStringLiteral("Фрундик"));
    setStayOnTop(true);
    setAlphaBlend(true);
    // Starts at zero opacity; fadeInTimer calls fadeIn every 50 ms from here on.
    setAlphaBlendValue(0);
    // The key colour equals the background set next, so when an options preset turns the colour
    // key on, the cream surface drops out and controls in other colours remain. The two have to
    // change together.
    setTransparentColorValue(colors::clCream);
    platform::setBackground(this, colors::clCream);
    setMainForm(true);
}

void ControlPanel::setPeers(CreatureWindow& creature, SpeechBubble& bubble, OptionsWindow& options,
                            TipsWindow& tips) {
    // Plain pointers to windows that must outlive their use here. followCreature, for one,
    // dereferences creature_ and bubble_ unchecked 20 times a second.
    creature_ = &creature;
    bubble_ = &bubble;
    options_ = &options;
    tips_ = &tips;
}

void ControlPanel::start() {
    // Stealth at 0 makes the first stealthClick enter stealth rather than leave it.
    state_.SoundOn = 1;
    state_.Stealth = 0;
    state_.Speech.clear();
    state_.CareMode = CareModeCode::Watch;
    setHeight(kPanelHeight);
    setWidth(kPanelWidth);
    state_.TitleStep = 1;
    // The tempo that normalButton_ in the options window also sets; applyRhythm picks it up at its
    // next tick and adjusts the meter and step periods if they differ.
    state_.Tempo = 3;
}

void ControlPanel::createControls() {
    setFont(platform::uiFont(11));
    // The order matters: pictures must come after the labels they cover, and minimiseButton_, a
    // child of the panel placed at the height of the top bar, after the bar itself.
    createMeterRows();
    createItemPictures();
    createTopBar();
    createPushButtons();
}

// Labels, bars and the small glyph buttons, drawn in this order on the panel's surface.
void ControlPanel::createMeterRows() {
    const QFont meterFont = platform::uiFont(13, true);
    boredomLabel_ =
        label(this, "boredomLabel", QStringLiteral("Скука"), {0, 80, 45, 16}, meterFont, colors::clRed);
    // One of the panel's own texts, like its captions: it reads "v 1.2.1" whatever the release number,
    // which is the CMake project's version.
    versionLabel_ = label(this, "versionLabel", QStringLiteral("v 1.2.1"), {200, 128, 41, 13},
                          platform::uiFont(11, true), colors::clGray);
    // Created before the bars so that it lies beneath them; whatever they leave uncovered shows
    // red. Its height spans the four rows: the last one starts at 80 and is 17 high, ending at 97,
    // which is 32 + 65.
    meterBackground_ = place(new platform::Shape(this), "meterBackground", {157, 32, 100, 65});
    meterBackground_->setBrushColor(colors::clRed);
    hungerBar_ = bar(this, "hungerBar", "hunger", 48);
    sleepBar_ = bar(this, "sleepBar", "sleep", 32);
    thirstBar_ = bar(this, "thirstBar", "thirst", 64);
    hungerLabel_ =
        label(this, "hungerLabel", QStringLiteral("Голод"), {0, 48, 45, 16}, meterFont, colors::clLime);
    thirstLabel_ =
        label(this, "thirstLabel", QStringLiteral("Жажда"), {0, 64, 52, 16}, meterFont, colors::clBlue);
    sleepLabel_ = label(this, "sleepLabel", QStringLiteral("Желание спать"), {0, 32, 115, 16}, meterFont,
                        colors::clOlive);
}

// The item pictures lie over the labels; the toy pictures also over the lock and plus buttons.
void ControlPanel::createItemPictures() {
    porridgePicture_ = itemPicture(this, "porridgePicture", "porridge", {0, 32});
    iceCreamPicture_ = itemPicture(this, "iceCreamPicture", "icecream", {0, 48});
    // The three food pictures overlap: this one starts at 56, while the ice cream reaches down to
    // 81. Were both visible, the burger would cover part of it.
    burgerPicture_ = itemPicture(this, "burgerPicture", "burger", {0, 56});
    coffeePicture_ = itemPicture(this, "coffeePicture", "coffee", {80, 40});
    // The same place as the coffee, so if both were shown the cola would hide it.
    colaPicture_ = itemPicture(this, "colaPicture", "cola", {80, 40});
    // Has to precede the lock buttons: a lock runs from 144 to 161 and so lies over the first 4
    // pixels of a bar, which starts at 157.
    boredomBar_ = bar(this, "boredomBar", "boredom", 80);
    waterPicture_ = itemPicture(this, "waterPicture", "water", {80, 64});
    sleepLock_ = glyphButton(this, "sleepLock", "lock", {144, 32, 17, 17});
    hungerLock_ = glyphButton(this, "hungerLock", "lock", {144, 48, 17, 17});
    thirstLock_ = glyphButton(this, "thirstLock", "lock", {144, 64, 17, 17});
    boredomLock_ = glyphButton(this, "boredomLock", "lock", {144, 80, 17, 17});
    // A lock stands for a lasting flag in the state, flipped by its click handler; a plus button
    // acts once per click and is left as it is.
    for (platform::SpeedButton* lock : {sleepLock_, hungerLock_, thirstLock_, boredomLock_}) {
        lock->setSticky(true);
    }
    sleepRefill_ = glyphButton(this, "sleepRefill", "plus", {128, 32, 17, 17});
    hungerRefill_ = glyphButton(this, "hungerRefill", "plus", {128, 48, 17, 17});
    thirstRefill_ = glyphButton(this, "thirstRefill", "plus", {128, 64, 17, 17});
    boredomRefill_ = glyphButton(this, "boredomRefill", "plus", {128, 80, 17, 17});
    tipsButton_ = glyphButton(this, "tipsButton", "book", {136, 104, 25, 25});
    // Undoes the pointing hand that glyphButton gives its buttons.
    tipsButton_->setCursor(Qt::ArrowCursor);
    ballPicture_ = itemPicture(this, "ballPicture", "ball", {112, 40});
    playerPicture_ = itemPicture(this, "playerPicture", "player", {112, 40});
}

void ControlPanel::createTopBar() {
    // The width is right for the moment of creation; resizeEvent keeps it equal to the panel's
    // afterwards.
    topBar_ = place(new QFrame(this), "topBar", {0, 0, ClientWidth(), kTopBarHeight});
    topBar_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    topBar_->setLineWidth(1);
    platform::setBackground(topBar_, colors::clActiveBorder);
    // Positions are relative to the bar. Neighbours overlap by one pixel to share a border: this
    // button ends at 16 + 25 = 41, while the stealth button starts at 40.
    sleepButton_ = pushButton(topBar_, "sleepButton", QStringLiteral("Сон"), {16, 0, 25, 25});
    exitButton_ = pushButton(topBar_, "exitButton", QStringLiteral("Выход"), {200, 0, 49, 25});
    exitButton_->setFont(platform::uiFont(11, true, true));
    platform::setTextColour(exitButton_, colors::clNavy);
    stealthButton_ = pushButton(topBar_, "stealthButton", QStringLiteral("Стелс"), {40, 0, 41, 25});
    // Its size counts beyond the bar: enterStealth shrinks the whole panel to this button's width
    // and height.
    stealthButton_->hide();
    collapseButton_ = pushButton(topBar_, "collapseButton", QStringLiteral("^"), {0, 0, 17, 25});
    collapseButton_->setFont(platform::uiFont(13, true));
    eatButton_ = pushButton(topBar_, "eatButton", QStringLiteral("Есть"), {80, 0, 33, 25});
    drinkButton_ = pushButton(topBar_, "drinkButton", QStringLiteral("Пить"), {112, 0, 33, 25});
    playButton_ = pushButton(topBar_, "playButton", QStringLiteral("Игра"), {144, 0, 41, 25});
}

// Every push button is a window of its own above the surface, a later one above an earlier one, so the
// item buttons cover the lowest rows of the top bar.
void ControlPanel::createPushButtons() {
    restButton_ = pushButton(this, "restButton", QStringLiteral("Отдыхай"), {8, 104, 49, 17});
    aboutButton_ = pushButton(this, "aboutButton", QStringLiteral("О программе"), {168, 104, 89, 25});
    minimiseButton_ = pushButton(this, "minimiseButton", QStringLiteral("_"), {184, 0, 17, 25});
    minimiseButton_->setFont(platform::uiFont(13, true));
    // The food column ends where eatButton_ does, at 32 + 81 = 80 + 33 = 113; the drink and toy
    // columns start at their menu button's left edge.
    porridgeButton_ = itemButton(this, "porridgeButton", QStringLiteral("Каша - малаша"), {32, 24, 81, 25});
    platform::setTextColour(porridgeButton_, colors::clLime);
    coffeeButton_ = itemButton(this, "coffeeButton", QStringLiteral("Кофе"), {112, 24, 65, 25});
    iceCreamButton_ = itemButton(this, "iceCreamButton", QStringLiteral("Мороженое"), {32, 48, 81, 25});
    burgerButton_ = itemButton(this, "burgerButton", QStringLiteral("Чизбургер"), {32, 72, 81, 25});
    colaButton_ = itemButton(this, "colaButton", QStringLiteral("Кола"), {112, 48, 65, 25});
    // The drink column reaches to 177 and the toys begin at 144, so with both open the toys would
    // cover the right part of the coffee and cola buttons.
    ballButton_ = itemButton(this, "ballButton", QStringLiteral("Мячик"), {144, 24, 41, 25});
    playerButton_ = itemButton(this, "playerButton", QStringLiteral("Плеер"), {144, 48, 41, 25});
    optionsButton_ = pushButton(this, "optionsButton", QStringLiteral("Опции"), {64, 104, 57, 17});
    waterButton_ = itemButton(this, "waterButton", QStringLiteral("Минералка"), {112, 72, 65, 25});
    comeButton_ = pushButton(this, "comeButton", QStringLiteral("Ко мне"), {8, 120, 49, 17});
    runAwayButton_ = pushButton(this, "runAwayButton", QStringLiteral("Убегай"), {64, 120, 57, 17});
}

void ControlPanel::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    // Allows for a resize that arrives while the bar is still null.
    if (topBar_ != nullptr) {
        topBar_->resize(event->size().width(), kTopBarHeight);
    }
}

// The one place that knows which of the panel's widgets is which menu or item.
void ControlPanel::holdMenuControls() {
    using enum rules::MenuControl;
    // Order in this list is free, since the enum value picks the slot. A new MenuControl needs a
    // row here, or its slot keeps its initial value.
    const std::pair<rules::MenuControl, QWidget*> widgets[]{
        {FoodMenu, eatButton_},
        {DrinkMenu, drinkButton_},
        {ToyMenu, playButton_},
        {PorridgeButton, porridgeButton_},
        {IceCreamButton, iceCreamButton_},
        {BurgerButton, burgerButton_},
        {CoffeeButton, coffeeButton_},
        {ColaButton, colaButton_},
        {WaterButton, waterButton_},
        {BallButton, ballButton_},
        {PlayerButton, playerButton_},
        {PorridgePicture, porridgePicture_},
        {IceCreamPicture, iceCreamPicture_},
        {BurgerPicture, burgerPicture_},
        {CoffeePicture, coffeePicture_},
        {ColaPicture, colaPicture_},
        {WaterPicture, waterPicture_},
        {BallPicture, ballPicture_},
        {PlayerPicture, playerPicture_},
    };
    // Copies the pointers as they are now, hence the call after createControls. at() throws if an
    // enum value exceeds the array.
    for (const auto& [control, widget] : widgets) {
        menuControls_.at(static_cast<std::size_t>(control)) = widget;
    }
}
