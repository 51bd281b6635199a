#include "importes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <moneda/utf8.h>

namespace importes {

namespace {

using Ancho = __int128;
constexpr int kDecimales = 4;  // COleCurrency counts ten-thousandths
constexpr Ancho kTope = Ancho(std::numeric_limits<std::int64_t>::max()) + 1;  // -2^63 is whole

// Why an amount could not be read: the exception and its message.
struct Fallo {
    PyObject* excepcion = nullptr;  // nullptr: read
    const char* mensaje = "";
};

constexpr Fallo kLeido{};
const Fallo kFueraDeRango{PyExc_ValueError, "importe fuera de rango"};
const Fallo kNoFinito{PyExc_ValueError, "importe no finito"};
const Fallo kDemasiadosDecimales{PyExc_ValueError, "importe con más de cuatro decimales"};

Fallo DeCuenta(Ancho cuenta, COleCurrency& importe) {
    if (cuenta > std::numeric_limits<std::int64_t>::max() ||
        cuenta < std::numeric_limits<std::int64_t>::min())
        return kFueraDeRango;
    importe = COleCurrency::FromCount(static_cast<std::int64_t>(cuenta));
    return kLeido;
}

// The amount of a sign, a coefficient's digits (ASCII, leading zeros allowed,
// and one "." among them that is skipped) and a power of ten, exact: digits
// past the fourth decimal must be zeros. The exponent is clamped to where
// the answer no longer changes (all digits past the fourth decimal; a
// non-zero count far beyond 64 bits), so no loop runs for its size: a zero
// with an exponent of 10^18 is zero at once.
Fallo DeCifras(bool negativo, std::string_view cifras, long long exponente, COleCurrency& importe) {
    constexpr long long kLimite = 1000;
    const std::size_t n = cifras.size() - (cifras.find('.') != std::string_view::npos ? 1 : 0);
    exponente = std::clamp(exponente, -(static_cast<long long>(n) + kLimite), kLimite) + kDecimales;
    // Digits from the first past the last one a count of ten-thousandths keeps.
    std::size_t guardadas = n;
    if (exponente < 0) guardadas -= std::min(n, static_cast<std::size_t>(-exponente));
    Ancho cuenta = 0;
    std::size_t k = 0;
    for (const char c : cifras) {
        if (c == '.') continue;
        const int cifra = c - '0';
        if (k++ >= guardadas) {
            if (cifra != 0) return kDemasiadosDecimales;
            continue;
        }
        cuenta = cuenta * 10 + cifra;
        if (cuenta > kTope) return kFueraDeRango;
    }
    for (long long e = exponente; e > 0 && cuenta != 0; --e) {
        cuenta *= 10;
        if (cuenta > kTope) return kFueraDeRango;
    }
    return DeCuenta(negativo ? -cuenta : cuenta, importe);
}

// An exponent past which every amount reads alike (as zero, or out of range).
constexpr long long kExponenteEnorme = 100'000'000'000'000'000;

// A Decimal's text as Decimal's __str__ writes a finite number: an optional
// "-", digits with at most one ".", and an optional exponent "E+5" (or "e",
// by the context's capitals). Gives the digits with their point and the
// power of ten of the last digit; false for anything else (infinities, NaN,
// a subclass's own text), which the caller reads another way.
bool TextoDeDecimal(std::string_view t, bool& negativo, std::string_view& cifras,
                    long long& exponente) {
    std::size_t i = 0;
    negativo = i < t.size() && t[i] == '-';
    if (negativo) ++i;
    const std::size_t inicio = i;
    std::size_t punto = std::string_view::npos;
    for (; i < t.size(); ++i) {
        if (t[i] == '.' && punto == std::string_view::npos)
            punto = i;
        else if (t[i] < '0' || t[i] > '9')
            break;
    }
    cifras = t.substr(inicio, i - inicio);
    if (cifras.empty() || cifras == ".") return false;
    exponente = 0;
    if (i < t.size()) {
        if (t[i] != 'E' && t[i] != 'e') return false;
        if (++i == t.size() || (t[i] != '+' && t[i] != '-')) return false;
        const bool exponenteNegativo = t[i++] == '-';
        if (i == t.size()) return false;
        for (; i < t.size(); ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            if (exponente < kExponenteEnorme) exponente = exponente * 10 + (t[i] - '0');
        }
        if (exponenteNegativo) exponente = -exponente;
    }
    // The digits after the point lower the power of the last one.
    if (punto != std::string_view::npos)
        exponente -= static_cast<long long>(inicio + cifras.size() - 1 - punto);
    return true;
}

// Decimal's (sign, digits, exponent), by its tuple: the general way, for a
// Decimal whose text is not the usual one.
Fallo DeTuplaDecimal(py::handle valor, COleCurrency& importe) {
    const py::tuple partes = valor.attr("as_tuple")();
    const py::object exponente = partes[2];
    if (!PyLong_Check(exponente.ptr())) return kNoFinito;
    int desborde = 0;
    const long long exp = PyLong_AsLongLongAndOverflow(exponente.ptr(), &desborde);
    if (desborde != 0) return desborde > 0 ? kFueraDeRango : kDemasiadosDecimales;
    std::string cifras;
    for (py::handle cifra : py::tuple(partes[1])) {
        const int c = cifra.cast<int>();
        if (c < 0 || c > 9) return kNoFinito;
        cifras.push_back(static_cast<char>('0' + c));
    }
    return DeCifras(partes[0].cast<int>() != 0, cifras, exp, importe);
}

PyObject* claseDecimal = nullptr;  // decimal.Decimal, set by Preparar

// The powers of ten a 64-bit count reaches.
constexpr std::array<std::uint64_t, 20> kPotencias = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// The amount of a Decimal's text whose coefficient has at most 19 digits,
// as nearly every amount's has, in one pass over its bytes and 64-bit
// arithmetic; false for any other text, which DeCifras reads digit by digit.
bool DeTextoCorto(std::string_view t, COleCurrency& importe, Fallo& fallo) {
    const char* p = t.data();
    const char* const fin = p + t.size();
    const bool negativo = p != fin && *p == '-';
    if (negativo) ++p;
    std::uint64_t cuenta = 0;
    int cifras = 0, decimales = 0;
    bool punto = false;
    for (; p != fin; ++p) {
        const auto cifra = static_cast<unsigned>(*p - '0');
        if (cifra < 10) {
            if (++cifras > 19) return false;
            cuenta = cuenta * 10 + cifra;
            decimales += punto;
        } else if (*p == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (cifras == 0) return false;
    long long exponente = 0;
    if (p != fin) {
        if ((*p != 'E' && *p != 'e') || fin - p < 3 || (p[1] != '+' && p[1] != '-')) return false;
        const bool exponenteNegativo = p[1] == '-';
        for (p += 2; p != fin; ++p) {
            const auto cifra = static_cast<unsigned>(*p - '0');
            if (cifra >= 10) return false;
            if (exponente < kExponenteEnorme) exponente = exponente * 10 + cifra;
        }
        if (exponenteNegativo) exponente = -exponente;
    }
    // The power of ten that makes the coefficient a count of ten-thousandths.
    const long long escala = exponente - decimales + kDecimales;
    fallo = kLeido;
    if (cuenta == 0) {
        importe = COleCurrency::FromCount(0);
        return true;
    }
    if (escala < 0) {
        if (escala < -19 || cuenta % kPotencias[static_cast<std::size_t>(-escala)] != 0) {
            fallo = kDemasiadosDecimales;
            return true;
        }
        cuenta /= kPotencias[static_cast<std::size_t>(-escala)];
    } else if (escala > 0) {
        if (escala > 18 || cuenta > std::numeric_limits<std::uint64_t>::max() /
                                        kPotencias[static_cast<std::size_t>(escala)]) {
            fallo = kFueraDeRango;
            return true;
        }
        cuenta *= kPotencias[static_cast<std::size_t>(escala)];
    }
    fallo = DeCuenta(negativo ? -Ancho(cuenta) : Ancho(cuenta), importe);
    return true;
}

// A Decimal by its text, which _decimal writes in C without a Python object
// per digit: several times cheaper than the tuple of its digits. Decimal's
// own __str__, so a subclass's text does not stand for its value.
Fallo DeDecimal(py::handle valor, COleCurrency& importe) {
    PyObject* texto = reinterpret_cast<PyTypeObject*>(claseDecimal)->tp_str(valor.ptr());
    if (!texto) throw py::error_already_set();
    const auto suelto = py::reinterpret_steal<py::object>(texto);
    if (PyUnicode_IS_COMPACT_ASCII(texto)) {
        const std::string_view t(static_cast<const char*>(PyUnicode_DATA(texto)),
                                 static_cast<std::size_t>(PyUnicode_GET_LENGTH(texto)));
        Fallo fallo;
        if (DeTextoCorto(t, importe, fallo)) return fallo;
        bool negativo = false;
        std::string_view cifras;
        long long exponente = 0;
        if (TextoDeDecimal(t, negativo, cifras, exponente))
            return DeCifras(negativo, cifras, exponente, importe);
    }
    return DeTuplaDecimal(valor, importe);
}

Fallo DeEntero(py::handle valor, COleCurrency& importe) {
    int desborde = 0;
    const long long unidades = PyLong_AsLongLongAndOverflow(valor.ptr(), &desborde);
    if (desborde != 0) return kFueraDeRango;
    return DeCuenta(Ancho(unidades) * COleCurrency::kScale, importe);
}

Fallo DeTexto(py::handle valor, COleCurrency& importe) {
    Py_ssize_t largo = 0;
    const char* bytes = PyUnicode_AsUTF8AndSize(valor.ptr(), &largo);
    if (!bytes) {
        PyErr_Clear();
        return {PyExc_ValueError, "texto que no es UTF-8"};
    }
    const auto leido =
        moneda::utf8::TextoAMoneda(std::string_view(bytes, static_cast<std::size_t>(largo)));
    if (!leido) return {PyExc_ValueError, "carácter que la página de códigos 1252 no tiene"};
    importe = leido.valor;
    return kLeido;
}

// claseDecimal is set once, at import (Preparar), and kept for the life of
// the process: a function-local static would take a C++ lock while holding
// the GIL, which deadlocks when two threads make the first call at once; a
// py::object would be released after the interpreter has gone.
py::handle ClaseDecimal() { return claseDecimal; }

// The amount of any value, or why not. Raises only what Python itself
// raises meanwhile (a subclass's __str__, no memory).
Fallo Leer(py::handle valor, COleCurrency& importe) {
    PyObject* o = valor.ptr();
    // The common types first, by their exact type: no walk up the bases.
    if (Py_IS_TYPE(o, reinterpret_cast<PyTypeObject*>(claseDecimal)))
        return DeDecimal(valor, importe);
    if (PyLong_CheckExact(o)) return DeEntero(valor, importe);
    if (PyUnicode_CheckExact(o)) return DeTexto(valor, importe);
    if (PyFloat_Check(o))
        return {PyExc_TypeError,
                "importe en coma flotante binaria: use decimal.Decimal o un texto"};
    if (PyBool_Check(o)) return {PyExc_TypeError, "importe booleano"};
    if (PyLong_Check(o)) return DeEntero(valor, importe);
    if (PyUnicode_Check(o)) return DeTexto(valor, importe);
    const int esDecimal = PyObject_IsInstance(o, claseDecimal);
    if (esDecimal < 0) throw py::error_already_set();
    if (esDecimal) return DeDecimal(valor, importe);
    return {PyExc_TypeError, "importe: se espera decimal.Decimal, int o un texto"};
}

}  // namespace

void Preparar() {
    claseDecimal = py::object(py::module_::import("decimal").attr("Decimal")).release().ptr();
}

COleCurrency Importe(py::handle valor) {
    COleCurrency importe;
    const Fallo fallo = Leer(valor, importe);
    if (fallo.excepcion) {
        PyErr_SetString(fallo.excepcion, fallo.mensaje);
        throw py::error_already_set();
    }
    return importe;
}

std::optional<COleCurrency> ImporteDeElemento(py::handle valor) {
    COleCurrency importe;
    try {
        if (Leer(valor, importe).excepcion) return std::nullopt;
    } catch (const py::error_already_set&) {
        return std::nullopt;
    } catch (const py::builtin_exception&) {
        return std::nullopt;
    }
    return importe;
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
