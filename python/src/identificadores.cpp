// Spanish identifiers and the IBAN, in the shape of python-stdnum's modules
// (moneda.es.nif, nie, dni, cif, ccc, nss and moneda.iban), so that a user
// switches by changing an import. Each module has `compact`, `validate`
// (the compact form, or an exception named for the reason) and `is_valid`.
//
// The checksums are the library's. What this file adds is python-stdnum's
// face, because its users rely on it: the same compact form (" " and "-"
// removed, ASCII capitals, surrounding blanks stripped, "ES" in front of a
// NIF dropped; "." also removed from an IBAN), the same layout checks, in
// the same order, deciding which reason a bad code gets, and the CIF's
// control taken in either form after every entity letter python-stdnum
// lists. The Social Security number (nss), which python-stdnum lacks, takes
// the library's separators.
//
// Not done as python-stdnum does: Unicode look-alikes (full-width digits,
// dashes other than "-") are not folded to ASCII, so a code written with them
// is not valid here; an IBAN is checked by its country's length, mod 97 and,
// in Spain, the CCC, not by the layout of a foreign account number.
//
// Every routine takes one text or a batch (lotes.h). In a batch, a bad
// element answers False (is_valid), None (compact), or None with its
// exception class in `errors` (validate).
#include <pybind11/pybind11.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "llamadas.h"
#include "lotes.h"
#include "registro.h"
#include <moneda/Codepage1252.h>
#include <moneda/moneda.h>
#include <moneda/palabras.h>

namespace py = pybind11;

namespace {

// Why a code is not valid, as python-stdnum's exceptions name it.
enum class Motivo : std::uint8_t { kValido, kLargo, kFormato, kControl, kComponente };

// ---- The compact form -------------------------------------------------------

// What Python's str.strip() removes among ASCII characters.
bool EsBlancoPython(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1c' && c <= '\x1f');
}

char MayusculaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A set of separators, each looked up in one step.
class Separadores {
public:
    constexpr explicit Separadores(std::string_view separadores) : m_texto(separadores) {
        for (char c : separadores)
            m_es[static_cast<unsigned char>(c)] = m_cambia[static_cast<unsigned char>(c)] = true;
        for (char c = 'a'; c <= 'z'; ++c) m_cambia[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool Es(char c) const { return m_es[static_cast<unsigned char>(c)]; }
    constexpr std::string_view Texto() const { return m_texto; }
    // Whether the compact form would differ inside `texto`: a separator or a
    // small letter in it.
    bool AlgunoCambia(std::string_view texto) const {
        bool cambia = false;
        for (char c : texto) cambia |= m_cambia[static_cast<unsigned char>(c)];
        return cambia;
    }

private:
    std::string_view m_texto;
    std::array<bool, 256> m_es{};
    std::array<bool, 256> m_cambia{};  // the separators and the small letters
};

// The compact form of an ASCII text (separators removed, ASCII capitals,
// stripped as str.strip() strips, "ES" in front dropped when sinES), written
// into buffer, which only grows, and viewed there.
std::string_view Compactar(std::string_view texto, const Separadores& quitar, bool sinES,
                           std::string& buffer) {
    // The usual code is compact already, and is viewed where it is.
    if (!texto.empty() && !EsBlancoPython(texto.front()) && !EsBlancoPython(texto.back()) &&
        !(sinES && texto.starts_with("ES")) && !quitar.AlgunoCambia(texto))
        return texto;
    if (buffer.size() < texto.size()) buffer.resize(texto.size());
    char* const c = buffer.data();
    std::size_t fin = 0;
    for (char ch : texto) {
        c[fin] = MayusculaAscii(ch);
        fin += !quitar.Es(ch);
    }
    std::size_t inicio = 0;
    while (fin > inicio && EsBlancoPython(c[fin - 1])) --fin;
    while (inicio < fin && EsBlancoPython(c[inicio])) ++inicio;
    if (sinES && fin - inicio >= 2 && c[inicio] == 'E' && c[inicio + 1] == 'S') inicio += 2;
    return {c + inicio, fin - inicio};
}

std::string Compactar(std::string_view texto, std::string_view separadores, bool sinES) {
    std::string buffer;
    return std::string(Compactar(texto, Separadores(separadores), sinES, buffer));
}

// python-stdnum's isdigits: one ASCII digit or more, nothing else.
bool SonCifras(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// number[1:-1] in Python.
std::string_view Interior(std::string_view c) {
    return c.size() >= 2 ? c.substr(1, c.size() - 2) : std::string_view();
}

// The sets are a few letters: a plain loop costs less than a call to memchr.
bool En(char c, std::string_view conjunto) {
    for (char miembro : conjunto)
        if (miembro == c) return true;
    return false;
}

// ---- The checks, on a compact text ------------------------------------------

// The library's checks are called in their forms for a compact code, with no
// second cleaning: a separator of the library's own ("/", "_", ",", ".") left
// here stands where the layout checks first asked for a digit or the control,
// so it fails the check either way.

constexpr std::string_view kLetrasCIF = "ABCDEFGHJNPQRSUVW";

Motivo DNI(std::string_view c) {
    if (c.empty() || !SonCifras(c.substr(0, c.size() - 1))) return Motivo::kFormato;
    if (c.size() != 9) return Motivo::kLargo;
    return ValidarNIFCompacto(c) ? Motivo::kValido : Motivo::kControl;
}

Motivo NIE(std::string_view c) {
    if (!SonCifras(Interior(c)) || !En(c[0], "XYZ")) return Motivo::kFormato;
    if (c.size() != 9) return Motivo::kLargo;
    return ValidarNIECompacto(c) ? Motivo::kValido : Motivo::kControl;
}

Motivo CIF(std::string_view c) {
    if (!SonCifras(Interior(c))) return Motivo::kFormato;
    if (c.size() != 9) return Motivo::kLargo;
    if (!En(c[0], kLetrasCIF)) return Motivo::kFormato;
    // python-stdnum takes either form of the control after any of its entity
    // letters; in the library, "Q" is one whose control takes either form.
    std::array<char, 9> q;
    std::copy(c.begin(), c.end(), q.begin());
    q[0] = 'Q';
    return ValidarCIFCompacto(std::string_view(q.data(), q.size())) ? Motivo::kValido
                                                                    : Motivo::kControl;
}

Motivo NIF(std::string_view c) {
    if (!SonCifras(Interior(c))) return Motivo::kFormato;
    if (c.size() != 9) return Motivo::kLargo;
    // A DNI (its eight digits known here) and a K/L/M code: the library's rule.
    if (En(c[0], "KLM") || (c[0] >= '0' && c[0] <= '9'))
        return ValidarNIFCompacto(c) ? Motivo::kValido : Motivo::kControl;
    if (En(c[0], "XYZ")) return NIE(c);
    return CIF(c);
}

Motivo CCC(std::string_view c) {
    if (c.size() != 20) return Motivo::kLargo;
    if (!SonCifras(c)) return Motivo::kFormato;
    const bool valido = ValidarCCC(CString(c.substr(0, 4)), CString(c.substr(4, 4)),
                                   CString(c.substr(8, 2)), CString(c.substr(10)));
    return valido ? Motivo::kValido : Motivo::kControl;
}

Motivo IBAN(std::string_view c) {
    if (c.size() < 4) return Motivo::kFormato;
    for (char ch : c)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z'))) return Motivo::kFormato;
    return ValidarIBANCompacto(c) ? Motivo::kValido : Motivo::kControl;
}

Motivo NSS(std::string_view c) {
    if (!SonCifras(c)) return Motivo::kFormato;
    if (c.size() != 11 && c.size() != 12) return Motivo::kLargo;
    return ValidarSeguridadSocial(CString(c)) ? Motivo::kValido : Motivo::kControl;
}

// ---- One module per identifier ----------------------------------------------

struct Identificador {
    const char* modulo;
    const char* descripcion;  // the module's one-line contract
    Separadores separadores;
    bool sinES;
    Motivo (*comprobar)(std::string_view compacto);
};

// The library's separators, which the Social Security check removes itself.
constexpr std::string_view kSeparadoresBiblioteca = "-/_,. ";

constexpr std::array<Identificador, 7> kIdentificadores{{
    {"dni", "DNI: eight digits and the DNI letter of their number (\"54362315K\").",
     Separadores(" -"), false, DNI},
    {"nie", "NIE: X, Y or Z, seven digits, the DNI letter of all eight (\"X2482300W\").",
     Separadores(" -"), false, NIE},
    {"cif", "CIF: entity letter, seven digits, control digit or letter (\"B58378431\").",
     Separadores(" -"), false, CIF},
    {"nif", "NIF: a DNI, a K/L/M number, a NIE or a CIF; \"ES\" in front is dropped.",
     Separadores(" -"), true, NIF},
    {"ccc", "CCC: EEEE OOOO DD NNNNNNNNNN, twenty digits with two control digits.",
     Separadores(" -"), false, CCC},
    {"iban", "IBAN: country, check digits and account; its length, mod 97, and a Spanish CCC.",
     Separadores(" -."), false, IBAN},
    {"nss",
     "Social Security number: 11 or 12 digits, the last two the rest of the body mod 97 "
     "(\"28 1234567 42\").",
     Separadores(kSeparadoresBiblioteca), false, NSS},
}};

// The compact form of a text not all in ASCII, through Python's own str
// methods, as python-stdnum does (without its Unicode folding); nothing for
// a text without UTF-8 (a lone surrogate). Needs the GIL.
std::optional<std::string> CompactoPorPython(py::handle valor, const Identificador& id) {
    py::str texto = py::reinterpret_borrow<py::str>(valor);
    for (char separador : id.separadores.Texto())
        texto = texto.attr("replace")(std::string(1, separador), "");
    texto = texto.attr("upper")().attr("strip")();
    const auto utf8 = lotes::Utf8(texto);
    if (!utf8) return std::nullopt;
    std::string c(*utf8);
    if (id.sinES && c.starts_with("ES")) c.erase(0, 2);
    return c;
}

// The compact form of one value, in buffer: nothing for a value that is not
// a text (or has no UTF-8).
std::optional<std::string_view> CompactoDe(py::handle valor, const Identificador& id,
                                           std::string& buffer) {
    PyObject* o = valor.ptr();
    if (!PyUnicode_Check(o)) return std::nullopt;
    if (PyUnicode_IS_COMPACT_ASCII(o))
        return Compactar(std::string_view(static_cast<const char*>(PyUnicode_DATA(o)),
                                          static_cast<std::size_t>(PyUnicode_GET_LENGTH(o))),
                         id.separadores, id.sinES, buffer);
    auto compacto = CompactoPorPython(valor, id);
    if (!compacto) return std::nullopt;
    buffer = std::move(*compacto);
    return buffer;
}

// The check of a compact form. A character beyond ASCII fits no layout, yet
// counts as one character, as in Python: each stands as one DEL, which no
// rule takes for a digit, a letter or a separator.
Motivo Comprobar(std::string_view c, const Identificador& id) {
    for (unsigned char ch : c) {
        if (ch < 0x80) continue;
        std::string uno;
        for (unsigned char b : c)
            if ((b & 0xC0) != 0x80) uno.push_back(b < 0x80 ? static_cast<char>(b) : '\x7f');
        return id.comprobar(uno);
    }
    return id.comprobar(c);
}

// moneda.exceptions, set once at import and kept for the life of the
// process (see importes.cpp for why no function-local static).
PyObject* moduloExcepciones = nullptr;

py::handle Excepcion(Motivo motivo) {
    const py::handle modulo = moduloExcepciones;
    switch (motivo) {
        case Motivo::kLargo:
            return modulo.attr("InvalidLength");
        case Motivo::kFormato:
            return modulo.attr("InvalidFormat");
        case Motivo::kControl:
            return modulo.attr("InvalidChecksum");
        case Motivo::kComponente:
        case Motivo::kValido:
            break;
    }
    return modulo.attr("InvalidComponent");
}

[[noreturn]] void Lanzar(Motivo motivo) {
    PyErr_SetNone(Excepcion(motivo).ptr());
    throw py::error_already_set();
}

[[noreturn]] void NoEsTexto() {
    throw py::type_error("se espera un texto o una secuencia de textos");
}

// The texts of a batch, read with the GIL held: an ASCII text as it is, to
// be compacted without the GIL; any other text compacted then, through Python.
lotes::Textos TextosDe(py::handle lote, const Identificador& id) {
    return lotes::Textos(lote, [&id](py::handle texto) { return CompactoPorPython(texto, id); });
}

// hacer(i, reason, compact form) for each element of a block, in order,
// without the GIL; a non-text is kFormato with an empty form.
template <typename Hacer>
void Recorrer(const lotes::Textos& textos, const Identificador& id, Hacer hacer) {
    std::string buffer;
    for (std::size_t i = 0; i < textos.bloque(); ++i) {
        switch (textos.clase(i)) {
            case lotes::Textos::Clase::kNinguno:
                hacer(i, Motivo::kFormato, std::string_view());
                break;
            case lotes::Textos::Clase::kAscii: {  // no character to stand for: checked as it is
                const std::string_view c =
                    Compactar(textos.bytes(i), id.separadores, id.sinES, buffer);
                hacer(i, id.comprobar(c), c);
                break;
            }
            case lotes::Textos::Clase::kOtro:
                hacer(i, Comprobar(textos.bytes(i), id), textos.bytes(i));
                break;
        }
    }
}

py::object EsValido(py::handle valor, const Identificador& id) {
    if (!lotes::EsLote(valor)) {
        std::string buffer;
        const auto c = CompactoDe(valor, id, buffer);
        if (!c) NoEsTexto();
        return py::bool_(Comprobar(*c, id) == Motivo::kValido);
    }
    lotes::Textos textos = TextosDe(valor, id);
    lotes::PrepararNumPy();
    py::array_t<bool> respuestas(static_cast<py::ssize_t>(textos.size()));
    bool* const salida = respuestas.mutable_data();
    lotes::PorBloques(
        textos,
        [&](std::size_t desde, const lotes::Textos& bloque) {
            Recorrer(bloque, id, [&](std::size_t i, Motivo motivo, std::string_view) {
                salida[desde + i] = motivo == Motivo::kValido;
            });
        },
        [](std::size_t, lotes::Textos&) {});
    return respuestas;
}

py::object Validar(py::handle valor, const Identificador& id) {
    if (!lotes::EsLote(valor)) {
        std::string buffer;
        const auto c = CompactoDe(valor, id, buffer);
        if (!c) NoEsTexto();
        const Motivo motivo = Comprobar(*c, id);
        if (motivo != Motivo::kValido) Lanzar(motivo);
        return lotes::Texto(*c);
    }
    lotes::Textos textos = TextosDe(valor, id);
    py::list validos(textos.size()), errores(textos.size());
    lotes::Salidas salidas;
    std::vector<Motivo> motivos;
    lotes::PorBloques(
        textos,
        [&](std::size_t, const lotes::Textos& bloque) {
            motivos.clear();
            Recorrer(bloque, id, [&](std::size_t, Motivo motivo, std::string_view c) {
                motivos.push_back(motivo);
                motivo == Motivo::kValido ? salidas.Anadir(c) : salidas.Cerrar(false);
            });
        },
        [&](std::size_t desde, lotes::Textos&) {
            salidas.Volcar(validos, desde);
            for (std::size_t i = 0; i < motivos.size(); ++i)
                errores[desde + i] =
                    motivos[i] == Motivo::kValido
                        ? py::none()
                        : py::reinterpret_borrow<py::object>(Excepcion(motivos[i]));
        });
    return py::handle(moduloExcepciones).attr("Resultados")(validos, errores);
}

py::object Compact(py::handle valor, const Identificador& id) {
    if (!lotes::EsLote(valor)) {
        std::string buffer;
        const auto c = CompactoDe(valor, id, buffer);
        if (!c) NoEsTexto();
        return lotes::Texto(*c);
    }
    lotes::Textos textos = TextosDe(valor, id);
    py::list compactos(textos.size());
    lotes::Salidas salidas;
    lotes::PorBloques(
        textos,
        [&](std::size_t, const lotes::Textos& bloque) {
            Recorrer(bloque, id, [&](std::size_t i, Motivo, std::string_view c) {
                bloque.clase(i) == lotes::Textos::Clase::kNinguno ? salidas.Cerrar(false)
                                                                  : salidas.Anadir(c);
            });
        },
        [&](std::size_t desde, lotes::Textos&) { salidas.Volcar(compactos, desde); });
    return compactos;
}

// The C++ work a single call of is_valid wraps (compact form and rule),
// timed with nothing of Python around it: the floor a single call is
// measured against.
double NsPorElemento(py::handle textos, int vueltas, const Identificador& id) {
    std::vector<std::string> copias;
    for (py::handle t : lotes::Elementos(textos)) copias.push_back(t.cast<std::string>());
    if (copias.empty()) return 0.0;
    py::gil_scoped_release sinGil;
    double mejor = 1e300;
    std::size_t validos = 0;
    for (int v = 0; v < vueltas; ++v) {
        const auto inicio = std::chrono::steady_clock::now();
        for (const std::string& t : copias) {
            std::string buffer;
            validos +=
                Comprobar(Compactar(t, id.separadores, id.sinES, buffer), id) == Motivo::kValido;
        }
        const std::chrono::duration<double, std::nano> pasado =
            std::chrono::steady_clock::now() - inicio;
        mejor = std::min(mejor, pasado.count() / static_cast<double>(copias.size()));
    }
    // The count is used, so the loop is not optimised away.
    return validos == static_cast<std::size_t>(-1) ? 0.0 : mejor;
}

// ---- Single calls -------------------------------------------------------------

// is_valid, validate and compact are called once per element in Python
// loops, so they are plain CPython functions taking their argument by the
// vectorcall protocol: pybind11's dispatcher would cost more than the check.
// The Identificador travels as the function's `self`, in a capsule.

using Rutina = py::object (*)(py::handle, const Identificador&);

// The one argument `number`, by position or by name; nullptr with
// TypeError set otherwise.
PyObject* Numero(PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    const Py_ssize_t nombrados = kwnames ? PyTuple_GET_SIZE(kwnames) : 0;
    if (nargs == 1 && nombrados == 0) return args[0];
    if (nargs == 0 && nombrados == 1 &&
        PyUnicode_CompareWithASCIIString(PyTuple_GET_ITEM(kwnames, 0), "number") == 0)
        return args[0];
    PyErr_SetString(PyExc_TypeError, "se espera un argumento, number");
    return nullptr;
}

template <Rutina rutina>
PyObject* Llamar(PyObject* capsula, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    PyObject* numero = Numero(args, nargs, kwnames);
    if (!numero) return nullptr;
    const auto* id = static_cast<const Identificador*>(PyCapsule_GetPointer(capsula, nullptr));
    return Protegido([&] { return rutina(numero, *id); });
}

template <Rutina rutina>
PyCFunction Funcion() {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&Llamar<rutina>));
}

PyMethodDef kLlamadas[] = {
    {"is_valid", Funcion<EsValido>(), METH_FASTCALL | METH_KEYWORDS,
     "is_valid(number)\n--\n\n"
     "True when the number is valid; a batch gives a NumPy array of bool."},
    {"validate", Funcion<Validar>(), METH_FASTCALL | METH_KEYWORDS,
     "validate(number)\n--\n\n"
     "The compact form of a valid number, or InvalidLength, InvalidFormat or "
     "InvalidChecksum; a batch gives Resultados, None and its reason for each bad element."},
    {"compact", Funcion<Compact>(), METH_FASTCALL | METH_KEYWORDS,
     "compact(number)\n--\n\nThe number without separators, in capitals, stripped."},
};

void DefinirLlamadas(py::module_& sub, const Identificador& id) {
    const py::object capsula = py::reinterpret_steal<py::object>(
        PyCapsule_New(const_cast<Identificador*>(&id), nullptr, nullptr));
    if (!capsula) throw py::error_already_set();
    const py::object modulo = sub.attr("__name__");
    for (PyMethodDef& llamada : kLlamadas) {
        PyObject* funcion = PyCFunction_NewEx(&llamada, capsula.ptr(), modulo.ptr());
        if (!funcion) throw py::error_already_set();
        sub.attr(llamada.ml_name) = py::reinterpret_steal<py::object>(funcion);
    }
}

// ---- Control characters -------------------------------------------------------

// The DNI letter of a number given as digits (python-stdnum's calc_check_digit).
std::string LetraDNI(const std::string& cifras) {
    if (!SonCifras(cifras) || cifras.size() > 9) throw py::value_error("se esperan hasta 9 cifras");
    return std::string(1, LetraNIF(std::stoi(cifras)));
}

// The NIE letter of X, Y or Z and seven digits.
std::string LetraDeNIE(const std::string& numero) {
    if (numero.size() != 8 || !En(numero[0], "XYZ") || !SonCifras(numero.substr(1)))
        throw py::value_error("se espera X, Y o Z y siete cifras");
    return std::string(1, LetraNIE(CString(numero)));
}

// A CIF's two possible controls, digit then letter, of its first eight
// characters: the digit the library's check takes, and its letter.
std::string ControlesCIF(const std::string& numero) {
    if (numero.size() != 8 || !SonCifras(numero.substr(1)))
        throw py::value_error("se espera la letra y siete cifras");
    std::string prueba = "A" + numero.substr(1) + "0";
    for (char d = '0'; d <= '9'; ++d) {
        prueba[8] = d;
        if (ValidarCIF(CString(prueba))) return {d, "JABCDEFGHI"[d - '0']};
    }
    throw py::value_error("sin control");  // unreachable: one digit always passes
}

// The CCC's two control digits; those in the number (20 digits) are ignored.
std::string DigitosCCC(const std::string& numero) {
    const std::string c = Compactar(numero, " -", false);
    if (c.size() != 20 || !SonCifras(c)) throw py::value_error("se esperan veinte cifras");
    return DigitosControlCCC(CString(c.substr(0, 4)), CString(c.substr(4, 4)),
                             CString(c.substr(10)))
        .Str();
}

// The Social Security number's two control digits: the pair the library's
// check takes after the body (9 or 10 digits).
std::string DigitosNSS(const std::string& cuerpo) {
    const std::string c = Compactar(cuerpo, kSeparadoresBiblioteca, false);
    if (!SonCifras(c) || (c.size() != 9 && c.size() != 10))
        throw py::value_error("se esperan 9 o 10 cifras");
    for (int d = 0; d < 97; ++d) {
        const std::string par{static_cast<char>('0' + d / 10), static_cast<char>('0' + d % 10)};
        if (ValidarSeguridadSocial(CString(c + par))) return par;
    }
    throw py::value_error("sin control");
}

// The IBAN's two check digits for its country and account (those in the
// number are ignored): ISO 7064 mod 97-10 over the account, the country and
// "00", each letter as 10 to 35, the characters counted as Python counts
// them. As in python-stdnum, the length is not checked; a character other
// than an ASCII letter or digit is InvalidFormat.
std::string DigitosIBAN(py::handle numero) {
    static_assert(std::string_view(kIdentificadores[5].modulo) == "iban");
    const Identificador& iban = kIdentificadores[5];
    std::string buffer;
    const auto c = CompactoDe(numero, iban, buffer);
    if (!c) NoEsTexto();
    std::vector<std::string_view> caracteres;
    for (std::size_t i = 0; i < c->size();) {
        std::size_t largo = 1;
        while (i + largo < c->size() && ((*c)[i + largo] & 0xC0) == 0x80) ++largo;
        caracteres.push_back(c->substr(i, largo));
        i += largo;
    }
    std::vector<std::string_view> orden(
        caracteres.begin() + std::min<std::size_t>(caracteres.size(), 4), caracteres.end());
    orden.insert(orden.end(), caracteres.begin(),
                 caracteres.begin() + std::min<std::size_t>(caracteres.size(), 2));
    orden.insert(orden.end(), {"0", "0"});
    int resto = 0;
    for (std::string_view caracter : orden) {
        const char ch = caracter.size() == 1 ? caracter[0] : '\0';
        if (ch >= '0' && ch <= '9')
            resto = (resto * 10 + (ch - '0')) % 97;
        else if (ch >= 'A' && ch <= 'Z')
            resto = (resto * 100 + (ch - 'A' + 10)) % 97;
        else
            Lanzar(Motivo::kFormato);
    }
    const int digitos = 98 - resto;
    return {static_cast<char>('0' + digitos / 10), static_cast<char>('0' + digitos % 10)};
}

}  // namespace

void RegistrarIdentificadores(py::module_& m) {
    moduloExcepciones = py::module_::import("moneda.exceptions").release().ptr();
    for (const Identificador& id : kIdentificadores) {
        py::module_ sub = m.def_submodule(id.modulo, id.descripcion);
        DefinirLlamadas(sub, id);
        const Identificador* p = &id;
        sub.def(
            "_ns_por_elemento",
            [p](py::handle textos, int vueltas) { return NsPorElemento(textos, vueltas, *p); },
            py::arg("textos"), py::arg("vueltas"),
            "For the benchmark: nanoseconds per element of the C++ check alone (compact form "
            "and rule), the texts already in memory, best of `vueltas` passes.");
    }
    m.attr("dni").cast<py::module_>().def("calc_check_digit", &LetraDNI, py::arg("number"),
                                          "The DNI letter of a number of up to nine digits.");
    m.attr("nie").cast<py::module_>().def("calc_check_digit", &LetraDeNIE, py::arg("number"),
                                          "The letter of X, Y or Z and seven digits.");
    m.attr("cif").cast<py::module_>().def(
        "calc_check_digits", &ControlesCIF, py::arg("number"),
        "The control digit and the control letter of a CIF's first eight characters.");
    m.attr("ccc").cast<py::module_>().def(
        "calc_check_digits", &DigitosCCC, py::arg("number"),
        "The two control digits of a CCC of twenty digits (its own are ignored).");
    m.attr("nss").cast<py::module_>().def(
        "calc_check_digits", &DigitosNSS, py::arg("number"),
        "The two control digits of a Social Security body of nine or ten digits.");
    m.attr("iban").cast<py::module_>().def(
        "calc_check_digits", &DigitosIBAN, py::arg("number"),
        "The two check digits of an IBAN's country and account (its own are ignored).");
    m.attr("cif").cast<py::module_>().def(
        "tipo_entidad",
        [](const std::string& numero, bool legado) {
            const std::string c = Compactar(numero, " -", false);
            const char letra = c.empty() ? '\0' : c[0];
            return legado ? TextoAUtf8(TipoEntidadCIF(letra))
                          : moneda::TipoEntidadCIFActual(static_cast<unsigned char>(letra));
        },
        py::arg("number"), py::kw_only(), py::arg("legado") = false,
        "The kind of entity a CIF's first letter stands for, in today's spelling (\"Sociedad de "
        "Responsabilidad Limitada\"); legado=True, the library's older text.");
    m.def(
        "_iban_desde_ccc",
        [](const std::string& ccc) {
            const std::string c = Compactar(ccc, " -", false);
            if (c.size() != 20) return std::string();
            return IBANDesdeCCC(CString(c.substr(0, 4)), CString(c.substr(4, 4)),
                                CString(c.substr(8, 2)), CString(c.substr(10)))
                .Str();
        },
        py::arg("ccc"), "The Spanish IBAN of a valid CCC, or \"\".");
}
