/*
 * Draws one of ten fixed tips and remembers its slot in TipIndex.
 */
#include "rules/Tips.h"

#include <array>

namespace rules {
namespace {

// Named because slots 5 and 8 both show it.
constexpr std::string_view kLocksAndPluses =
    "Вы можете заморозить или поднять до максимума любую характеристику нажав на замок или на плюс.";

// The array's size is fixed by kTipSlots, the range of the draw: a tip too many does not compile,
// but one too few would leave an empty last slot. The address macro must be a string literal, as
// it is joined to the text before it.
constexpr std::array<std::string_view, kTipSlots> kTips{
    "Если вы щелкните по Фрундику, то он может прыгнуть.",
    "Чтобы закрыть это окно можно щелкнуть на кнопку с изображением книги или на крестик в верхнем правом "
    "углу.",
    "С помощью кнопки \"Скорость\" вы можете замедлить или ускорить Фрундика.",
    "От разных напитков Фрундик напивается с разной скоростью.",
    "Вы можете послать свои вопросы и предложения на адрес " FRUND_AUTHOR_ADDRESS_CAPITALS,
    kLocksAndPluses,
    "Автора программы можно найти в комп. клубе Vexa под ником Z0RPA\"(CS FOREVER!!!!!!!!!!!!!!)",
    "Фрундик был создан на Delphi7 и анимирован в 3D max5",
    kLocksAndPluses,
    "Нажав на кнопку \"Отдыхай\" вы позволяете Фрундику заботиться о себе самостоятельно.",
};

}  // namespace

std::string_view tipChange(CreatureState& s, const Draw& draw) {
    s.TipIndex = static_cast<std::uint8_t>(draw(kTipSlots));
    return kTips.at(s.TipIndex);
}

}  // namespace rules
