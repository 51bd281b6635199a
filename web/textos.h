// The calculator's texts for the page (see textos.cpp), appended to `salida`.
#pragma once

#include <string>

void EscribirTextosCalculadora(std::string& salida);
