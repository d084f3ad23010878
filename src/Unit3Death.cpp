#include "Unit3.h"

void TForm3::Timer3Timer() {}
