/*
 * Defines five timer handlers with empty bodies, so calling them changes nothing.
 */
#include "Unit3.h"

void TForm3::Timer6Timer() {}

void TForm3::Timer7Timer() {}

void TForm3::Timer8Timer() {}

void TForm3::Timer9Timer() {}

void TForm3::Timer10Timer() {}
