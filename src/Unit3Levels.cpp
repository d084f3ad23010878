/*
 * Maps the four need levels to the bars that hold them; boredom is Image9, out of number order.
 */
#include "Unit3.h"
#include "platform/widgets/NeedBar.h"

rules::Levels TForm3::levels() const {
    return {Image1->level(), Image2->level(), Image3->level(), Image9->level()};
}

void TForm3::setLevels(const rules::Levels& levels) {
    Image1->setLevel(levels.Sleep);
    Image2->setLevel(levels.Hunger);
    Image3->setLevel(levels.Thirst);
    Image9->setLevel(levels.Boredom);
}
