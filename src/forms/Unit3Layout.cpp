#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <utility>

#include "Colors.h"
#include "Unit3.h"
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

constexpr int kPanelWidth = TForm3::kStartWidth;
constexpr int kPanelHeight = TForm3::kExpandedHeight;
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

TForm3::TForm3(const platform::Services& services, CreatureState& state)
    : Form(services, QStringLiteral("Form3"), Frame::ToolWindow),
      Timer1(services.timers, 5000, [this] { Timer1Timer(); }),
      odTimer(services.timers, 50, [this] { odTimerTimer(); }),
      Timer2(services.timers, 50, [this] { Timer2Timer(); }),
      Timer3(services.timers, 50, [this] { Timer3Timer(); }),
      Timer5(services.timers, 100, [this] { Timer5Timer(); }),
      Timer6(services.timers, 50, [this] { Timer6Timer(); }),
      Timer7(services.timers, 50, [this] { Timer7Timer(); }),
      Timer8(services.timers, 0, [this] { Timer8Timer(); }),
      Timer9(services.timers, 10000, [this] { Timer9Timer(); }),
      Timer10(services.timers, 25000, [this] { Timer10Timer(); }),
      Timer11(services.timers, 50, [this] { Timer11Timer(); }),
      options(services.timers, 50, [this] { optionsTimer(); }),
      TimerZag(services.timers, 155, [this] { TimerZagTimer(); }),
      TimCur(services.timers, 10, [this] { TimCurTimer(); }),
      alfa(
          services.timers, kNormalModeMarker, [] {}, false),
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

void TForm3::FormCreate() {
    state_.SoundOn = 1;
    state_.Stealth = 0;
    state_.Speech.clear();
    state_.CareMode = CareModeCode::Watch;
    setHeight(kPanelHeight);
    setWidth(kPanelWidth);
    state_.TitleStep = 1;
    state_.Tempo = 3;
}

void TForm3::createControls() {
    setFont(platform::uiFont(11));
    createMeterRows();
    createItemPictures();
    createTopBar();
    createPushButtons();
}

// Labels, bars and the small glyph buttons, drawn in this order on the panel's surface.
void TForm3::createMeterRows() {
    const QFont meterFont = platform::uiFont(13, true);
    Label5 = label(this, "Label5", QStringLiteral("Скука"), {0, 80, 45, 16}, meterFont, colors::clRed);
    // One of the panel's own texts, like its captions: it reads "v 1.2.1" whatever the release number,
    // which is the CMake project's version.
    Label4 = label(this, "Label4", QStringLiteral("v 1.2.1"), {200, 128, 41, 13}, platform::uiFont(11, true),
                   colors::clGray);
    Shape1 = place(new platform::Shape(this), "Shape1", {157, 32, 100, 65});
    Shape1->setBrushColor(colors::clRed);
    Image2 = bar(this, "Image2", "hunger", 48);
    Image1 = bar(this, "Image1", "sleep", 32);
    Image3 = bar(this, "Image3", "thirst", 64);
    Label2 = label(this, "Label2", QStringLiteral("Голод"), {0, 48, 45, 16}, meterFont, colors::clLime);
    Label3 = label(this, "Label3", QStringLiteral("Жажда"), {0, 64, 52, 16}, meterFont, colors::clBlue);
    Label1 =
        label(this, "Label1", QStringLiteral("Желание спать"), {0, 32, 115, 16}, meterFont, colors::clOlive);
}

// The item pictures lie over the labels; the toy pictures also over the lock and plus buttons.
void TForm3::createItemPictures() {
    Image4 = itemPicture(this, "Image4", "porridge", {0, 32});
    Image5 = itemPicture(this, "Image5", "icecream", {0, 48});
    Image6 = itemPicture(this, "Image6", "burger", {0, 56});
    Image7 = itemPicture(this, "Image7", "coffee", {80, 40});
    Image8 = itemPicture(this, "Image8", "cola", {80, 40});
    Image9 = bar(this, "Image9", "boredom", 80);
    Image12 = itemPicture(this, "Image12", "water", {80, 64});
    SB1 = glyphButton(this, "SB1", "lock", {144, 32, 17, 17});
    SB2 = glyphButton(this, "SB2", "lock", {144, 48, 17, 17});
    SB3 = glyphButton(this, "SB3", "lock", {144, 64, 17, 17});
    SB4 = glyphButton(this, "SB4", "lock", {144, 80, 17, 17});
    for (platform::SpeedButton* lock : {SB1, SB2, SB3, SB4}) {
        lock->setSticky(true);
    }
    SpeedButton4 = glyphButton(this, "SpeedButton4", "plus", {128, 32, 17, 17});
    SpeedButton3 = glyphButton(this, "SpeedButton3", "plus", {128, 48, 17, 17});
    SpeedButton2 = glyphButton(this, "SpeedButton2", "plus", {128, 64, 17, 17});
    SpeedButton1 = glyphButton(this, "SpeedButton1", "plus", {128, 80, 17, 17});
    SpeedButton5 = glyphButton(this, "SpeedButton5", "book", {136, 104, 25, 25});
    SpeedButton5->setCursor(Qt::ArrowCursor);
    Image10 = itemPicture(this, "Image10", "ball", {112, 40});
    Image11 = itemPicture(this, "Image11", "player", {112, 40});
}

void TForm3::createTopBar() {
    Panel1 = place(new QFrame(this), "Panel1", {0, 0, ClientWidth(), kTopBarHeight});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    platform::setBackground(Panel1, colors::clActiveBorder);
    Button4 = pushButton(Panel1, "Button4", QStringLiteral("Сон"), {16, 0, 25, 25});
    Button1 = pushButton(Panel1, "Button1", QStringLiteral("Выход"), {200, 0, 49, 25});
    Button1->setFont(platform::uiFont(11, true, true));
    platform::setTextColour(Button1, colors::clNavy);
    Button3 = pushButton(Panel1, "Button3", QStringLiteral("Стелс"), {40, 0, 41, 25});
    Button3->hide();
    Button11 = pushButton(Panel1, "Button11", QStringLiteral("^"), {0, 0, 17, 25});
    Button11->setFont(platform::uiFont(13, true));
    Button14 = pushButton(Panel1, "Button14", QStringLiteral("Есть"), {80, 0, 33, 25});
    Button16 = pushButton(Panel1, "Button16", QStringLiteral("Пить"), {112, 0, 33, 25});
    Button8 = pushButton(Panel1, "Button8", QStringLiteral("Игра"), {144, 0, 41, 25});
}

// Every push button is a window of its own above the surface, a later one above an earlier one, so the
// item buttons cover the lowest rows of the top bar.
void TForm3::createPushButtons() {
    Button7 = pushButton(this, "Button7", QStringLiteral("Отдыхай"), {8, 104, 49, 17});
    Button9 = pushButton(this, "Button9", QStringLiteral("О программе"), {168, 104, 89, 25});
    Button10 = pushButton(this, "Button10", QStringLiteral("_"), {184, 0, 17, 25});
    Button10->setFont(platform::uiFont(13, true));
    Button5 = itemButton(this, "Button5", QStringLiteral("Каша - малаша"), {32, 24, 81, 25});
    platform::setTextColour(Button5, colors::clLime);
    Button15 = itemButton(this, "Button15", QStringLiteral("Кофе"), {112, 24, 65, 25});
    Button12 = itemButton(this, "Button12", QStringLiteral("Мороженое"), {32, 48, 81, 25});
    Button13 = itemButton(this, "Button13", QStringLiteral("Чизбургер"), {32, 72, 81, 25});
    Button6 = itemButton(this, "Button6", QStringLiteral("Кола"), {112, 48, 65, 25});
    Button17 = itemButton(this, "Button17", QStringLiteral("Мячик"), {144, 24, 41, 25});
    Button18 = itemButton(this, "Button18", QStringLiteral("Плеер"), {144, 48, 41, 25});
    Button19 = pushButton(this, "Button19", QStringLiteral("Опции"), {64, 104, 57, 17});
    Button21 = itemButton(this, "Button21", QStringLiteral("Минералка"), {112, 72, 65, 25});
    Button20 = pushButton(this, "Button20", QStringLiteral("Ко мне"), {8, 120, 49, 17});
    Button23 = pushButton(this, "Button23", QStringLiteral("Убегай"), {64, 120, 57, 17});
}

void TForm3::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (Panel1 != nullptr) {
        Panel1->resize(event->size().width(), kTopBarHeight);
    }
}

// The one place that knows which of the panel's widgets is which menu or item.
void TForm3::holdMenuControls() {
    using enum rules::MenuControl;
    const std::pair<rules::MenuControl, QWidget*> widgets[]{
        {FoodMenu, Button14},      {DrinkMenu, Button16},      {ToyMenu, Button8},
        {PorridgeButton, Button5}, {IceCreamButton, Button12}, {BurgerButton, Button13},
        {CoffeeButton, Button15},  {ColaButton, Button6},      {WaterButton, Button21},
        {BallButton, Button17},    {PlayerButton, Button18},   {PorridgePicture, Image4},
        {IceCreamPicture, Image5}, {BurgerPicture, Image6},    {CoffeePicture, Image7},
        {ColaPicture, Image8},     {WaterPicture, Image12},    {BallPicture, Image10},
        {PlayerPicture, Image11},
    };
    for (const auto& [control, widget] : widgets) {
        menuControls_.at(static_cast<std::size_t>(control)) = widget;
    }
}
