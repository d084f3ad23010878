#include "platform/Form.h"

#include <QWidget>

#include "rules/Levels.h"
