// The breakdown of an invoice, from the engine the calculator and the
// command line use: the calculator's own figures, or (base) the amounts of a
// base, or (cuadrar) the base in cents whose amounts add up to the total.
// Amounts go in as importes.h takes them, rates as Decimal, int or text
// ("21", "5,2"); everything comes back as Decimal. A batch of totals (with
// the same rates) gives a list, None for a total that gives no breakdown.
// The moneda package wraps each tuple in a named one.
#include <pybind11/pybind11.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Breakdown.h"
#include "Readers.h"
#include "RoundedBreakdown.h"
#include "importes.h"
#include "lotes.h"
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

// The amounts of one breakdown as texts: base, iva, re, irpf and (base) the
// total or (cuadrar) the miss; nothing where no breakdown comes out. Needs
// no GIL.
std::optional<std::vector<CString>> Calcular(const CString& importe,
                                             const std::array<CString, 3>& tipos, bool base,
                                             bool cuadrar) {
    std::vector<CString> partes;
    if (base) {
        const auto b = ComputeFromBase(importe, tipos[0], tipos[1], tipos[2]);
        if (!b) return std::nullopt;
        partes = {b->base, b->iva, b->re, b->irpf, b->total};
    } else if (cuadrar) {
        const auto b = ComputeBalanced(importe, tipos[0], tipos[1], tipos[2]);
        if (!b) return std::nullopt;
        partes = {b->base, b->iva, b->re, b->irpf, b->miss};
    } else {
        const Breakdown b = ComputeBreakdown(importe, tipos[0], tipos[1], tipos[2]);
        partes = {b.base, b.iva, b.re, b.irpf};
    }
    for (const CString& parte : partes)
        if (parte.View() == kOutOfRangeText) return std::nullopt;
    return partes;
}

py::tuple Tupla(const std::vector<CString>& partes) {
    py::tuple tupla(partes.size());
    for (std::size_t i = 0; i < partes.size(); ++i)
        tupla[i] = importes::Decimal(TextoAMoneda(partes[i]));
    return tupla;
}

CString Total(py::handle total) {
    return PyUnicode_Check(total.ptr()) ? DeUtf8(total) : TextoExacto(importes::Importe(total));
}

// A total of a batch, or nothing where a single call would refuse it.
std::optional<CString> TotalDeElemento(py::handle total) {
    try {
        return Total(total);
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_ValueError) && !e.matches(PyExc_TypeError)) throw;
    } catch (const py::builtin_exception&) {
    }
    return std::nullopt;
}

// One breakdown, or (a batch of totals, the same rates) a list of them with
// None for each total that gives none; the loop runs without the GIL.
py::object Desglose(py::handle total, py::handle iva, py::handle re, py::handle irpf, bool base,
                    bool cuadrar) {
    if (base && cuadrar) throw py::value_error("base y cuadrar no van juntos");
    const auto tipos = [&] {
        return std::array<CString, 3>{Tipo(iva, "iva"), Tipo(re, "re"), Tipo(irpf, "irpf", true)};
    };
    if (!lotes::EsLote(total)) {
        const CString importe = Total(total);
        const auto partes = Calcular(importe, tipos(), base, cuadrar);
        if (!partes) throw py::value_error("fuera de rango o tipo ilegible");
        return Tupla(*partes);
    }
    const std::array<CString, 3> comunes = tipos();
    std::vector<std::optional<CString>> totales;
    for (py::handle elemento : lotes::Elementos(total))
        totales.push_back(TotalDeElemento(elemento));
    std::vector<std::optional<std::vector<CString>>> desgloses(totales.size());
    {
        py::gil_scoped_release sinGil;
        for (std::size_t i = 0; i < totales.size(); ++i)
            if (totales[i]) desgloses[i] = Calcular(*totales[i], comunes, base, cuadrar);
    }
    py::list respuestas(desgloses.size());
    for (std::size_t i = 0; i < desgloses.size(); ++i)
        respuestas[i] = desgloses[i] ? py::object(Tupla(*desgloses[i])) : py::none();
    return respuestas;
}

}  // namespace

void RegistrarDesglose(py::module_& m) {
    m.def("_desglose", &Desglose, py::arg("total"), py::arg("iva"), py::arg("re"), py::arg("irpf"),
          py::arg("base"), py::arg("cuadrar"),
          "The breakdown's amounts as a tuple of Decimal; see moneda.desglose.");
}
