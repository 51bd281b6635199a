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
using Natural = unsigned __int128;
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

// The powers of ten a coefficient below 10^38 reaches.
constexpr std::array<Natural, 39> kPotencias = [] {
    std::array<Natural, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// The largest coefficient that times 10^i stays within 64 bits (i up to 19).
constexpr std::array<Natural, 20> kMaximos = [] {
    std::array<Natural, 20> m{};
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = Natural(kTope) / kPotencias[i];
    return m;
}();

// The amount of a sign, a coefficient below 10^38 and a power of ten: exact,
// or why not.
Fallo DeCoeficiente(bool negativo, Natural coeficiente, long long exponente,
                    COleCurrency& importe) {
    if (coeficiente == 0) return DeCuenta(0, importe);
    // The power of ten that makes the coefficient a count of ten-thousandths.
    const long long escala =
        std::clamp(exponente, -kExponenteEnorme, kExponenteEnorme) + kDecimales;
    if (escala < 0) {
        // Out of range before too many decimals, as the digits read one by one say.
        if (escala < -38) return kDemasiadosDecimales;
        const Natural potencia = kPotencias[static_cast<std::size_t>(-escala)];
        const Natural entero = coeficiente / potencia;
        if (entero > Natural(kTope)) return kFueraDeRango;
        if (coeficiente - entero * potencia != 0) return kDemasiadosDecimales;
        coeficiente = entero;
    } else if (escala > 0) {
        if (escala > 19 || coeficiente > kMaximos[static_cast<std::size_t>(escala)])
            return kFueraDeRango;
        coeficiente *= kPotencias[static_cast<std::size_t>(escala)];
    }
    if (coeficiente > Natural(kTope)) return kFueraDeRango;
    const auto cuenta = static_cast<Ancho>(coeficiente);
    return DeCuenta(negativo ? -cuenta : cuenta, importe);
}

PyObject* claseDecimal = nullptr;  // decimal.Decimal, set by Preparar

// ---- A Decimal read in place ----------------------------------------------------------
//
// CPython's decimal module in C (_decimal) keeps a Decimal as its object
// header, a cached hash and libmpdec's mpd_t, then room for a coefficient of
// up to four words of 19 digits. That layout is CPython's, not an API: it is
// read only when a check at import (Preparar) found it on Decimals of known
// value; elsewhere (another implementation, the pure-Python decimal) every
// Decimal is read by its text. A read stays within the object (its type's
// size), and a coefficient kept outside it is never followed: asking for the
// text costs a Decimal of a usual amount more than all the rest of its words.
struct Mpd {  // libmpdec's mpd_t on a 64-bit build
    std::uint8_t flags;
    std::int64_t exp;
    std::int64_t digits;
    std::int64_t len;
    std::int64_t alloc;
    std::uint64_t* data;
};
struct ObjetoDecimal {
    PyObject cabecera;
    Py_hash_t hash;
    Mpd dec;
    std::uint64_t data[4];
};
constexpr std::uint8_t kNegativo = 1;                         // MPD_NEG
constexpr std::uint8_t kEspecial = 2 | 4 | 8;                 // MPD_INF, MPD_NAN, MPD_SNAN
constexpr std::uint64_t kBase = 10'000'000'000'000'000'000u;  // a word holds 19 digits
bool decimalEnSitio = false;

// The parts of a Decimal of the exact type as the check found them (only
// its flags for an infinity or a NaN): false for one whose coefficient has
// more than 38 digits or lies outside the object.
bool PartesEnSitio(PyObject* o, std::uint8_t& signos, Natural& coeficiente, long long& exponente) {
    const auto* d = reinterpret_cast<const ObjetoDecimal*>(o);
    signos = d->dec.flags;
    if (signos & kEspecial) return true;
    if (d->dec.data != d->data || d->dec.len < 1 || d->dec.len > 2) return false;
    coeficiente = d->data[0];
    if (d->dec.len == 2) coeficiente += Natural(d->data[1]) * kBase;
    exponente = d->dec.exp;
    return true;
}

// Whether Decimals read in place give their known sign, coefficient and
// exponent (and their kind, for the infinities and NaN).
bool ComprobarEnSitio() {
    auto* tipo = reinterpret_cast<PyTypeObject*>(claseDecimal);
    if (tipo->tp_basicsize < static_cast<Py_ssize_t>(sizeof(ObjetoDecimal))) return false;
    struct Caso {
        const char* texto;
        std::uint8_t signos;
        Natural coeficiente;
        long long exponente;
    };
    const Natural kGrande =
        Natural(9'999'999'999'999'999'999u) * kBase + 9'999'999'999'999'999'999u;
    const Caso casos[] = {
        {"0", 0, 0, 0},
        {"-0", kNegativo, 0, 0},
        {"-123.45", kNegativo, 12345, -2},
        {"7E+3", 0, 7, 3},
        {"1234567890123456789.5", 0, Natural(1) * kBase + 2'345'678'901'234'567'895u, -1},
        {"99999999999999999999999999999999999999E-40", 0, kGrande, -40},
    };
    for (const Caso& caso : casos) {
        const auto decimal =
            py::reinterpret_steal<py::object>(PyObject_CallFunction(claseDecimal, "s", caso.texto));
        if (!decimal || !Py_IS_TYPE(decimal.ptr(), tipo)) return false;
        std::uint8_t signos = 0;
        Natural coeficiente = 0;
        long long exponente = 0;
        if (!PartesEnSitio(decimal.ptr(), signos, coeficiente, exponente) ||
            (signos & (kNegativo | kEspecial)) != caso.signos || coeficiente != caso.coeficiente ||
            exponente != caso.exponente)
            return false;
    }
    for (const char* especial : {"NaN", "-Infinity", "sNaN"}) {
        const auto decimal =
            py::reinterpret_steal<py::object>(PyObject_CallFunction(claseDecimal, "s", especial));
        if (!decimal ||
            (reinterpret_cast<const ObjetoDecimal*>(decimal.ptr())->dec.flags & kEspecial) == 0)
            return false;
    }
    return true;
}

// A Decimal by its text, which _decimal writes in C without a Python object
// per digit: several times cheaper than the tuple of its digits. Decimal's
// own __str__, so a subclass's text does not stand for its value.
Fallo DeTextoDecimal(py::handle valor, COleCurrency& importe) {
    PyObject* texto = reinterpret_cast<PyTypeObject*>(claseDecimal)->tp_str(valor.ptr());
    if (!texto) throw py::error_already_set();
    const auto suelto = py::reinterpret_steal<py::object>(texto);
    if (PyUnicode_IS_COMPACT_ASCII(texto)) {
        const std::string_view t(static_cast<const char*>(PyUnicode_DATA(texto)),
                                 static_cast<std::size_t>(PyUnicode_GET_LENGTH(texto)));
        bool negativo = false;
        std::string_view cifras;
        long long exponente = 0;
        if (TextoDeDecimal(t, negativo, cifras, exponente))
            return DeCifras(negativo, cifras, exponente, importe);
    }
    return DeTuplaDecimal(valor, importe);
}

// A Decimal in place where it can be, else by its text.
Fallo DeDecimal(py::handle valor, COleCurrency& importe) {
    std::uint8_t signos = 0;
    Natural coeficiente = 0;
    long long exponente = 0;
    if (decimalEnSitio && Py_IS_TYPE(valor.ptr(), reinterpret_cast<PyTypeObject*>(claseDecimal)) &&
        PartesEnSitio(valor.ptr(), signos, coeficiente, exponente)) {
        if (signos & kEspecial) return kNoFinito;
        return DeCoeficiente((signos & kNegativo) != 0, coeficiente, exponente, importe);
    }
    return DeTextoDecimal(valor, importe);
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
    decimalEnSitio = ComprobarEnSitio();
    PyErr_Clear();  // a failed check only means the Decimals are read by their text
}

bool DecimalEnSitio() { return decimalEnSitio; }

bool EsDecimal(py::handle valor) {
    return Py_IS_TYPE(valor.ptr(), reinterpret_cast<PyTypeObject*>(claseDecimal));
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
