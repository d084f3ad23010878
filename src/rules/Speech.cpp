/*
 * Supplies what the creature says about its needs and about the program. A complaint takes the
 * first low need in the table's order and a drawn phrase, leaving the draw in PhraseIndex. The
 * idle test runs that same code, so the two cannot disagree on what is low.
 */
#include "rules/Speech.h"

#include "rules/ChangesNothing.h"

#include <array>

namespace rules {
namespace {

constexpr int kComplaintPhrases = 3;

struct Complaint {
    std::int32_t Levels::*level;
    std::array<std::string_view, kComplaintPhrases> phrases;
};

// In the order of priority: the first need low enough is the one complained about.
const std::array<Complaint, 4> kComplaints{{
    {&Levels::Thirst,
     {"Воды! Воды! Пожалуйста, ВОДЫ!!!", "Мне сегодня кто-нибудь даст попить!?!", "Помираю от жажды..."}},
    {&Levels::Hunger, {"Жрать охота...", "...ням-ням-буль-буль...", "Хочу кашу!!!"}},
    {&Levels::Boredom, {"Скучно...", "...Играть охота...", "хотю мячик"}},
    {&Levels::Sleep, {"Ща засну...", "зеваю", "Отключаюся"}},
}};

// Points into the static table, or is null when the four levels are above 5. With thirst at 50,
// hunger 5 and boredom 0 give hunger.
const Complaint* firstLow(const Levels& l) {
    for (const Complaint& c : kComplaints) {
        if (l.*c.level <= kComplaintLevel) {
            return &c;
        }
    }
    return nullptr;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string_view> complaint(CreatureState& s, const Levels& l, const Draw& draw) {
    const Complaint* low = firstLow(l);
    if (!low) {
        return std::nullopt;
    }
    s.PhraseIndex = static_cast<std::uint8_t>(draw(kComplaintPhrases));
    return low->phrases.at(s.PhraseIndex);
}

bool complaintIdle(const CreatureState& s, const Levels& l) {
    return changesNothing(
        s, [&l](CreatureState& after, const Draw& draw) { return complaint(after, l, draw).has_value(); });
}

std::string_view authorAddress() {
    return FRUND_AUTHOR_ADDRESS;
}

std::string_view creditText() {
    return FRUND_CREDIT_TEXT;
}

std::string aboutText(std::string_view credit) {
    std::string text(credit);
    // Comparing i + 1 keeps the look-ahead inside the text, even an empty one, where size() - 1
    // would wrap round.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == ' ' && isDigit(text[i + 1])) {
            text.insert(i, 1, ' ');
            // Without this the space pushed to i + 1 would match again, and the loop would insert
            // without end.
            break;
        }
    }
    return text;
}

void aboutCommand(CreatureState& s) {
    static const std::string text = aboutText(creditText());
    s.Action = ActionCode::DrinkCola;
    s.Speech = text;
    // In Manual the self-care tick acts only on a need at 15 or below.
    s.CareMode = CareModeCode::Manual;
}

}  // namespace rules
