// Pins the user's conventions to Spanish separators for the whole test
// program, whatever locale the shell that starts it has.
//
// The amount reader resolves the user's separators once, from LC_ALL,
// LC_MONETARY and LANG, at the first amount it reads. Including this header
// sets LC_ALL while the program's globals are built, before main and so
// before any test reads an amount. Every test that reads amounts under the
// user's locale (TextoAMoneda, ParseCurrency with the user's locale id, the
// breakdown) includes it.
#pragma once

#include "environment.h"

namespace convenciones {

inline const bool kEspanolasFijadas = testenv::SetVariable("LC_ALL", "es_ES.UTF-8");

}  // namespace convenciones
