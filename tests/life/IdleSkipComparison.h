#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Runs the simulated life of a seed twice, in two processes of this program at once, with and without the
// timer facility's skipping of idle timers (checked: every tick it would pass over runs, and must change
// nothing), and compares their records of the program's state line by line.
// True when they are the same; otherwise out shows the first line that differs and the lines before it.
bool sameLifeWithoutIdleSkipping(std::uint32_t seed, const std::string& days, std::ostream& out);
