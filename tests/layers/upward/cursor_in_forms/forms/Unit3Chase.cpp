#include "Unit3.h"

#include <QCursor>
#include <QLabel>
