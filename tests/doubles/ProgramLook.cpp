/*
 * Takes a snapshot of the creature state and of every widget in the application, and later tells
 * in words the first thing that differs from it. look() stores the snapshot; changeSinceLook()
 * gathers the widgets afresh, compares them with the stored ones by position and returns an empty
 * string when nothing differs. look() has to come first, or there is nothing meaningful to compare
 * with.
 */
#include "ProgramLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <sstream>

#include "platform/Form.h"
#include "platform/widgets/PictureBox.h"

namespace {

ProgramLook::Control lookOf(const QWidget& w) {
    ProgramLook::Control look;
    look.widget = &w;
    look.name = w.objectName();
    look.geometry = w.geometry();
    if (const auto* form = qobject_cast<const platform::Form*>(&w)) {
        // Qt's geometry() leaves out a window's frame, so a form's own outer rectangle is kept
        // beside it.
        look.outer = QRect(form->Left(), form->Top(), form->Width(), form->Height());
    }
    if (w.isWindow()) {
        look.shown = w.isVisible();
        look.text = w.windowTitle();
        look.opacity = w.windowOpacity();
    } else {
        // Asks whether the control would show if its window did, so hiding a window changes the
        // window's entry and not those of all its children.
        look.shown = w.isVisibleTo(w.window());
    }
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        look.text = label->text();
        look.colour = label->palette().color(QPalette::WindowText).rgb();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        look.text = button->text();
        // Buttons use the colour field for their pressed state: 1 while down, otherwise 0.
        look.colour = button->isDown() ? 1 : 0;
    } else if (const auto* picture = qobject_cast<const platform::PictureBox*>(&w)) {
        // The cache key stands for the picture's contents, which spares a comparison of pixels.
        look.picture = picture->picture().cacheKey();
    }
    return look;
}

// The widget pointer is only tested for null and the name is a copy, so a widget destroyed since
// the look can still be described.
std::string describe(const ProgramLook::Control& look) {
    std::ostringstream out;
    const QRect& r = look.geometry;
    out << (look.widget ? look.name.toStdString() : "(none)") << (look.shown ? " shown at " : " hidden at ")
        << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " (outer " << look.outer.x()
        << "," << look.outer.y() << " " << look.outer.width() << "x" << look.outer.height() << "), \""
        << look.text.toStdString() << "\", colour " << std::hex << look.colour << std::dec << ", picture "
        << look.picture << ", opacity " << look.opacity;
    return out.str();
}

}  // namespace

// The casts make small fields print as numbers, not characters. The four locks run together as
// digits: LockHunger at 1 with the others at 0 reads 0100. A field that is compared but not listed
// here would give two texts that read alike.
std::string describeState(const CreatureState& s) {
    std::ostringstream out;
    out << "Action " << int(s.Action) << ", FrameStep " << int(s.FrameStep) << ", Animating "
        << int(s.Animating) << ", DriftCoin " << int(s.DriftCoin) << ", steps " << s.StepX << " " << s.StepY
        << ", JumpState " << int(s.JumpState) << " coin " << int(s.JumpCoin) << ", Chase " << int(s.Chase)
        << " mode " << int(s.ChaseMode) << " to " << s.CursorPos.X << " " << s.CursorPos.Y << ", CareMode "
        << int(s.CareMode) << ", CareLatch " << int(s.CareLatch) << ", MenuPick " << int(s.MenuPick)
        << ", locks " << int(s.LockSleep) << int(s.LockHunger) << int(s.LockThirst) << int(s.LockBoredom)
        << ", Tempo " << s.Tempo << ", Stealth " << int(s.Stealth) << ", TitleStep " << int(s.TitleStep)
        << ", PreviewStep " << s.PreviewStep << ", SoundOn " << int(s.SoundOn) << ", PhraseIndex "
        << int(s.PhraseIndex) << ", TipIndex " << int(s.TipIndex) << ", Speech \"" << s.Speech
        << "\", ProgramDir \"" << s.ProgramDir << '"';
    return out.str();
}

std::vector<ProgramLook::Control> ProgramLook::widgets() {
    std::vector<Control> looks;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        looks.push_back(lookOf(*w));
        for (const QWidget* c : w->findChildren<QWidget*>()) {
            // Child widgets that are windows themselves are already among the top-level ones and
            // would be listed twice.
            if (!c->isWindow()) {
                looks.push_back(lookOf(*c));
            }
        }
    }
    return looks;
}

void ProgramLook::look() {
    if (state_) {
        // A copy, because the state behind the pointer goes on changing. Without a state only the
        // widgets are watched.
        stateSeen_ = *state_;
    }
    seen_ = widgets();
}

std::string ProgramLook::changeSinceLook() const {
    // The state is checked first, so a change in it hides any change of the windows from the
    // report.
    if (state_ && !(*state_ == stateSeen_)) {
        return "the state was: " + describeState(stateSeen_) + "\nand is now: " + describeState(*state_);
    }
    const std::vector<Control> now = widgets();
    // Runs to the end of the longer list; the shorter one is filled up with empty entries,
    // described as "(none)". A widget that came or went shifts those after it, so the report may
    // name its neighbour.
    for (std::size_t i = 0; i < seen_.size() || i < now.size(); ++i) {
        const Control was = i < seen_.size() ? seen_[i] : Control{};
        const Control is = i < now.size() ? now[i] : Control{};
        if (!(was == is)) {
            return "a window was: " + describe(was) + "\nand is now: " + describe(is);
        }
    }
    return {};
}
