// Each binding file puts its family of routines on the extension module.
#pragma once

#include <pybind11/pybind11.h>

void RegistrarIdentificadores(pybind11::module_& m);
void RegistrarDivisa(pybind11::module_& m);
void RegistrarLetras(pybind11::module_& m);
void RegistrarFechas(pybind11::module_& m);
void RegistrarDesglose(pybind11::module_& m);
