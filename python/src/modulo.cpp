// moneda._moneda: the library's routines for Python. The public face is the
// `moneda` package, which re-exports these under their documented names.
#include "registro.h"
#include <moneda/version.h>

PYBIND11_MODULE(_moneda, m) {
    m.doc() = "The moneda library's routines; use them through the moneda package.";
    m.attr("__version__") = MONEDA_VERSION_STRING;
    RegistrarIdentificadores(m);
    RegistrarDivisa(m);
    RegistrarLetras(m);
    RegistrarFechas(m);
    RegistrarDesglose(m);
}
