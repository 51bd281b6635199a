// Dates and month names: datetime.date in, the library's texts out in UTF-8.
// Each routine takes one date or a batch (lotes.h); in a batch, an element
// that is no date answers None.
#include <pybind11/pybind11.h>

// Python's date API, after Python.h (which pybind11 includes).
#include <datetime.h>

#include <string>

#include "lotes.h"
#include "palabras.h"
#include "registro.h"
#include <moneda/utf8.h>

namespace py = pybind11;

namespace {

std::optional<COleDateTime> Fecha(py::handle valor) {
    if (!PyDate_Check(valor.ptr())) return std::nullopt;
    return COleDateTime(PyDateTime_GET_YEAR(valor.ptr()), PyDateTime_GET_MONTH(valor.ptr()),
                        PyDateTime_GET_DAY(valor.ptr()));
}

template <typename Escritor>
py::object EscribirFechas(py::handle valor, Escritor escribir) {
    // A single value raises on a bad input, while a batch element that is no date, or is out of
    // range, becomes nothing, which the batch writes as None.
    if (!lotes::EsLote(valor)) {
        const auto fecha = Fecha(valor);
        if (!fecha) throw py::type_error("se espera una fecha (datetime.date)");
        // The constructed date carries a status. A date the library's calendar cannot hold comes
        // back not valid, and is refused here rather than written.
        if (fecha->GetStatus() != COleDateTime::valid)
            throw py::value_error("fecha antes del año 100, fuera del calendario de la biblioteca");
        return lotes::Texto(escribir(*fecha));
    }
    const auto leer = [](py::handle elemento) {
        auto fecha = Fecha(elemento);
        // In a batch, an out-of-range date is dropped to nothing, so it answers None like a
        // non-date instead of raising for the whole batch.
        if (fecha && fecha->GetStatus() != COleDateTime::valid) fecha.reset();
        return fecha;
    };
    return lotes::Escribir(valor, leer, [&](const COleDateTime& fecha, std::string& salida) {
        salida += escribir(fecha);
        return true;
    });
}

}  // namespace

void RegistrarFechas(py::module_& m) {
    // Loads Python's date C API. It must run before Fecha uses PyDate_Check or the
    // PyDateTime_GET_* macros.
    PyDateTime_IMPORT;
    m.def(
        "fecha_en_letras",
        [](py::handle fecha, const std::string& cajaNombre, bool legado) {
            const moneda::Caja caja = palabras::Caja(cajaNombre);
            // The case name is checked before any date is read, so a bad legado/caja pair raises
            // even for a batch.
            if (legado && caja != moneda::Caja::minusculas)
                throw py::value_error("el texto antiguo es solo en minúsculas");
            return EscribirFechas(fecha, [&](const COleDateTime& f) {
                return legado ? moneda::utf8::FechaEnLetras(f) : moneda::FechaEnPalabras(f, caja);
            });
        },
        py::arg("fecha"), py::arg("caja") = "minusculas", py::kw_only(), py::arg("legado") = false,
        "The date in words by today's rules: \"uno de enero de dos mil cinco\"; legado=True, the "
        "library's older text, two blanks before the year: \"uno de enero del  dos mil cinco\".");
    m.def(
        "fecha_en_cifras",
        [](py::handle fecha) {
            return EscribirFechas(
                fecha, [](const COleDateTime& f) { return moneda::utf8::FechaEnCifras(f); });
        },
        py::arg("fecha"), "The date in digits: \"05/03/2004\".");
    m.def(
        "mes_en_letras",
        [](py::handle fecha) {
            return EscribirFechas(
                fecha, [](const COleDateTime& f) { return moneda::utf8::MesEnLetras(f); });
        },
        py::arg("fecha"), "The month of the date in small letters: \"marzo\".");
}
