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

// The texts of a batch: a view of each element's UTF-8 bytes, or nothing.
class Textos {
public:
    explicit Textos(py::handle lote);
    std::size_t size() const { return m_vistas.size(); }
    const std::optional<std::string_view>& operator[](std::size_t i) const { return m_vistas[i]; }

private:
    py::tuple m_elementos;
    std::vector<std::optional<std::string_view>> m_vistas;
};

// Loads NumPy's C API on the first call, in any thread, before a batch
// makes an array. Raises ImportError without NumPy.
void PrepararNumPy();

// A check run over a batch: a NumPy boolean array, element i answering
// comprobar(text i); a non-text answers false. comprobar runs without the GIL.
template <typename Prueba>
py::array_t<bool> Comprobar(py::handle lote, Prueba comprobar) {
    const Textos textos(lote);
    PrepararNumPy();
    py::array_t<bool> respuestas(static_cast<py::ssize_t>(textos.size()));
    bool* salida = respuestas.mutable_data();
    {
        py::gil_scoped_release sinGil;
        for (std::size_t i = 0; i < textos.size(); ++i)
            salida[i] = textos[i] && comprobar(*textos[i]);
    }
    return respuestas;
}

// A writer run over inputs already converted (with the GIL held): a list of
// texts, None where escribir(entrada, salida) answers false. escribir
// appends its UTF-8 answer to salida and runs without the GIL.
template <typename Entrada, typename Escritor>
py::list Escribir(const std::vector<std::optional<Entrada>>& entradas, Escritor escribir) {
    std::string todo;  // every answer, one after another
    std::vector<std::size_t> fin(entradas.size());
    std::vector<char> hay(entradas.size());
    {
        py::gil_scoped_release sinGil;
        for (std::size_t i = 0; i < entradas.size(); ++i) {
            hay[i] = entradas[i] && escribir(*entradas[i], todo);
            fin[i] = todo.size();
        }
    }
    py::list respuestas(entradas.size());
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        if (hay[i]) {
            PyObject* texto = PyUnicode_DecodeUTF8(
                todo.data() + inicio, static_cast<py::ssize_t>(fin[i] - inicio), "strict");
            if (!texto) throw py::error_already_set();
            PyList_SET_ITEM(respuestas.ptr(), static_cast<py::ssize_t>(i), texto);
        } else {
            PyList_SET_ITEM(respuestas.ptr(), static_cast<py::ssize_t>(i),
                            py::none().release().ptr());
        }
        inicio = fin[i];
    }
    return respuestas;
}

// The texts of a batch as the inputs of Escribir.
std::vector<std::optional<std::string_view>> Vistas(const Textos& textos);

// A text from UTF-8 bytes the library wrote.
py::str Texto(std::string_view utf8);

}  // namespace lotes
