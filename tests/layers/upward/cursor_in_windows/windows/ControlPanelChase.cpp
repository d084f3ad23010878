#include "ControlPanel.h"

#include <QCursor>
#include <QLabel>
