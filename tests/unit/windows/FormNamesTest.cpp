#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit6.h"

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
static_assert(onlyOwnNames<TForm1>);
static_assert(onlyOwnNames<TForm3>);
static_assert(onlyOwnNames<TForm4>);
static_assert(onlyOwnNames<TForm5>);
static_assert(onlyOwnNames<TForm6>);

}  // namespace
