#include "CreatureWindow.h"
#include "doubles/FakeDesktop.h"
