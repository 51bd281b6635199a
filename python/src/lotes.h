// What every binding file shares: telling a batch from a single value,
// reading a batch's elements with the GIL held, running the library over
// them with the GIL released, and handing the answers back.
//
// Contract of a batch: any sequence that is not itself a text (list, tuple,
// NumPy array, pandas Series; anything with `tolist()` is read through it).
// Every element gets its own answer, in order: an element that is not a text,
// or not valid UTF-8, answers as a text that fails would (False, None), never
// with an exception that loses the rest.
//
// A batch goes through in blocks of kBloque elements (kBloqueEscrito for a
// writer's): each block is read with the GIL held, worked without it, and its
// answers handed back with it. The working memory is then one block's,
// reused, whatever the batch's length: fresh memory costs a page fault per
// page, which on a long batch would cost more than the work.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lotes {

namespace py = pybind11;

inline constexpr std::size_t kBloque = 4096;
// A writer's block is smaller: its answers' bytes (some hundred bytes each
// for amounts in words) and the str made of them then stay in the cache
// between being written and being copied (on amounts in words, 5 to 20 %
// faster than blocks of kBloque).
inline constexpr std::size_t kBloqueEscrito = 512;

// True for a sequence of values, false for one value (a text, bytes, a
// number, a Decimal, a date).
bool EsLote(py::handle valor);

// The elements of a batch, as a tuple that keeps them alive while the GIL is
// released (a list could be changed by another thread meanwhile).
py::tuple Elementos(py::handle lote);

// The elements of a batch, read one at a time with the GIL held: a list or a
// tuple in place, anything else through tolist(). The count is taken once;
// a list another thread shortens meanwhile reads None past its new end.
class Secuencia {
public:
    explicit Secuencia(py::handle lote);
    std::size_t size() const { return m_largo; }
    py::handle operator[](std::size_t i) const;

private:
    py::object m_secuencia;  // a list or a tuple
    std::size_t m_largo = 0;
};

// The UTF-8 bytes of a text, without copying; nothing for any other value.
std::optional<std::string_view> Utf8(py::handle valor);

// The texts of a batch, a block at a time: each text's UTF-8 bytes, copied
// when short (into one buffer of the block's, cheaper than taking and giving
// back a reference to the text), viewed in place when long (the text held by
// a reference of ours, so another thread changing the batch frees nothing a
// block reads), or a copy of ours for a text converted here. Lists, tuples and NumPy arrays of str
// ('U') or object dtype are read element by element; a pandas Series through its NumPy array;
// anything else through tolist(). Made, read and destroyed with the GIL held.
class Textos {
public:
    // What an element was: no text (or a text without UTF-8), a text all in
    // ASCII, or another text, kept as `otro` made it.
    enum class Clase : std::uint8_t { kNinguno, kAscii, kOtro };
    // How a text not all in ASCII is kept, called with the GIL held: its bytes
    // to keep, or nothing to answer it as a non-text. By default, its UTF-8.
    using Convertir = std::function<std::optional<std::string>(py::handle texto)>;

    explicit Textos(py::handle lote, Convertir otro = nullptr);
    // Every element of the batch.
    std::size_t size() const { return m_largo; }
    // Reads elements [desde, desde + n) in place of the block before.
    void LeerBloque(std::size_t desde, std::size_t n);

    // Element i of the block read last.
    Clase clase(std::size_t i) const { return m_clases[i]; }
    // Its bytes, whatever its class (empty for a non-text).
    std::string_view bytes(std::size_t i) const { return m_vistas[i]; }
    std::optional<std::string_view> operator[](std::size_t i) const {
        if (m_clases[i] == Clase::kNinguno) return std::nullopt;
        return m_vistas[i];
    }
    std::size_t bloque() const { return m_clases.size(); }

private:
    void Anadir(py::handle elemento);
    void Anadir(std::string_view bytes, Clase clase);
    void AnadirCopia(std::string bytes, Clase clase);
    void AnadirUcs4(const char* elemento);

    // The texts viewed, one reference each, given back (with the GIL held)
    // at each block and however the Textos ends, even half made.
    struct Referencias : std::vector<PyObject*> {
        Referencias() = default;
        Referencias(const Referencias&) = delete;
        Referencias& operator=(const Referencias&) = delete;
        ~Referencias() { Soltar(); }
        void Soltar() {
            for (PyObject* texto : *this) Py_DECREF(texto);
            clear();
        }
    };

    Convertir m_otro;
    // Where the elements come from: a list or a tuple, or a one-dimensional
    // NumPy array of objects or of native str.
    enum class Forma : std::uint8_t { kSecuencia, kObjetos, kUcs4 };
    Forma m_forma = Forma::kSecuencia;
    std::optional<Secuencia> m_secuencia;
    py::object m_array;
    const char* m_datos = nullptr;
    py::ssize_t m_paso = 0;
    std::size_t m_ancho = 0;  // characters of a 'U' element
    std::size_t m_largo = 0;

    // Texts up to kCorto bytes are copied into m_cortos, whose capacity
    // (kBloque * kCorto) is reserved once, so the views never move.
    static constexpr std::size_t kCorto = 64;
    std::string m_cortos;
    std::vector<std::string_view> m_vistas;
    std::vector<Clase> m_clases;
    Referencias m_vivos;
    std::deque<std::string> m_copias;  // the texts made here (a deque never moves them)
    std::vector<char32_t> m_ucs4;
};

// sinGil(desde, textos) on each block of the batch, run without the GIL,
// then conGil(desde, textos) with it; desde is the block's first element.
template <typename SinGil, typename ConGil>
void PorBloques(Textos& textos, SinGil sinGil, ConGil conGil) {
    for (std::size_t desde = 0; desde < textos.size(); desde += kBloque) {
        textos.LeerBloque(desde, std::min(kBloque, textos.size() - desde));
        {
            py::gil_scoped_release sinGilAqui;
            sinGil(desde, static_cast<const Textos&>(textos));
        }
        conGil(desde, textos);
    }
}

// Loads NumPy's C API on the first call, in any thread, before a batch
// makes an array. Raises ImportError without NumPy.
void PrepararNumPy();

// The texts a block answers, gathered without the GIL (each answer's bytes
// one after another, or nothing) and made into Python's str after. An answer
// is written in UTF-8 and kept as Python will keep it where it can: ASCII as
// it is, Latin-1 ("dieciséis") one byte a character, converted in place as
// the answer is closed, without the GIL; so that making its str is one
// allocation and one copy.
class Salidas {
public:
    // Where the answer being written goes; Cerrar(true) ends it.
    std::string& Destino() { return m_todo; }
    // Ends the answer written since the last; with `hay` false, drops it and
    // answers None.
    void Cerrar(bool hay);
    void Anadir(std::string_view texto) { m_todo.append(texto), Cerrar(true); }
    // Puts a str for each answer, None for each nothing, into the list from
    // item desde on, and starts again empty.
    void Volcar(py::list& lista, std::size_t desde);

    // How an answer's bytes are kept: none (None), ASCII, Latin-1 one byte
    // a character, or UTF-8 (a character beyond U+00FF, or bytes that are
    // not UTF-8, which Python's decoder answers).
    enum class Forma : std::uint8_t { kNada, kAscii, kLatin1, kUtf8 };
    // Makes the UTF-8 text of n bytes at `datos` Latin-1 in place when it is
    // ASCII or Latin-1, giving its new length in `largo`; a kUtf8 text is
    // left as it was.
    static Forma EnLatin1(char* datos, std::size_t n, std::size_t& largo);

private:
    std::string m_todo;
    std::vector<std::size_t> m_fin;
    std::vector<Forma> m_formas;
};

// A writer run over a batch: a list of texts, None where leer(element) gives
// nothing (called with the GIL held) or escribir(input, salida) answers
// false. escribir appends its UTF-8 answer to salida and runs without the GIL.
template <typename Leer, typename Escritor>
py::list Escribir(py::handle lote, Leer leer, Escritor escribir) {
    using Entrada = typename std::invoke_result_t<Leer, py::handle>::value_type;
    const Secuencia elementos(lote);
    py::list respuestas(elementos.size());
    std::vector<std::optional<Entrada>> entradas;
    Salidas salidas;
    for (std::size_t desde = 0; desde < elementos.size(); desde += kBloqueEscrito) {
        entradas.clear();
        const std::size_t hasta = std::min(elementos.size(), desde + kBloqueEscrito);
        for (std::size_t i = desde; i < hasta; ++i) entradas.push_back(leer(elementos[i]));
        {
            py::gil_scoped_release sinGil;
            for (const auto& entrada : entradas)
                salidas.Cerrar(entrada && escribir(*entrada, salidas.Destino()));
        }
        salidas.Volcar(respuestas, desde);
    }
    return respuestas;
}

// A reader run over a batch of texts: a list of aPython(value), None where
// the element is no text or leer(text) gives nothing. leer runs without the
// GIL, aPython with it.
template <typename Lector, typename APython>
py::list Leer(py::handle lote, Lector leer, APython aPython) {
    Textos textos(lote);
    py::list respuestas(textos.size());
    std::vector<std::invoke_result_t<Lector, std::string_view>> leidos;
    PorBloques(
        textos,
        [&](std::size_t, const Textos& bloque) {
            leidos.clear();
            for (std::size_t i = 0; i < bloque.bloque(); ++i)
                leidos.push_back(bloque[i] ? leer(*bloque[i]) : std::nullopt);
        },
        [&](std::size_t desde, Textos&) {
            for (std::size_t i = 0; i < leidos.size(); ++i)
                respuestas[desde + i] = leidos[i] ? aPython(*leidos[i]) : py::none();
        });
    return respuestas;
}

// A text from UTF-8 bytes the library wrote.
py::str Texto(std::string_view utf8);

}  // namespace lotes
