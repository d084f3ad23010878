#include "Program.h"
#include "platform/Dispatcher.h"

#include "../tests/doubles/FakeServices.h"
