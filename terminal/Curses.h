// ncurses, always after the platform's definitions: ncurses defines TRUE and
// FALSE as macros, which would rewrite the platform's constants of the same
// names in any header read after it.
#pragma once

// clang-format off
#include "WinDefs.h"
#include <curses.h>
// clang-format on
