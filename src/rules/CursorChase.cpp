#include "rules/CursorChase.h"

namespace rules {
namespace {

constexpr int kSideMargin = 10;
constexpr int kTopMargin = 10;
constexpr int kBottomMargin = 50;  // clear of a task bar
constexpr int kVerticalDivisor = 3;

// Each bound reads the window afresh, so on a screen too small for the window the right and bottom
// bounds, applied last, win.
void keepInsideScreen(DeskWindow& w) {
    if (w.Left() < kSideMargin) {
        w.setLeft(kSideMargin);
    }
    if (w.Top() < kTopMargin) {
        w.setTop(kTopMargin);
    }
    if (w.Left() > w.screenWidth() - w.Width() - kSideMargin) {
        w.setLeft(w.screenWidth() - w.Width() - kSideMargin);
    }
    if (w.Top() > w.screenHeight() - w.Height() - kBottomMargin) {
        w.setTop(w.screenHeight() - w.Height() - kBottomMargin);
    }
}

// +1 when the cursor lies below the window's reach, -1 above it, 0 level with it.
int towardsCursorY(const CreatureState& s, const DeskWindow& w) {
    const int top = w.Top();
    if (top < s.CursorPos.Y - w.Height()) {
        return 1;
    }
    return top > s.CursorPos.Y ? -1 : 0;
}

// A step of 0 is no move at all, so edge snap has nothing to act on.
void stepY(DeskWindow& w, int direction, int vstep) {
    if (direction * vstep != 0) {
        w.setTop(w.Top() + direction * vstep);
    }
}

void come(CreatureState& s, DeskWindow& w, int step, int vstep) {
    const int left = w.Left();
    const int x = s.CursorPos.X;
    if (left < x - w.Height()) {
        w.setLeft(left + step);
        s.Action = ActionCode::ChaseRight;
    } else if (x < left) {
        s.Action = ActionCode::ChaseLeft;
        w.setLeft(left - step);
    } else {
        s.Action = ActionCode::Sleep;
        return;
    }
    stepY(w, towardsCursorY(s, w), vstep);
}

void runAway(CreatureState& s, DeskWindow& w, int step, int vstep) {
    const int left = w.Left();
    if (s.CursorPos.X >= left) {
        w.setLeft(left - step);
        s.Action = ActionCode::ChaseLeft;
    } else {
        s.Action = ActionCode::ChaseRight;
        w.setLeft(left + step);
    }
    stepY(w, -towardsCursorY(s, w), vstep);
}

}  // namespace

void chaseCommand(CreatureState& s, std::uint8_t mode) {
    s.Chase = 1;
    s.ChaseMode = mode;
    s.CareMode = CareModeCode::Manual;
}

bool chaseIdle(const CreatureState& s) {
    return s.Chase != 1;
}

void chaseTick(CreatureState& s, DeskWindow& w) {
    if (chaseIdle(s)) {
        return;
    }
    s.CursorPos = w.cursor();
    keepInsideScreen(w);
    const int step = s.Tempo;
    const int vstep = s.Tempo / kVerticalDivisor;
    if (s.ChaseMode == kChaseCome) {
        come(s, w, step, vstep);
    } else if (s.ChaseMode == kChaseRunAway) {
        runAway(s, w, step, vstep);
    }
}

}  // namespace rules
