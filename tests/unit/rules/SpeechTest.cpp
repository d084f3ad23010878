/*
 * Checks what the creature says: complaints about low needs, idle chatter, the credit text and the
 * tips. Random choice is scripted: a test queues the number to be drawn in a ScriptedDraw, calls
 * the rule, then reads from `ranges` how many phrases it chose among. The draw goes in through
 * std::ref, so the ranges are recorded in the test's own object and not in a copy.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "ScriptedDraw.h"
#include "rules/Chatter.h"
#include "rules/CreatureState.h"
#include "rules/Levels.h"
#include "rules/Speech.h"
#include "rules/Tips.h"

namespace {

using rules::Levels;

struct ComplaintCase {
    const char* what;
    Levels levels;  // sleep, hunger, thirst, boredom
    int draw;
    std::optional<std::string_view> text;  // none: silent, and nothing drawn
    friend void PrintTo(const ComplaintCase& c, std::ostream* os) { *os << c.what; }
};

class Complaint : public ::testing::TestWithParam<ComplaintCase> {};

TEST_P(Complaint, FirstLowNeedWithTheDrawnPhrase) {
    const ComplaintCase& c = GetParam();
    CreatureState s;
    ScriptedDraw draw;
    draw.queued = {c.draw};
    EXPECT_EQ(rules::complaint(s, c.levels, std::ref(draw)), c.text);
    // A complaint draws exactly once, out of three phrases. With nothing low, no random number may
    // be used up.
    if (c.text) {
        EXPECT_EQ(draw.ranges, std::vector<int>{3});
        EXPECT_EQ(s.PhraseIndex, c.draw);
    } else {
        EXPECT_TRUE(draw.ranges.empty());
    }
}

// A level of 5 counts as low and 6 does not; zero and negative levels are low too. The last three
// cases fix the order thirst, hunger, boredom, sleep, which outweighs how low a level is: with
// hunger at 1 and thirst at 2 the creature still complains of thirst.
INSTANTIATE_TEST_SUITE_P(
    Needs, Complaint,
    ::testing::Values(ComplaintCase{"nothing low", {6, 6, 6, 6}, 0, std::nullopt},
                      ComplaintCase{"thirst 0", {100, 100, 5, 100}, 0, "Воды! Воды! Пожалуйста, ВОДЫ!!!"},
                      ComplaintCase{
                          "thirst 1", {100, 100, -3, 100}, 1, "Мне сегодня кто-нибудь даст попить!?!"},
                      ComplaintCase{"thirst 2", {100, 100, 0, 100}, 2, "Помираю от жажды..."},
                      ComplaintCase{"hunger 0", {100, 5, 100, 100}, 0, "Жрать охота..."},
                      ComplaintCase{"hunger 1", {100, 5, 100, 100}, 1, "...ням-ням-буль-буль..."},
                      ComplaintCase{"hunger 2", {100, 5, 100, 100}, 2, "Хочу кашу!!!"},
                      ComplaintCase{"boredom 0", {100, 100, 100, 5}, 0, "Скучно..."},
                      ComplaintCase{"boredom 1", {100, 100, 100, 5}, 1, "...Играть охота..."},
                      ComplaintCase{"boredom 2", {100, 100, 100, 5}, 2, "хотю мячик"},
                      ComplaintCase{"sleep 0", {5, 100, 100, 100}, 0, "Ща засну..."},
                      ComplaintCase{"sleep 1", {5, 100, 100, 100}, 1, "зеваю"},
                      ComplaintCase{"sleep 2", {5, 100, 100, 100}, 2, "Отключаюся"},
                      ComplaintCase{"thirst before hunger", {100, 1, 2, 100}, 2, "Помираю от жажды..."},
                      ComplaintCase{"hunger before boredom and sleep", {0, 3, 6, 0}, 2, "Хочу кашу!!!"},
                      ComplaintCase{"boredom before sleep", {0, 6, 6, 0}, 2, "хотю мячик"}));

struct RowExtras {
    int row;
    rules::Ink ink;
    std::optional<ActionCode> action;
    std::optional<int> frame;
    int delayMs;
};

TEST(Chatter, DrawsARowSetsItsActionThenItsText) {
    const std::vector<RowExtras> special{
        {2, rules::Ink::Lime, ActionCode::Stopped, 2, 20000},
        {14, rules::Ink::Lime, std::nullopt, std::nullopt, 5000},
        {15, rules::Ink::Lime, ActionCode::DrinkCola, std::nullopt, 20000},
        {19, rules::Ink::Lime, std::nullopt, std::nullopt, 5000},
    };
    for (int i = 0; i < rules::kChatterRows; ++i) {
        SCOPED_TRACE(i);
        RowExtras want{i, rules::Ink::Black, std::nullopt, std::nullopt, 5000};
        for (const RowExtras& s : special) {
            if (s.row == i) {
                want = s;
            }
        }
        CreatureState s;
        // A starting action that none of the special rows sets, so a row without an action is seen
        // to leave it as it was.
        s.Action = ActionCode::EatPorridge;
        ScriptedDraw draw;
        draw.queued = {i};
        const rules::ChatterRow& row = rules::chatter(s, std::ref(draw));
        EXPECT_EQ(draw.ranges, std::vector<int>{31});
        EXPECT_EQ(s.PhraseIndex, i);
        EXPECT_EQ(s.Speech, row.text);
        EXPECT_FALSE(row.text.empty());
        EXPECT_EQ(s.Action, want.action.value_or(ActionCode::EatPorridge));
        EXPECT_EQ(row.ink, want.ink);
        EXPECT_EQ(row.frame, want.frame);
        EXPECT_EQ(row.delayMs, want.delayMs);
    }
}

// Returns a copy, because the state and the draw that produced the text end with this call.
std::string chatterText(int row) {
    CreatureState s;
    ScriptedDraw draw;
    draw.queued = {row};
    return std::string(rules::chatter(s, std::ref(draw)).text);
}

TEST(Chatter, TextsComposedOfSettingsAndCaptions) {
    EXPECT_EQ(chatterText(11), "Нажми \"О программе\"");
    EXPECT_EQ(chatterText(14), "Пишите на " + std::string(rules::authorAddress()) + "!!!");
    EXPECT_EQ(chatterText(15), rules::creditText());
    EXPECT_EQ(chatterText(24), "Hi, my frends!");
    EXPECT_EQ(chatterText(30), "И только попрабуй стереть меня!!!");
}

TEST(About, OneMoreSpaceBeforeTheDate) {
    // The extra space goes before the first digit of the date, be it a bare year or a full day,
    // month and year; the digit inside the name is not taken for one. Text without a date, empty
    // text included, comes back unchanged.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"Привет,_меня_сделал Z0RPA 2004 a@example.org", "Привет,_меня_сделал Z0RPA  2004 a@example.org"},
        {"Привет,_меня_сделал_Z0RPA 12.05.2004", "Привет,_меня_сделал_Z0RPA  12.05.2004"},
        {"no date at all", "no date at all"},
        {"", ""},
    };
    for (const auto& [credit, shown] : cases) {
        EXPECT_EQ(rules::aboutText(credit), shown) << credit;
    }
    EXPECT_TRUE(rules::creditText().starts_with("Привет,_меня_сделал"));
    // Were the credit text without a date, aboutText would return it as it is, and the comparison
    // in the next test could not tell whether the command had used it.
    EXPECT_NE(rules::aboutText(rules::creditText()), rules::creditText()) << "the credit text has no date";
}

TEST(About, DrinksColaSaysTheCreditAndTakesTheCreatureFromSelfCare) {
    CreatureState s;
    s.CareMode = CareModeCode::SeekDrink;
    s.Action = ActionCode::DrinkWater;
    rules::aboutCommand(s);
    EXPECT_EQ(s.Action, ActionCode::DrinkCola);
    EXPECT_EQ(s.CareMode, CareModeCode::Manual);
    EXPECT_EQ(s.Speech, rules::aboutText(rules::creditText()));
}

TEST(Tips, TenSlotsOneTipTwice) {
    // A multiset keeps repeated tips, which the counts below rely on. It stores views, so a tip's
    // text must outlive the call that returned it.
    std::multiset<std::string_view> shown;
    CreatureState s;
    ScriptedDraw draw;
    for (int slot = 0; slot < rules::kTipSlots; ++slot) {
        draw.queued = {slot};
        shown.insert(rules::tipChange(s, std::ref(draw)));
        EXPECT_EQ(s.TipIndex, slot);
    }
    // The same draw serves the whole loop, so ten calls leave ten ranges of 10. With parentheses
    // the vector has ten elements; braces would give it two.
    EXPECT_EQ(draw.ranges, std::vector<int>(10, 10));
    // Over a uniform draw the locks-and-pluses tip comes up one time in five, every other one in ten.
    const std::string_view doubled =
        "Вы можете заморозить или поднять до максимума любую характеристику нажав на замок или на плюс.";
    EXPECT_EQ(shown.count(doubled), 2u);
    // Ten slots and nine different texts, one of them twice, leave the other eight once each: 2 +
    // 8 = 10.
    EXPECT_EQ(std::set<std::string_view>(shown.begin(), shown.end()).size(), 9u);
}

TEST(Tips, ComposedTips) {
    std::string capitals(rules::authorAddress());
    for (char& c : capitals) {
        // std::toupper takes the value of an unsigned char; a plain char may be negative, which is
        // undefined behaviour there.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::vector<std::pair<int, std::string>> cases{
        {2, "С помощью кнопки \"Скорость\" вы можете замедлить или ускорить Фрундика."},
        {4, "Вы можете послать свои вопросы и предложения на адрес " + capitals},
        {6, "Автора программы можно найти в комп. клубе Vexa под ником Z0RPA\"(CS FOREVER!!!!!!!!!!!!!!)"},
        {9, "Нажав на кнопку \"Отдыхай\" вы позволяете Фрундику заботиться о себе самостоятельно."},
    };
    for (const auto& [slot, text] : cases) {
        CreatureState s;
        ScriptedDraw draw;
        draw.queued = {slot};
        EXPECT_EQ(rules::tipChange(s, std::ref(draw)), text) << slot;
    }
}

}  // namespace
