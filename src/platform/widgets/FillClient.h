#pragma once

class QWidget;

namespace platform {

// Makes `child` cover the whole client area of `parent`, following it as it is resized.
void fillClient(QWidget* parent, QWidget* child);

}  // namespace platform
