#include "importes.h"

#include <limits>
#include <string>

#include <moneda/utf8.h>

namespace importes {

namespace {

using Ancho = __int128;
constexpr int kDecimales = 4;  // COleCurrency counts ten-thousandths

COleCurrency DeCuenta(Ancho cuenta) {
    if (cuenta > std::numeric_limits<std::int64_t>::max() ||
        cuenta < std::numeric_limits<std::int64_t>::min())
        throw py::value_error("importe fuera de rango");
    return COleCurrency::FromCount(static_cast<std::int64_t>(cuenta));
}

// Decimal's (sign, digits, exponent), exact.
COleCurrency DeDecimal(py::handle valor) {
    const py::tuple partes = valor.attr("as_tuple")();
    const py::object exponente = partes[2];
    if (!PyLong_Check(exponente.ptr())) throw py::value_error("importe no finito");
    const long exp = exponente.cast<long>();
    Ancho cuenta = 0;
    int cifrasSobrantes = exp + kDecimales < 0 ? static_cast<int>(-(exp + kDecimales)) : 0;
    const py::tuple cifras = partes[1];
    const std::size_t n = cifras.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int cifra = cifras[i].cast<int>();
        if (i + static_cast<std::size_t>(cifrasSobrantes) >= n) {
            if (cifra != 0) throw py::value_error("importe con más de cuatro decimales");
            continue;
        }
        cuenta = cuenta * 10 + cifra;
        if (cuenta > Ancho(std::numeric_limits<std::int64_t>::max()) + 1)
            throw py::value_error("importe fuera de rango");
    }
    for (long e = exp + kDecimales; e > 0; --e) {
        cuenta *= 10;
        if (cuenta > Ancho(std::numeric_limits<std::int64_t>::max()) + 1)
            throw py::value_error("importe fuera de rango");
    }
    if (partes[0].cast<int>() != 0) cuenta = -cuenta;
    return DeCuenta(cuenta);
}

COleCurrency DeEntero(py::handle valor) {
    int desborde = 0;
    const long long unidades = PyLong_AsLongLongAndOverflow(valor.ptr(), &desborde);
    if (desborde != 0) throw py::value_error("importe fuera de rango");
    return DeCuenta(Ancho(unidades) * COleCurrency::kScale);
}

COleCurrency DeTexto(py::handle valor) {
    Py_ssize_t largo = 0;
    const char* bytes = PyUnicode_AsUTF8AndSize(valor.ptr(), &largo);
    if (!bytes) {
        PyErr_Clear();
        throw py::value_error("texto que no es UTF-8");
    }
    const auto leido =
        moneda::utf8::TextoAMoneda(std::string_view(bytes, static_cast<std::size_t>(largo)));
    if (!leido) throw py::value_error("carácter que la página de códigos 1252 no tiene");
    return leido.valor;
}

// Set once, at import (Preparar), and kept for the life of the process: a
// function-local static would take a C++ lock while holding the GIL, which
// deadlocks when two threads make the first call at once; a py::object
// would be released after the interpreter has gone.
PyObject* claseDecimal = nullptr;

py::handle ClaseDecimal() { return claseDecimal; }

}  // namespace

void Preparar() {
    claseDecimal = py::object(py::module_::import("decimal").attr("Decimal")).release().ptr();
}

COleCurrency Importe(py::handle valor) {
    if (PyFloat_Check(valor.ptr()))
        throw py::type_error("importe en coma flotante binaria: use decimal.Decimal o un texto");
    if (PyBool_Check(valor.ptr())) throw py::type_error("importe booleano");
    if (PyLong_Check(valor.ptr())) return DeEntero(valor);
    if (PyUnicode_Check(valor.ptr())) return DeTexto(valor);
    if (py::isinstance(valor, ClaseDecimal())) return DeDecimal(valor);
    throw py::type_error("importe: se espera decimal.Decimal, int o un texto");
}

std::optional<COleCurrency> ImporteDeElemento(py::handle valor) {
    try {
        return Importe(valor);
    } catch (const py::builtin_exception&) {
        return std::nullopt;
    } catch (const py::error_already_set&) {
        return std::nullopt;
    }
}

py::object Decimal(COleCurrency importe) {
    const std::int64_t cuenta = importe.m_cur;
    const std::uint64_t magnitud =
        cuenta < 0 ? 0 - static_cast<std::uint64_t>(cuenta) : static_cast<std::uint64_t>(cuenta);
    std::string cifras = std::to_string(magnitud);
    if (cifras.size() <= kDecimales) cifras.insert(0, kDecimales + 1 - cifras.size(), '0');
    cifras.insert(cifras.size() - kDecimales, 1, '.');
    // Two decimals at least; the last two only when they are not zeros.
    for (int i = 0; i < 2 && cifras.back() == '0'; ++i) cifras.pop_back();
    if (cuenta < 0) cifras.insert(0, 1, '-');
    return ClaseDecimal()(cifras);
}

}  // namespace importes
