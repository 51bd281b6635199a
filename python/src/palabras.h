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

}  // namespace palabras
