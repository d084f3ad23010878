#include <cstdint>
#include <functional>
#include <type_traits>

#include "rules/CreatureState.h"

// Action codes and care modes share byte values (ActionCode::Sleep and CareModeCode::SeekSleep are both 10):
// a mix-up must not compile, while each stays one byte in the record.
namespace {

using Action = decltype(CreatureState::Action);
using CareMode = decltype(CreatureState::CareMode);

static_assert(!std::is_assignable_v<CareMode&, decltype(ActionCode::Sleep)>);
static_assert(!std::is_assignable_v<Action&, decltype(CareModeCode::SeekSleep)>);
static_assert(!std::is_assignable_v<Action&, std::uint8_t>);
static_assert(!std::is_assignable_v<CareMode&, std::uint8_t>);
static_assert(!std::is_convertible_v<Action, int>);
static_assert(!std::is_convertible_v<CareMode, int>);
static_assert(!std::is_invocable_v<std::equal_to<>, Action, CareMode>);
static_assert(std::is_same_v<std::underlying_type_t<Action>, std::uint8_t>);
static_assert(std::is_same_v<std::underlying_type_t<CareMode>, std::uint8_t>);

}  // namespace
