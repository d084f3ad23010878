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
    bool glyph;  // a glyph button, whose glyph is named after it
    Qt::CursorShape cursor;
};

constexpr auto kHand = Qt::PointingHandCursor;
constexpr auto kArrow = Qt::ArrowCursor;

constexpr std::array<GroupRow, 4> kGroups{{
    {&OptionsWindow::GroupBox1, "GroupBox1", {8, 0, 449, 49}, u"Ритм жизни фрундика"},
    {&OptionsWindow::GroupBox2, "GroupBox2", {8, 56, 425, 49}, u"Загрузка"},
    {&OptionsWindow::GroupBox3, "GroupBox3", {8, 112, 121, 65}, u"Режим заголовка"},
    {&OptionsWindow::GroupBox4, "GroupBox4", {136, 112, 217, 65}, u"Прозрачность"},
}};

// From the slowest rhythm on the left to the fastest on the right.
constexpr std::array<ButtonRow, 14> kButtons{{
    {&OptionsWindow::BitBtn1, "BitBtn1", &OptionsWindow::GroupBox1, {368, 16, 73, 25}, u"ГИПЕР", true, kHand},
    {&OptionsWindow::BitBtn2,
     "BitBtn2",
     &OptionsWindow::GroupBox1,
     {288, 16, 73, 25},
     u"Гепард",
     true,
     kHand},
    {&OptionsWindow::BitBtn3, "BitBtn3", &OptionsWindow::GroupBox1, {232, 16, 57, 25}, u"Тигр", true, kHand},
    {&OptionsWindow::BitBtn4, "BitBtn4", &OptionsWindow::GroupBox1, {168, 16, 65, 25}, u"Норма", true, kHand},
    {&OptionsWindow::BitBtn5,
     "BitBtn5",
     &OptionsWindow::GroupBox1,
     {80, 16, 89, 25},
     u"Черепаха",
     true,
     kHand},
    {&OptionsWindow::BitBtn6, "BitBtn6", &OptionsWindow::GroupBox1, {8, 16, 73, 25}, u"Улитка", true, kHand},
    {&OptionsWindow::Button9,
     "Button9",
     &OptionsWindow::GroupBox2,
     {200, 16, 217, 25},
     u"Не загружать при старте Системы",
     false,
     kHand},
    {&OptionsWindow::Button8,
     "Button8",
     &OptionsWindow::GroupBox2,
     {8, 16, 193, 25},
     u"Загружать при старте Системы",
     false,
     kHand},
    {&OptionsWindow::Button11,
     "Button11",
     &OptionsWindow::GroupBox3,
     {8, 40, 105, 17},
     u"Фрундик",
     false,
     kHand},
    {&OptionsWindow::Button10,
     "Button10",
     &OptionsWindow::GroupBox3,
     {8, 16, 105, 17},
     u"Фрундик",
     false,
     kHand},
    {&OptionsWindow::Button2, "Button2", &OptionsWindow::GroupBox4, {8, 16, 73, 25}, u"Нету", false, kArrow},
    {&OptionsWindow::Button3,
     "Button3",
     &OptionsWindow::GroupBox4,
     {80, 16, 129, 25},
     u"Полупрозрачность",
     false,
     kArrow},
    {&OptionsWindow::Button4,
     "Button4",
     &OptionsWindow::GroupBox4,
     {8, 40, 201, 17},
     u"Полная прозрачность",
     false,
     kArrow},
    {&OptionsWindow::BitBtn7, "BitBtn7", nullptr, {408, 152, 49, 25}, u"OK", true, kArrow},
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
        if (row.glyph) {
            button->setIcon(platform::glyphIcon(
                platform::readPicture(QStringLiteral(":/glyphs/%1.png").arg(QLatin1String(row.name)))));
            button->setIconSize(kGlyphSize);
        }
        this->*row.member = button;
    }
    platform::setTextColour(BitBtn1, colors::clRed);
}
