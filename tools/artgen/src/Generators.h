#pragma once

#include "Picture.h"

// Each makes one group of the output folder's pictures and adds what is wrong with them to problems.
namespace artgen {

Pictures framePictures(Problems& problems);  // frames/2.png .. 68.png
Pictures itemPictures(Problems& problems);   // items/*.png
Pictures barPictures(Problems& problems);    // bars/*.png
Pictures glyphPictures(Problems& problems);  // glyphs/*.png
Pictures bubblePicture(Problems& problems);  // bubble.png
Pictures iconPictures(Problems& problems);   // icons/hicolor/*/apps/frund.png

}  // namespace artgen
