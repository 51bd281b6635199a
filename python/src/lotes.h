// What every binding file shares: telling a batch from a single value,
// reading a batch's texts once with the GIL held, running the library over
// them with the GIL released, and handing the answers back.
//
// Contract of a batch: any sequence that is not itself a text (list, tuple,
// NumPy array, pandas Series; anything with `tolist()` is read through it).
// Every element gets its own answer, in order: an element that is not a text,
// or not valid UTF-8, answers as a text that fails would (False, None), never
// with an exception that loses the rest.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lotes {

namespace py = pybind11;

// True for a sequence of values, false for one value (a text, bytes, a
// number, a Decimal, a date).
bool EsLote(py::handle valor);

// The elements of a batch, as a tuple that keeps them alive while the GIL is
// released (a list could be changed by another thread meanwhile).
py::tuple Elementos(py::handle lote);

// The UTF-8 bytes of a text, without copying; nothing for any other value.
std::optional<std::string_view> Utf8(py::handle valor);

// The texts of a batch, read with the GIL held so that the loop over them
// runs without it: a view of each text's UTF-8 bytes, in place (the text is
// held by a reference of ours, so another thread changing the batch frees
// nothing we read), or in a copy of ours for a text converted here. Lists,
// tuples and NumPy arrays of str ('U') or object dtype are read element by
// element; a pandas Series through its NumPy array; anything else through
// tolist(). Made and destroyed with the GIL held.
class Textos {
public:
    // What an element was: no text (or a text without UTF-8), a text all in
    // ASCII, or another text, kept as `otro` made it.
    enum class Clase : std::uint8_t { kNinguno, kAscii, kOtro };
    // How a text not all in ASCII is kept, called with the GIL held: its bytes
    // to keep, or nothing to answer it as a non-text. By default, its UTF-8.
    using Convertir = std::function<std::optional<std::string>(py::handle texto)>;

    explicit Textos(py::handle lote, Convertir otro = nullptr);

    std::size_t size() const { return m_clases.size(); }
    Clase clase(std::size_t i) const { return m_clases[i]; }
    // The bytes kept for element i, whatever its class (empty for a non-text).
    std::string_view bytes(std::size_t i) const { return m_vistas[i]; }
    std::optional<std::string_view> operator[](std::size_t i) const {
        if (m_clases[i] == Clase::kNinguno) return std::nullopt;
        return m_vistas[i];
    }

private:
    void Reservar(std::size_t n);
    void Leer(py::handle lote);
    void LeerArray(py::handle array);
    void Anadir(py::handle elemento);
    void Anadir(std::string_view bytes, Clase clase);
    void AnadirCopia(std::string bytes, Clase clase);

    Convertir m_otro;
    std::vector<std::string_view> m_vistas;
    std::vector<Clase> m_clases;
    // The texts viewed, one reference each, given back (with the GIL held)
    // however the Textos ends, even half made.
    struct Referencias : std::vector<PyObject*> {
        Referencias() = default;
        Referencias(const Referencias&) = delete;
        Referencias& operator=(const Referencias&) = delete;
        ~Referencias() {
            for (PyObject* texto : *this) Py_DECREF(texto);
        }
    };

    Referencias m_vivos;
    std::deque<std::string> m_copias;  // the texts made here (a deque never moves them)
};

// Loads NumPy's C API on the first call, in any thread, before a batch
// makes an array. Raises ImportError without NumPy.
void PrepararNumPy();

// The texts a batch answers, gathered without the GIL (each answer's UTF-8
// bytes one after another, or nothing) and made into Python's str after.
class Salidas {
public:
    explicit Salidas(std::size_t n) { m_fin.reserve(n), m_hay.reserve(n); }
    // Where the answer being written goes; Cerrar(true) ends it.
    std::string& Destino() { return m_todo; }
    void Cerrar(bool hay) {
        if (!hay) m_todo.resize(m_fin.empty() ? 0 : m_fin.back());
        m_fin.push_back(m_todo.size());
        m_hay.push_back(hay);
    }
    void Anadir(std::string_view texto) { m_todo.append(texto), Cerrar(true); }
    // A list with a str for each answer and None for each nothing.
    py::list Lista() const;

private:
    std::string m_todo;
    std::vector<std::size_t> m_fin;
    std::vector<char> m_hay;
};

// A writer run over inputs already converted (with the GIL held): a list of
// texts, None where escribir(entrada, salida) answers false. escribir
// appends its UTF-8 answer to salida and runs without the GIL.
template <typename Entrada, typename Escritor>
py::list Escribir(const std::vector<std::optional<Entrada>>& entradas, Escritor escribir) {
    Salidas salidas(entradas.size());
    {
        py::gil_scoped_release sinGil;
        for (const auto& entrada : entradas)
            salidas.Cerrar(entrada && escribir(*entrada, salidas.Destino()));
    }
    return salidas.Lista();
}

// A text from UTF-8 bytes the library wrote.
py::str Texto(std::string_view utf8);

}  // namespace lotes
