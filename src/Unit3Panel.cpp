/*
 * Defines three timer handlers of the panel with empty bodies, so calling them changes nothing.
 */
#include "Unit3.h"

void TForm3::Timer5Timer() {}

void TForm3::Timer11Timer() {}

void TForm3::TimerZagTimer() {}
