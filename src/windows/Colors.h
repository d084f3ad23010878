#pragma once

#include <QColor>

// The named colours the windows use.
namespace colors {

inline const QColor clRed{255, 0, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clOlive{128, 128, 0};
inline const QColor clNavy{0, 0, 128};
inline const QColor clPurple{128, 0, 128};
inline const QColor clGray{128, 128, 128};
inline const QColor clBlack{0, 0, 0};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clCream{255, 251, 240};
// The system's colours of these names, as a classic light desktop theme has them.
inline const QColor clBtnFace{212, 208, 200};
inline const QColor clWindow{255, 255, 255};
inline const QColor clActiveBorder{212, 208, 200};

}  // namespace colors
