#include "lotes.h"

#include <mutex>

namespace lotes {

bool EsLote(py::handle valor) {
    if (PyUnicode_Check(valor.ptr()) || PyBytes_Check(valor.ptr())) return false;
    return PySequence_Check(valor.ptr()) || py::hasattr(valor, "tolist");
}

py::tuple Elementos(py::handle lote) {
    py::object secuencia = py::reinterpret_borrow<py::object>(lote);
    // NumPy arrays and pandas Series give plain Python values through tolist().
    if (!PyList_Check(lote.ptr()) && !PyTuple_Check(lote.ptr()) && py::hasattr(lote, "tolist"))
        secuencia = secuencia.attr("tolist")();
    PyObject* tupla = PySequence_Tuple(secuencia.ptr());
    if (!tupla) throw py::error_already_set();
    return py::reinterpret_steal<py::tuple>(tupla);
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

Textos::Textos(py::handle lote) : m_elementos(Elementos(lote)) {
    m_vistas.reserve(m_elementos.size());
    for (py::handle elemento : m_elementos) m_vistas.push_back(Utf8(elemento));
}

std::vector<std::optional<std::string_view>> Vistas(const Textos& textos) {
    std::vector<std::optional<std::string_view>> vistas(textos.size());
    for (std::size_t i = 0; i < textos.size(); ++i) vistas[i] = textos[i];
    return vistas;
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

py::str Texto(std::string_view utf8) {
    PyObject* texto =
        PyUnicode_DecodeUTF8(utf8.data(), static_cast<py::ssize_t>(utf8.size()), "strict");
    if (!texto) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(texto);
}

}  // namespace lotes
