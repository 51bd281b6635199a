// Numbers and amounts in words, in the library's texts byte for byte, given
// back in UTF-8 (" dieciséis"). Numbers go in as int, amounts as importes.h
// takes them; each routine takes one value or a batch (lotes.h), where an
// element it cannot take answers None.
#include <pybind11/pybind11.h>

#include <string>

#include "importes.h"
#include "lotes.h"
#include "registro.h"
#include <moneda/utf8.h>

namespace py = pybind11;

namespace {

std::optional<long long> Entero(py::handle valor) {
    if (!PyLong_Check(valor.ptr()) || PyBool_Check(valor.ptr())) return std::nullopt;
    int desborde = 0;
    const long long n = PyLong_AsLongLongAndOverflow(valor.ptr(), &desborde);
    if (desborde != 0) return std::nullopt;
    return n;
}

long long EnteroOError(py::handle valor) {
    if (!PyLong_Check(valor.ptr()) || PyBool_Check(valor.ptr()))
        throw py::type_error("se espera un número entero (int)");
    const auto n = Entero(valor);
    if (!n) throw py::value_error("número fuera del rango de 64 bits");
    return *n;
}

py::object NumerosALetras(py::handle numero, int genero, int caso) {
    if (!lotes::EsLote(numero))
        return lotes::Texto(moneda::utf8::NumeroALetras(EnteroOError(numero), genero, caso));
    const py::tuple elementos = lotes::Elementos(numero);
    std::vector<std::optional<long long>> entradas;
    entradas.reserve(elementos.size());
    for (py::handle elemento : elementos) entradas.push_back(Entero(elemento));
    return lotes::Escribir(entradas, [&](long long n, std::string& salida) {
        salida += moneda::utf8::NumeroALetras(n, genero, caso);
        return true;
    });
}

py::object ImportesEnLetras(py::handle importe) {
    if (!lotes::EsLote(importe))
        return lotes::Texto(moneda::utf8::ImporteEnLetras(importes::Importe(importe)));
    const py::tuple elementos = lotes::Elementos(importe);
    std::vector<std::optional<COleCurrency>> entradas;
    entradas.reserve(elementos.size());
    for (py::handle elemento : elementos) entradas.push_back(importes::ImporteDeElemento(elemento));
    return lotes::Escribir(entradas, [](COleCurrency c, std::string& salida) {
        salida += moneda::utf8::ImporteEnLetras(c);
        return true;
    });
}

}  // namespace

void RegistrarLetras(py::module_& m) {
    m.def("numero_a_letras", &NumerosALetras, py::arg("numero"), py::arg("genero") = 2,
          py::arg("caso") = 1,
          "The library's words of the magnitude, each after one blank: genero 0 masculine "
          "before a noun, 1 feminine, 2 standing alone; caso 0 capitals, 1 small letters, "
          "2 as built (2021, 0, 2: \" dos Mil Veintiun\").");
    m.def("importe_en_letras", &ImportesEnLetras, py::arg("importe"),
          "The library's words of an amount rounded to cents: \" un Euros con un céntimos\".");
}
