// Currency amounts as text: the library's reader of typed amounts and its
// writers in Spanish notation. Amounts go in as decimal.Decimal, int or
// Spanish text and come out as Decimal (see importes.h).
//
// Each routine takes one value or a batch (lotes.h); in a batch, an element
// the routine cannot take answers None.
#include <pybind11/pybind11.h>

#include <string>

#include "importes.h"
#include "lotes.h"
#include "registro.h"
#include <moneda/utf8.h>

namespace py = pybind11;

namespace {

// A writer of amounts, over one amount or a batch.
template <typename Escritor>
py::object EscribirImportes(py::handle valor, Escritor escribir) {
    if (importes::EsDecimal(valor) || !lotes::EsLote(valor))
        return lotes::Texto(escribir(importes::Importe(valor)));
    return lotes::Escribir(valor, importes::ImporteDeElemento,
                           [&](COleCurrency importe, std::string& salida) {
                               salida += escribir(importe);
                               return true;
                           });
}

py::object LeerImportes(py::handle valor) {
    if (importes::EsDecimal(valor) || !lotes::EsLote(valor))
        return importes::Decimal(importes::Importe(valor));
    return lotes::Leer(
        valor,
        [](std::string_view texto) {
            const auto leido = moneda::utf8::TextoAMoneda(texto);
            return leido ? std::optional(leido.valor) : std::nullopt;
        },
        importes::Decimal);
}

}  // namespace

void RegistrarDivisa(py::module_& m) {
    importes::Preparar();
    m.attr("_decimal_en_sitio") = importes::DecimalEnSitio();
    m.def("texto_a_moneda", &LeerImportes, py::arg("texto"),
          "The amount a text reads as, as people type it (\"1.234,56 €\", \"116.50\"); "
          "a text nothing reads is Decimal('0.00').");
    m.def(
        "moneda_a_texto",
        [](py::handle importe) {
            return EscribirImportes(importe,
                                    [](COleCurrency c) { return moneda::utf8::MonedaATexto(c); });
        },
        py::arg("importe"),
        "The amount rounded to cents, half up on the magnitude: \"-1.234,57\".");
    m.def(
        "moneda_a_texto_entero",
        [](py::handle importe) {
            return EscribirImportes(
                importe, [](COleCurrency c) { return moneda::utf8::MonedaATextoEntero(c); });
        },
        py::arg("importe"), "The whole units as moneda_a_texto shows them: \"-1.234\".");
    m.def(
        "euros_a_pesetas_texto",
        [](py::handle importe) {
            return EscribirImportes(
                importe, [](COleCurrency c) { return moneda::utf8::EurosAPesetasTexto(c); });
        },
        py::arg("importe"), "The amount times 166, rounded to whole units: \"166.000\".");
    m.def(
        "pesetas_a_euros_texto",
        [](py::handle importe) {
            return EscribirImportes(
                importe, [](COleCurrency c) { return moneda::utf8::PesetasAEurosTexto(c); });
        },
        py::arg("importe"), "The amount divided by 166, written as moneda_a_texto writes it.");
}
