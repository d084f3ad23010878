/*
 * Picks a random phrase from a fixed table and records it in the state. The row's Action and text
 * are applied here, while its ink, frame and delay go back to the caller in the returned row,
 * which lives as long as the program.
 */
#include "rules/Chatter.h"

#include <array>

#include "rules/Clips.h"

namespace rules {
namespace {

// PhraseIndex is the row's position. Rows beyond kChatterRows would not compile, but missing ones
// would become empty phrases at the end.
constexpr std::array<ChatterRow, kChatterRows> kRows{{
    {"Мне надо в туалет..."},
    {"Картинку на столе смени..."},
    {"Ходить надоело", Ink::Lime, ActionCode::Stopped, kStandingFrame, kLongPhraseDelayMs},
    {"Где-то я тебя уже видел..."},
    {"click me, please!"},
    {"BIG_SYSTEM_ERROR, PRESS_RESET_TO_REBOOT"},
    {"Хочу кофе"},
    {"Я сделан на Delphi7"},
    {"Фрундик круче курочки Рябы..."},
    {"ФРУНДИК FOREVER!!!!!!!!"},
    {"Хочу пи-пи"},
    {"Нажми \"О программе\""},
    {"Как дела?"},
    {"Press RESET, please..."},
    {"Пишите на " FRUND_AUTHOR_ADDRESS "!!!", Ink::Lime},
    {FRUND_CREDIT_TEXT, Ink::Lime, ActionCode::DrinkCola, std::nullopt, kLongPhraseDelayMs},
    {"ХОЧУ ЕСТЬ!!!"},
    {"Игромания rulez!!!!"},
    {"(:привет:)"},
    {"<пук>", Ink::Lime},
    {"Ты кто?"},
    {"Ненавижу кофе!!!"},
    {"Контра - это круто..."},
    {"Хочу fallout3..."},
    {"Hi, my frends!"},
    {"Исследование рабочего стола закончено, теперь программу можно отключить"},
    {"Данные о вашем компьютере посланы в ФБР"},
    {"<ПЧХИ>"},
    {"кликни меня"},
    {"Это первая программа созданная автором на ДЕЛЬФИ"},
    {"И только попрабуй стереть меня!!!"},
}};

}  // namespace

const ChatterRow& chatter(CreatureState& s, const Draw& draw) {
    s.PhraseIndex = static_cast<std::uint8_t>(draw(kChatterRows));
    // Throws std::out_of_range if the draw leaves 0..30.
    const ChatterRow& row = kRows.at(s.PhraseIndex);
    if (row.action) {
        s.Action = *row.action;
    }
    s.Speech = row.text;
    return row;
}

}  // namespace rules
