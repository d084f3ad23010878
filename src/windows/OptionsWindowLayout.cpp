#include <QGroupBox>
#include <QPushButton>
#include <QStringView>
#include <array>

#include "Colors.h"
#include "OptionsWindow.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/GlyphButtonIcon.h"
#include "platform/widgets/GroupBox.h"
#include "platform/widgets/PictureFile.h"

namespace {

constexpr int kFontHeight = 11;
constexpr QSize kGlyphSize(16, 16);

struct GroupRow {
    QGroupBox* OptionsWindow::*member;
    const char* name;
    QRect geometry;
    QStringView caption;
};

struct ButtonRow {
    QPushButton* OptionsWindow::*member;
    const char* name;
    QGroupBox* OptionsWindow::*group;  // null: on the window itself
    QRect geometry;
    QStringView caption;
    const char* glyph;  // the glyph picture's name; null: none
    Qt::CursorShape cursor;
};

constexpr auto kHand = Qt::PointingHandCursor;
constexpr auto kArrow = Qt::ArrowCursor;

constexpr std::array<GroupRow, 4> kGroups{{
    {&OptionsWindow::rhythmGroup, "rhythmGroup", {8, 0, 449, 49}, u"Ритм жизни фрундика"},
    {&OptionsWindow::autostartGroup, "autostartGroup", {8, 56, 425, 49}, u"Загрузка"},
    {&OptionsWindow::titleModeGroup, "titleModeGroup", {8, 112, 121, 65}, u"Режим заголовка"},
    {&OptionsWindow::transparencyGroup, "transparencyGroup", {136, 112, 217, 65}, u"Прозрачность"},
}};

// From the slowest rhythm on the left to the fastest on the right.
constexpr std::array<ButtonRow, 14> kButtons{{
    {&OptionsWindow::hyperButton,
     "hyperButton",
     &OptionsWindow::rhythmGroup,
     {368, 16, 73, 25},
     u"ГИПЕР",
     ":/glyphs/BitBtn1.png",
     kHand},
    {&OptionsWindow::cheetahButton,
     "cheetahButton",
     &OptionsWindow::rhythmGroup,
     {288, 16, 73, 25},
     u"Гепард",
     ":/glyphs/BitBtn2.png",
     kHand},
    {&OptionsWindow::tigerButton,
     "tigerButton",
     &OptionsWindow::rhythmGroup,
     {232, 16, 57, 25},
     u"Тигр",
     ":/glyphs/BitBtn3.png",
     kHand},
    {&OptionsWindow::normalButton,
     "normalButton",
     &OptionsWindow::rhythmGroup,
     {168, 16, 65, 25},
     u"Норма",
     ":/glyphs/BitBtn4.png",
     kHand},
    {&OptionsWindow::turtleButton,
     "turtleButton",
     &OptionsWindow::rhythmGroup,
     {80, 16, 89, 25},
     u"Черепаха",
     ":/glyphs/BitBtn5.png",
     kHand},
    {&OptionsWindow::snailButton,
     "snailButton",
     &OptionsWindow::rhythmGroup,
     {8, 16, 73, 25},
     u"Улитка",
     ":/glyphs/BitBtn6.png",
     kHand},
    {&OptionsWindow::autostartOffButton,
     "autostartOffButton",
     &OptionsWindow::autostartGroup,
     {200, 16, 217, 25},
     u"Не загружать при старте Системы",
     nullptr,
     kHand},
    {&OptionsWindow::autostartOnButton,
     "autostartOnButton",
     &OptionsWindow::autostartGroup,
     {8, 16, 193, 25},
     u"Загружать при старте Системы",
     nullptr,
     kHand},
    {&OptionsWindow::runningTitleButton,
     "runningTitleButton",
     &OptionsWindow::titleModeGroup,
     {8, 40, 105, 17},
     u"Фрундик",
     nullptr,
     kHand},
    {&OptionsWindow::plainTitleButton,
     "plainTitleButton",
     &OptionsWindow::titleModeGroup,
     {8, 16, 105, 17},
     u"Фрундик",
     nullptr,
     kHand},
    {&OptionsWindow::noTransparencyButton,
     "noTransparencyButton",
     &OptionsWindow::transparencyGroup,
     {8, 16, 73, 25},
     u"Нету",
     nullptr,
     kArrow},
    {&OptionsWindow::semiTransparencyButton,
     "semiTransparencyButton",
     &OptionsWindow::transparencyGroup,
     {80, 16, 129, 25},
     u"Полупрозрачность",
     nullptr,
     kArrow},
    {&OptionsWindow::fullTransparencyButton,
     "fullTransparencyButton",
     &OptionsWindow::transparencyGroup,
     {8, 40, 201, 17},
     u"Полная прозрачность",
     nullptr,
     kArrow},
    {&OptionsWindow::okButton,
     "okButton",
     nullptr,
     {408, 152, 49, 25},
     u"OK",
     ":/glyphs/BitBtn7.png",
     kArrow},
}};

}  // namespace

// Group boxes write in bold, and so does every control inside one; the OK button takes the window's
// regular font.
void OptionsWindow::createControls() {
    setFont(platform::uiFont(kFontHeight));
    for (const GroupRow& row : kGroups) {
        auto* group =
            platform::place(new platform::GroupBox(row.caption.toString(), this), row.name, row.geometry);
        group->setFont(platform::uiFont(kFontHeight, true));
        this->*row.member = group;
    }
    for (const ButtonRow& row : kButtons) {
        QWidget* parent = row.group != nullptr ? static_cast<QWidget*>(this->*row.group) : this;
        QPushButton* button =
            platform::pushButton(parent, row.name, row.caption.toString(), row.geometry, row.cursor);
        if (row.glyph != nullptr) {
            button->setIcon(platform::glyphIcon(platform::readPicture(QString::fromLatin1(row.glyph))));
            button->setIconSize(kGlyphSize);
        }
        this->*row.member = button;
    }
    platform::setTextColour(hyperButton, colors::clRed);
}
