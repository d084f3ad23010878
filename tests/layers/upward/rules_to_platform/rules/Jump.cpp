#include "rules/Jump.h"
#include "platform/Timer.h"
