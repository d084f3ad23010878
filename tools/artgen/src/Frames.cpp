/*
 * Draws the creature's numbered frames and returns them in ascending order. A table gives each
 * clip five frame numbers, a picture size and a pose function; each step is drawn on its own
 * canvas, keyed to magenta and put in a map under its number. The map shows up a number used
 * twice, and a last walk over the whole range shows up gaps. Either fault goes to problems and the
 * drawing carries on.
 */
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "Canvas.h"
#include "Checks.h"
#include "Generators.h"
#include "Keying.h"
#include "Palette.h"
#include "Poses.h"

namespace artgen {

namespace {

using Pose = std::function<void(QPainter&, int step)>;

// A clip's five frames in the order F1..F5 in which the program plays them.
struct Clip {
    const char* name;
    // The index is the step handed to pose: in "walk right" step 0 draws frame 12 and step 4 draws
    // frame 8.
    std::array<int, 5> frames;
    int size;
    Pose pose;
};

const std::vector<Clip>& clips() {
    using namespace poses;
    static const std::vector<Clip> kClips = {
        {"walk left", {3, 4, 5, 6, 7}, 72, [](QPainter& p, int s) { walk(p, s, -1); }},
        {"walk right", {12, 11, 10, 9, 8}, 72, [](QPainter& p, int s) { walk(p, s, 1); }},
        {"cola", {27, 26, 25, 24, 23}, 72, sipCola},
        {"porridge", {22, 21, 20, 19, 18}, 72, eatPorridge},
        {"sleep", {17, 16, 15, 14, 13}, 72, sleep},
        {"burger", {35, 34, 33, 32, 31}, 74, eatBurger},
        {"ice cream", {36, 37, 38, 39, 40}, 74, lickIceCream},
        {"coffee", {45, 44, 43, 42, 41}, 72, drinkCoffee},
        {"water", {58, 57, 56, 29, 28}, 72, drinkWater},
        {"ball", {50, 49, 48, 47, 46}, 72, playBall},
        {"player", {55, 54, 53, 52, 51}, 72, listenToPlayer},
        {"jump right", {63, 62, 61, 60, 59}, 72, [](QPainter& p, int s) { jump(p, s, 1); }},
        {"jump left", {64, 65, 66, 67, 68}, 72, [](QPainter& p, int s) { jump(p, s, -1); }},
    };
    return kClips;
}

// Thirteen clips of five frames and the two single frames, 2 and 30, make 67 pictures, which fill
// 2..68 without a gap.
constexpr int kFirstFrame = 2;
constexpr int kLastFrame = 68;

Picture frame(int number, int size, const std::function<void(QPainter&)>& draw) {
    Canvas canvas(size, size);
    draw(canvas.painter());
    return {QStringLiteral("frames/%1.png").arg(number), keyed(canvas.reduce(), palette::kMagenta)};
}

}  // namespace

Pictures framePictures(Problems& problems) {
    std::map<int, Picture> byNumber;
    byNumber.emplace(2, frame(2, 72, poses::stand));
    byNumber.emplace(30, frame(30, 72, poses::lieDead));
    for (const Clip& clip : clips()) {
        // These pointers into the map stay valid while later frames are added, because std::map
        // does not move its elements.
        std::vector<const Picture*> steps;
        for (int step = 0; step < 5; ++step) {
            const int number = clip.frames[step];
            auto draw = [&](QPainter& p) { clip.pose(p, step); };
            // A number already taken keeps its first picture: at then points to that one and the
            // new drawing is dropped.
            const auto [at, added] = byNumber.emplace(number, frame(number, clip.size, draw));
            if (!added) {
                problems << QStringLiteral("frame %1 is drawn twice").arg(number);
            }
            checkKeyed(at->second, {clip.size, clip.size}, palette::kMagenta, KeyedEdge::Ring, problems);
            steps.push_back(&at->second);
        }
        checkDistinct(clip.name, steps, problems);
    }
    Pictures pictures;
    for (int number = kFirstFrame; number <= kLastFrame; ++number) {
        const auto found = byNumber.find(number);
        if (found == byNumber.end()) {
            problems << QStringLiteral("frame %1 is missing").arg(number);
            continue;
        }
        pictures.push_back(found->second);
    }
    for (int single : {2, 30}) {
        checkKeyed(byNumber.at(single), {72, 72}, palette::kMagenta, KeyedEdge::Ring, problems);
    }
    return pictures;
}

}  // namespace artgen
