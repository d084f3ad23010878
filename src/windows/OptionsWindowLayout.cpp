/*
 * Builds the options window's controls from two constant tables, so places, captions, glyphs and
 * cursors are data and one pass over each table does the work. createControls goes through the
 * group rows first and the button rows second, because a button finds its parent through the
 * member that the group pass has filled. Each new control is stored in the window member its row
 * names; those members are null until then, so whatever uses them has to run afterwards.
 */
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

constexpr auto kHand = Qt::PointingHandCursor;
constexpr auto kArrow = Qt::ArrowCursor;

}  // namespace

// Nested in the window class because its rows point to private members, which code outside the
// class may not name.
struct OptionsWindow::Layout {
    struct GroupRow {
        QGroupBox* OptionsWindow::*member;
        const char* name;
        QRect geometry;
        QStringView caption;
    };

    // Touching buttons share a column of pixels: the snail button covers x 8 to 80 (8 + 73 - 1)
    // and the turtle button starts at 80. Changing one width therefore means moving the neighbour
    // as well.
    struct ButtonRow {
        QPushButton* OptionsWindow::*member;
        const char* name;
        QGroupBox* OptionsWindow::*group;  // null: on the window itself
        // Counted from the parent's top-left corner: the running title button, at (8, 40) in a
        // group at (8, 112), stands at (16, 152) in the window, level with the OK button.
        QRect geometry;
        // A view of a literal, which lives as long as the program, so the view cannot dangle;
        // createControls makes the QString copy.
        QStringView caption;
        const char* glyph;  // the glyph picture's name; null: none
        Qt::CursorShape cursor;
    };

    // The array size has to match the rows, here and for the buttons: a row too many does not
    // compile, but a row too few leaves an empty one whose null member pointer createControls
    // would write through.
    static constexpr std::array<GroupRow, 4> groups{{
        {&OptionsWindow::rhythmGroup_, "rhythmGroup", {8, 0, 449, 49}, u"Ритм жизни фрундика"},
        {&OptionsWindow::autostartGroup_, "autostartGroup", {8, 56, 425, 49}, u"Загрузка"},
        {&OptionsWindow::titleModeGroup_, "titleModeGroup", {8, 112, 121, 65}, u"Режим заголовка"},
        {&OptionsWindow::transparencyGroup_, "transparencyGroup", {136, 112, 217, 65}, u"Прозрачность"},
    }};

    // From the slowest rhythm on the left to the fastest on the right.
    static constexpr std::array<ButtonRow, 14> buttons{{
        {&OptionsWindow::hyperButton_,
         "hyperButton",
         &OptionsWindow::rhythmGroup_,
         {368, 16, 73, 25},
         u"ГИПЕР",
         ":/glyphs/fast-forward.png",
         kHand},
        {&OptionsWindow::cheetahButton_,
         "cheetahButton",
         &OptionsWindow::rhythmGroup_,
         {288, 16, 73, 25},
         u"Гепард",
         ":/glyphs/bar-and-play.png",
         kHand},
        {&OptionsWindow::tigerButton_,
         "tigerButton",
         &OptionsWindow::rhythmGroup_,
         {232, 16, 57, 25},
         u"Тигр",
         ":/glyphs/play.png",
         kHand},
        {&OptionsWindow::normalButton_,
         "normalButton",
         &OptionsWindow::rhythmGroup_,
         {168, 16, 65, 25},
         u"Норма",
         ":/glyphs/pause.png",
         kHand},
        {&OptionsWindow::turtleButton_,
         "turtleButton",
         &OptionsWindow::rhythmGroup_,
         {80, 16, 89, 25},
         u"Черепаха",
         ":/glyphs/back-and-bar.png",
         kHand},
        {&OptionsWindow::snailButton_,
         "snailButton",
         &OptionsWindow::rhythmGroup_,
         {8, 16, 73, 25},
         u"Улитка",
         ":/glyphs/stop.png",
         kHand},
        {&OptionsWindow::autostartOffButton_,
         "autostartOffButton",
         &OptionsWindow::autostartGroup_,
         {200, 16, 217, 25},
         u"Не загружать при старте Системы",
         nullptr,
         kHand},
        {&OptionsWindow::autostartOnButton_,
         "autostartOnButton",
         &OptionsWindow::autostartGroup_,
         {8, 16, 193, 25},
         u"Загружать при старте Системы",
         nullptr,
         kHand},
        {&OptionsWindow::runningTitleButton_,
         "runningTitleButton",
         &OptionsWindow::titleModeGroup_,
         {8, 40, 105, 17},
         u"Фрундик",
         nullptr,
         kHand},
        {&OptionsWindow::plainTitleButton_,
         "plainTitleButton",
         &OptionsWindow::titleModeGroup_,
         {8, 16, 105, 17},
         u"Фрундик",
         nullptr,
         kHand},
        {&OptionsWindow::noTransparencyButton_,
         "noTransparencyButton",
         &OptionsWindow::transparencyGroup_,
         {8, 16, 73, 25},
         u"Нету",
         nullptr,
         kArrow},
        {&OptionsWindow::semiTransparencyButton_,
         "semiTransparencyButton",
         &OptionsWindow::transparencyGroup_,
         {80, 16, 129, 25},
         u"Полупрозрачность",
         nullptr,
         kArrow},
        {&OptionsWindow::fullTransparencyButton_,
         "fullTransparencyButton",
         &OptionsWindow::transparencyGroup_,
         {8, 40, 201, 17},
         u"Полная прозрачность",
         nullptr,
         kArrow},
        {&OptionsWindow::okButton_,
         "okButton",
         nullptr,
         {408, 152, 49, 25},
         u"OK",
         ":/glyphs/tick.png",
         kArrow},
    }};
};

// Group boxes write in bold, and so does every control inside one; the OK button takes the window's
// regular font.
void OptionsWindow::createControls() {
    setFont(platform::uiFont(kFontHeight));
    for (const Layout::GroupRow& row : Layout::groups) {
        auto* group =
            platform::place(new platform::GroupBox(row.caption.toString(), this), row.name, row.geometry);
        group->setFont(platform::uiFont(kFontHeight, true));
        this->*row.member = group;
    }
    for (const Layout::ButtonRow& row : Layout::buttons) {
        // The cast gives both branches one type, since a group box pointer and a window pointer
        // have no common one to settle on.
        QWidget* parent = row.group != nullptr ? static_cast<QWidget*>(this->*row.group) : this;
        QPushButton* button =
            platform::pushButton(parent, row.name, row.caption.toString(), row.geometry, row.cursor);
        // The autostart, title mode and transparency buttons have a null glyph and stay without an
        // icon.
        if (row.glyph != nullptr) {
            button->setIcon(platform::glyphIcon(platform::readPicture(QString::fromLatin1(row.glyph))));
            button->setIconSize(kGlyphSize);
        }
        this->*row.member = button;
    }
    // Has to follow the loop, which is what fills hyperButton_.
    platform::setTextColour(hyperButton_, colors::clRed);
}
