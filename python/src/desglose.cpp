// The breakdown of an invoice, from the engine the calculator and the
// command line use: the calculator's own figures, or (base) the amounts of a
// base, or (cuadrar) the base in cents whose amounts add up to the total.
// Amounts go in as importes.h takes them, rates as Decimal, int or text
// ("21", "5,2"); everything comes back as Decimal. The moneda package wraps
// the tuple in a named one.
#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>

#include "Breakdown.h"
#include "Readers.h"
#include "RoundedBreakdown.h"
#include "importes.h"
#include "registro.h"
#include <moneda/Codepage1252.h>
#include <moneda/moneda.h>

namespace py = pybind11;

namespace {

// An amount as a text the library reads back exactly: every decimal kept,
// no thousands mark ("-1234,5678").
CString TextoExacto(COleCurrency importe) {
    const std::int64_t cuenta = importe.m_cur;
    const std::uint64_t magnitud =
        cuenta < 0 ? 0 - static_cast<std::uint64_t>(cuenta) : static_cast<std::uint64_t>(cuenta);
    std::string texto =
        std::to_string(magnitud / COleCurrency::kScale) + ',' +
        std::to_string(COleCurrency::kScale + magnitud % COleCurrency::kScale).substr(1);
    if (cuenta < 0) texto.insert(0, 1, '-');
    return CString(std::move(texto));
}

CString DeUtf8(py::handle texto) {
    const auto leido = Utf8ATexto(py::cast<std::string>(texto));
    if (!leido) throw py::value_error("carácter que la página de códigos 1252 no tiene");
    return leido.texto;
}

// A rate in Spanish notation: a text as it is; a Decimal or an int written so.
CString TextoDeTipo(py::handle tipo) {
    if (PyUnicode_Check(tipo.ptr())) return DeUtf8(tipo);
    if (PyFloat_Check(tipo.ptr()) || PyBool_Check(tipo.ptr()))
        throw py::type_error("tipo en coma flotante binaria: use decimal.Decimal, int o un texto");
    if (!PyLong_Check(tipo.ptr()) &&
        !py::isinstance(tipo, py::module_::import("decimal").attr("Decimal")))
        throw py::type_error("tipo: se espera decimal.Decimal, int o un texto");
    std::string texto = py::str(py::module_::import("builtins").attr("format")(tipo, "f"));
    for (char& c : texto)
        if (c == '.') c = ',';
    return CString(std::move(texto));
}

// A rate as the command and the page take it (the engine's ReadRate: 0 to
// 100 %, a withholding below 100), or ValueError naming it.
CString Tipo(py::handle tipo, const char* nombre, bool retencion = false) {
    const CString texto = TextoDeTipo(tipo);
    const auto leido = ReadRate(texto, retencion);
    if (!leido) throw py::value_error(std::string(nombre) + ": tipo no admitido");
    return *leido;
}

py::object Importe(const CString& texto) {
    if (texto.View() == kOutOfRangeText) throw py::value_error("fuera de rango");
    return importes::Decimal(TextoAMoneda(texto));
}

py::tuple Desglose(py::handle total, py::handle iva, py::handle re, py::handle irpf, bool base,
                   bool cuadrar) {
    if (base && cuadrar) throw py::value_error("base y cuadrar no van juntos");
    const CString importe =
        PyUnicode_Check(total.ptr()) ? DeUtf8(total) : TextoExacto(importes::Importe(total));
    const CString tipos[3] = {Tipo(iva, "iva"), Tipo(re, "re"), Tipo(irpf, "irpf", true)};
    if (base) {
        const auto b = ComputeFromBase(importe, tipos[0], tipos[1], tipos[2]);
        if (!b) throw py::value_error("fuera de rango o tipo ilegible");
        return py::make_tuple(Importe(b->base), Importe(b->iva), Importe(b->re), Importe(b->irpf),
                              Importe(b->total));
    }
    if (cuadrar) {
        const auto b = ComputeBalanced(importe, tipos[0], tipos[1], tipos[2]);
        if (!b) throw py::value_error("fuera de rango o tipo ilegible");
        return py::make_tuple(Importe(b->base), Importe(b->iva), Importe(b->re), Importe(b->irpf),
                              Importe(b->miss));
    }
    const Breakdown b = ComputeBreakdown(importe, tipos[0], tipos[1], tipos[2]);
    return py::make_tuple(Importe(b.base), Importe(b.iva), Importe(b.re), Importe(b.irpf));
}

}  // namespace

void RegistrarDesglose(py::module_& m) {
    m.def("_desglose", &Desglose, py::arg("total"), py::arg("iva"), py::arg("re"), py::arg("irpf"),
          py::arg("base"), py::arg("cuadrar"),
          "The breakdown's amounts as a tuple of Decimal; see moneda.desglose.");
}
