#pragma once
// The program's two ways to run the game: offscreen (no display, the fixed step of the
// game's frame cap, as fast as the machine allows) and in the window (real time). Each plays
// a script when one is given, else takes its pictures or runs until the window closes. Both
// return the exit status: 0 done, 1 failed (the reason on stderr).
#include "app/app_options.hpp"

int RunOffscreen(const AppOptions& options);
int RunWindow(const AppOptions& options);
