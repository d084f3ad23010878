#pragma once

#include <QColor>

// The colours of the pet's pictures. Every colour drawn on a magenta background keeps its green channel
// well above zero, so no pixel of a picture can be mistaken for magenta or for a blend towards it.
namespace artgen::palette {

inline const QColor kMagenta(255, 0, 255);
inline const QColor kOlive(128, 128, 0);
inline const QColor kPurple(128, 0, 128);

inline const QColor kOutline(38, 30, 56);
inline const QColor kBodyLight(255, 247, 160);
inline const QColor kBody(255, 214, 48);
inline const QColor kBodyShade(236, 160, 30);
inline const QColor kBlush(255, 136, 90, 120);
inline const QColor kCap(36, 58, 150);
inline const QColor kCapLight(78, 110, 210);
inline const QColor kCapShade(24, 36, 100);
inline const QColor kGlove(252, 252, 255);
inline const QColor kGloveShade(206, 212, 228);
inline const QColor kShoe(34, 52, 140);
inline const QColor kShoeLight(90, 120, 215);
inline const QColor kSole(236, 236, 242);
inline const QColor kEyeWhite(255, 255, 255);
inline const QColor kPupil(34, 36, 72);
inline const QColor kMouth(150, 40, 48);
inline const QColor kTongue(240, 112, 104);

inline const QColor kWood(196, 128, 64);
inline const QColor kWoodShade(140, 84, 40);
inline const QColor kWoodLight(228, 170, 100);
inline const QColor kRed(218, 40, 44);
inline const QColor kRedLight(250, 110, 96);
inline const QColor kRedShade(150, 24, 30);
inline const QColor kWhite(255, 255, 255);
inline const QColor kWater(120, 190, 240);

}  // namespace artgen::palette
