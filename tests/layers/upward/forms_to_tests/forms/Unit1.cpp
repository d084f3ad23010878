#include "Unit1.h"
#include "doubles/FakeDesktop.h"
