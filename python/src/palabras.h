// The words' options as the Python face names them, shared by the binding
// files that write words (letras.cpp, fechas.cpp).
#pragma once

#include <string>

#include <moneda/palabras.h>

namespace palabras {

// "masculino" (standing alone), "femenino", "apocopado" (before a noun).
moneda::Genero Genero(const std::string& nombre);
// "minusculas", "mayusculas", "primera" (first letter in capitals).
moneda::Caja Caja(const std::string& nombre);
// The older routines' numbers for the same choices: gender 2, 1, 0; case 1,
// 0, and 2 ("as built", their nearest to a first capital).
int GeneroAntiguo(moneda::Genero genero);
int CasoAntiguo(moneda::Caja caja);

}  // namespace palabras
