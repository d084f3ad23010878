#include "rules/Speech.h"

#include <QString>
#include <string>
