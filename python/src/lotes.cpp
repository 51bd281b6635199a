#include "lotes.h"

#include <array>
#include <cstring>
#include <mutex>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lotes {

namespace {

// Whether a value has `tolist`, without raising and clearing an AttributeError
// where it has none: a single call's one value (an int, a Decimal) would
// otherwise pay more for the question than for its answer.
bool TieneTolist(PyObject* valor) {
    static PyObject* const nombre = PyUnicode_InternFromString("tolist");  // never released
    if (!nombre) throw py::error_already_set();
    PyObject* atributo = nullptr;
#if PY_VERSION_HEX >= 0x030D0000
    const int hay = PyObject_GetOptionalAttr(valor, nombre, &atributo);
#else
    const int hay = _PyObject_LookupAttr(valor, nombre, &atributo);
#endif
    if (hay < 0) throw py::error_already_set();
    Py_XDECREF(atributo);
    return hay != 0;
}

}  // namespace

bool EsLote(py::handle valor) {
    PyObject* o = valor.ptr();
    // The single values a call takes most, by their exact type, at once.
    if (PyLong_CheckExact(o) || PyUnicode_CheckExact(o) || PyFloat_CheckExact(o) || o == Py_None)
        return false;
    if (PyUnicode_Check(o) || PyBytes_Check(o)) return false;
    return PySequence_Check(o) || TieneTolist(o);
}

py::tuple Elementos(py::handle lote) {
    if (PyTuple_Check(lote.ptr())) return py::reinterpret_borrow<py::tuple>(lote);
    py::object secuencia = py::reinterpret_borrow<py::object>(lote);
    // NumPy arrays and pandas Series give plain Python values through tolist().
    if (!PyList_Check(lote.ptr()) && py::hasattr(lote, "tolist"))
        secuencia = secuencia.attr("tolist")();
    PyObject* tupla = PySequence_Tuple(secuencia.ptr());
    if (!tupla) throw py::error_already_set();
    return py::reinterpret_steal<py::tuple>(tupla);
}

Secuencia::Secuencia(py::handle lote) {
    if (PyList_Check(lote.ptr()) || PyTuple_Check(lote.ptr()))
        m_secuencia = py::reinterpret_borrow<py::object>(lote);
    else
        m_secuencia = Elementos(lote);
    m_largo = static_cast<std::size_t>(Py_SIZE(m_secuencia.ptr()));
}

py::handle Secuencia::operator[](std::size_t i) const {
    PyObject* s = m_secuencia.ptr();
    const auto j = static_cast<Py_ssize_t>(i);
    if (PyTuple_Check(s)) return PyTuple_GET_ITEM(s, j);
    return j < PyList_GET_SIZE(s) ? PyList_GET_ITEM(s, j) : Py_None;
}

std::optional<std::string_view> Utf8(py::handle valor) {
    if (!PyUnicode_Check(valor.ptr())) return std::nullopt;
    Py_ssize_t largo = 0;
    const char* bytes = PyUnicode_AsUTF8AndSize(valor.ptr(), &largo);
    if (!bytes) {  // lone surrogates have no UTF-8
        PyErr_Clear();
        return std::nullopt;
    }
    return std::string_view(bytes, static_cast<std::size_t>(largo));
}

// A one-dimensional array of native str ('U', four bytes a character) or of
// objects is read in place; any other array through tolist(), as Python
// would see its elements.
Textos::Textos(py::handle lote, Convertir otro) : m_otro(std::move(otro)) {
    py::object array;
    if (!PyList_Check(lote.ptr()) && !PyTuple_Check(lote.ptr()) &&
        py::hasattr(lote, "dtype")) {  // NumPy's arrays, pandas' Series
        PrepararNumPy();
        if (py::isinstance<py::array>(lote))
            array = py::reinterpret_borrow<py::object>(lote);
        else if (py::hasattr(lote, "to_numpy"))
            array = lote.attr("to_numpy")();
    }
    if (array && py::isinstance<py::array>(array)) {
        const auto a = py::reinterpret_borrow<py::array>(array);
        const char tipo = a.dtype().kind();
        if (a.ndim() == 1 && (tipo == 'O' || tipo == 'U') &&
            a.dtype().attr("isnative").cast<bool>()) {
            m_array = array;
            m_forma = tipo == 'O' ? Forma::kObjetos : Forma::kUcs4;
            m_datos = static_cast<const char*>(a.data());
            m_paso = a.strides(0);
            m_ancho = static_cast<std::size_t>(a.itemsize()) / 4;
            m_largo = static_cast<std::size_t>(a.shape(0));
            m_ucs4.resize(m_ancho);
            return;
        }
    }
    m_secuencia.emplace(array ? array : py::reinterpret_borrow<py::object>(lote));
    m_largo = m_secuencia->size();
}

void Textos::LeerBloque(std::size_t desde, std::size_t n) {
    m_cortos.reserve(kBloque * kCorto);
    m_cortos.clear();
    m_vistas.clear();
    m_clases.clear();
    m_vivos.Soltar();
    m_copias.clear();
    for (std::size_t i = desde; i < desde + n; ++i) {
        if (m_forma == Forma::kSecuencia) {
            Anadir((*m_secuencia)[i]);
            continue;
        }
        const char* elemento = m_datos + static_cast<py::ssize_t>(i) * m_paso;
        if (m_forma == Forma::kUcs4) {
            AnadirUcs4(elemento);
            continue;
        }
        PyObject* objeto;
        std::memcpy(&objeto, elemento, sizeof objeto);
        Anadir(objeto ? py::handle(objeto) : py::handle(Py_None));
    }
}

void Textos::Anadir(std::string_view bytes, Clase clase) {
    m_vistas.push_back(bytes);
    m_clases.push_back(clase);
}

void Textos::AnadirCopia(std::string bytes, Clase clase) {
    Anadir(m_copias.emplace_back(std::move(bytes)), clase);
}

void Textos::Anadir(py::handle elemento) {
    PyObject* o = elemento.ptr();
    if (!PyUnicode_Check(o)) return Anadir({}, Clase::kNinguno);
    // A compact ASCII str holds its characters, one byte each, right after
    // its header: they are its UTF-8, read without any call.
    if (PyUnicode_IS_COMPACT_ASCII(o)) {
        const std::string_view ascii(static_cast<const char*>(PyUnicode_DATA(o)),
                                     static_cast<std::size_t>(PyUnicode_GET_LENGTH(o)));
        if (ascii.size() > kCorto) {
            m_vivos.push_back(elemento.inc_ref().ptr());
            return Anadir(ascii, Clase::kAscii);
        }
        const std::size_t inicio = m_cortos.size();
        m_cortos.append(ascii);
        return Anadir(std::string_view(m_cortos).substr(inicio), Clase::kAscii);
    }
    if (m_otro) {
        const auto vivo = py::reinterpret_borrow<py::object>(elemento);  // m_otro may run Python
        std::optional<std::string> guardado = m_otro(vivo);
        return guardado ? AnadirCopia(std::move(*guardado), Clase::kOtro)
                        : Anadir({}, Clase::kNinguno);
    }
    const auto utf8 = Utf8(elemento);  // kept by the text, which is kept
    if (!utf8) return Anadir({}, Clase::kNinguno);
    m_vivos.push_back(elemento.inc_ref().ptr());
    return Anadir(*utf8, Clase::kOtro);
}

// An element of a 'U' array: m_ancho characters, padded with NULs, which
// NumPy drops. An ASCII one is copied as it is; any other becomes a str.
void Textos::AnadirUcs4(const char* elemento) {
    std::memcpy(m_ucs4.data(), elemento, m_ancho * 4);
    std::size_t largo = m_ancho;
    while (largo > 0 && m_ucs4[largo - 1] == 0) --largo;
    std::string ascii;
    for (std::size_t k = 0; k < largo && m_ucs4[k] < 0x80; ++k)
        ascii.push_back(static_cast<char>(m_ucs4[k]));
    if (ascii.size() == largo) return AnadirCopia(std::move(ascii), Clase::kAscii);
    PyObject* texto = PyUnicode_FromKindAndData(PyUnicode_4BYTE_KIND, m_ucs4.data(),
                                                static_cast<py::ssize_t>(largo));
    if (!texto) throw py::error_already_set();
    Anadir(py::reinterpret_steal<py::object>(texto));
}

// pybind11 keeps NumPy's API in a function-local static, whose first use
// imports NumPy: two threads making it at once, each holding the GIL in
// turn, would deadlock on the static's lock. The first use happens here,
// under a once-flag waited for without the GIL.
void PrepararNumPy() {
    static std::once_flag hecho;
    py::gil_scoped_release sinGil;
    std::call_once(hecho, [] {
        py::gil_scoped_acquire conGil;
        py::detail::npy_api::get();
    });
}

namespace {

constexpr std::uint64_t kAltos = 0x8080808080808080u;  // the high bit of each byte

std::uint64_t Ocho(const unsigned char* b) {
    std::uint64_t ocho;
    std::memcpy(&ocho, b, 8);
    return ocho;
}

// The first byte from r on, before n, that is not ASCII (n if none): sixteen
// at a time where SSE2 is (every x86-64), eight at a time elsewhere.
std::size_t FinDeAscii(const unsigned char* b, std::size_t r, std::size_t n) {
#ifdef __SSE2__
    for (; r + 16 <= n; r += 16) {
        const auto mascara = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + r))));
        if (mascara != 0) return r + static_cast<std::size_t>(__builtin_ctz(mascara));
    }
#endif
    while (r + 8 <= n && (Ocho(b + r) & kAltos) == 0) r += 8;
    while (r < n && b[r] < 0x80) ++r;
    return r;
}

// A new str of bytes kept in a Forma (not kNada).
PyObject* NuevoTexto(const char* datos, std::size_t largo, Salidas::Forma forma) {
    if (forma == Salidas::Forma::kUtf8)
        return PyUnicode_DecodeUTF8(datos, static_cast<py::ssize_t>(largo), "strict");
    PyObject* texto = PyUnicode_New(static_cast<py::ssize_t>(largo),
                                    forma == Salidas::Forma::kAscii ? 0x7F : 0xFF);
    if (texto) std::memcpy(PyUnicode_1BYTE_DATA(texto), datos, largo);
    return texto;
}

}  // namespace

// From the first byte that is not ASCII on, the text is converted into a
// buffer of its own, sixteen bytes at a time where they are ASCII (SSE2,
// every x86-64), and copied back only when all of it is ASCII or two-byte
// forms of U+0080 to U+00FF (C2 or C3, then a continuation byte): a text
// with anything else is left as it was.
Salidas::Forma Salidas::EnLatin1(char* datos, std::size_t n, std::size_t& largo) {
    auto* b = reinterpret_cast<unsigned char*>(datos);
    largo = n;
    const std::size_t primero = FinDeAscii(b, 0, n);
    if (primero == n) return Forma::kAscii;
    // The converted bytes are at most as many, and a block of sixteen may be
    // stored whole past the last.
    constexpr std::size_t kHolgura = 16;
    std::array<unsigned char, 1024> local;
    std::vector<unsigned char> lejos;
    unsigned char* const inicio = n - primero + kHolgura <= local.size()
                                      ? local.data()
                                      : (lejos.resize(n - primero + kHolgura), lejos.data());
    unsigned char* d = inicio;
    for (std::size_t r = primero; r < n;) {
#ifdef __SSE2__
        if (r + 16 <= n) {
            const __m128i dieciseis = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + r));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), dieciseis);
            const auto altos = static_cast<unsigned>(_mm_movemask_epi8(dieciseis));
            const std::size_t ascii =
                altos == 0 ? 16 : static_cast<std::size_t>(__builtin_ctz(altos));
            r += ascii, d += ascii;  // the ASCII ones are in place already
            if (ascii == 16) continue;
        }
#endif
        const unsigned char c = b[r];
        if (c < 0x80) {
            *d++ = c, ++r;
        } else if ((c == 0xC2 || c == 0xC3) && r + 1 < n && (b[r + 1] & 0xC0) == 0x80) {
            *d++ = static_cast<unsigned char>(((c & 0x1F) << 6) | (b[r + 1] & 0x3F));
            r += 2;
        } else {
            return Forma::kUtf8;
        }
    }
    std::memcpy(b + primero, inicio, static_cast<std::size_t>(d - inicio));
    largo = primero + static_cast<std::size_t>(d - inicio);
    return Forma::kLatin1;
}

void Salidas::Cerrar(bool hay) {
    const std::size_t inicio = m_fin.empty() ? 0 : m_fin.back();
    Forma forma = Forma::kNada;
    if (hay) {
        std::size_t largo = 0;
        forma = EnLatin1(m_todo.data() + inicio, m_todo.size() - inicio, largo);
        m_todo.resize(inicio + largo);
    } else {
        m_todo.resize(inicio);
    }
    m_fin.push_back(m_todo.size());
    m_formas.push_back(forma);
}

void Salidas::Volcar(py::list& lista, std::size_t desde) {
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < m_formas.size(); ++i) {
        PyObject* respuesta = Py_None;
        if (m_formas[i] != Forma::kNada) {
            respuesta = NuevoTexto(m_todo.data() + inicio, m_fin[i] - inicio, m_formas[i]);
            if (!respuesta) throw py::error_already_set();
        } else {
            Py_INCREF(respuesta);
        }
        PyList_SET_ITEM(lista.ptr(), static_cast<py::ssize_t>(desde + i), respuesta);
        inicio = m_fin[i];
    }
    m_todo.clear();
    m_fin.clear();
    m_formas.clear();
}

py::str Texto(std::string_view utf8) {
    // A copy to convert: on the stack for a text of words, on the heap beyond.
    std::array<char, 512> local;
    std::string lejos;
    char* copia = local.data();
    if (utf8.size() > local.size()) {
        lejos.assign(utf8);
        copia = lejos.data();
    } else {
        std::memcpy(copia, utf8.data(), utf8.size());
    }
    std::size_t largo = 0;
    const Salidas::Forma forma = Salidas::EnLatin1(copia, utf8.size(), largo);
    PyObject* texto = NuevoTexto(copia, largo, forma);
    if (!texto) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(texto);
}

}  // namespace lotes
