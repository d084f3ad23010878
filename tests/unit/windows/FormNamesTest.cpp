#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "OptionsWindow.h"
#include "SpeechBubble.h"
#include "TipsWindow.h"

// A window's Width(), Height() and Close() are its outer size and the program's own close; QWidget's
// width(), height() and close(), one keystroke away, mean something else and are not to be reached by a slip.
namespace {

template <typename Window>
concept ReachesQtsWidth = requires(Window& w) {
    w.width();
};
template <typename Window>
concept ReachesQtsHeight = requires(Window& w) {
    w.height();
};
template <typename Window>
concept ReachesQtsClose = requires(Window& w) {
    w.close();
};
template <typename Window>
concept SpeaksItsOwnNames = requires(Window& w) {
    w.Width();
    w.Height();
    w.Close();
};

template <typename Window>
constexpr bool onlyOwnNames = SpeaksItsOwnNames<Window> && !ReachesQtsWidth<Window> &&
                              !ReachesQtsHeight<Window> && !ReachesQtsClose<Window>;

static_assert(onlyOwnNames<platform::Form>);
static_assert(onlyOwnNames<CreatureWindow>);
static_assert(onlyOwnNames<ControlPanel>);
static_assert(onlyOwnNames<OptionsWindow>);
static_assert(onlyOwnNames<SpeechBubble>);
static_assert(onlyOwnNames<TipsWindow>);

}  // namespace
