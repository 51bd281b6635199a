// The words' options as the Python face names them, shared by the binding
// files that write words (letras.cpp, fechas.cpp).
#pragma once

#include <string_view>

#include <moneda/palabras.h>

namespace palabras {

// "masculino" (standing alone), "femenino", "apocopado" (before a noun).
moneda::Genero Genero(std::string_view nombre);
// "minusculas", "mayusculas", "primera" (first letter in capitals).
moneda::Caja Caja(std::string_view nombre);

}  // namespace palabras
