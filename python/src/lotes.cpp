#include "lotes.h"

#include <cstring>
#include <mutex>

namespace lotes {

bool EsLote(py::handle valor) {
    if (PyUnicode_Check(valor.ptr()) || PyBytes_Check(valor.ptr())) return false;
    return PySequence_Check(valor.ptr()) || py::hasattr(valor, "tolist");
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

Textos::Textos(py::handle lote, Convertir otro) : m_otro(std::move(otro)) { Leer(lote); }

void Textos::Reservar(std::size_t n) {
    m_vistas.reserve(n);
    m_clases.reserve(n);
    m_vivos.reserve(n);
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
        m_vivos.push_back(elemento.inc_ref().ptr());
        return Anadir(std::string_view(static_cast<const char*>(PyUnicode_DATA(o)),
                                       static_cast<std::size_t>(PyUnicode_GET_LENGTH(o))),
                      Clase::kAscii);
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

// A one-dimensional array of native str ('U', four bytes a character,
// padded with NULs, which NumPy drops) or of objects; any other through
// tolist(), as Python would see its elements.
void Textos::LeerArray(py::handle objeto) {
    const auto array = py::reinterpret_borrow<py::array>(objeto);
    const char tipo = array.dtype().kind();
    const bool nativo = array.dtype().attr("isnative").cast<bool>();
    if (array.ndim() != 1 || (tipo != 'U' && tipo != 'O') || !nativo)
        return Leer(array.attr("tolist")());
    const auto n = static_cast<std::size_t>(array.shape(0));
    const py::ssize_t paso = array.strides(0);
    const auto* datos = static_cast<const char*>(array.data());
    Reservar(n);
    if (tipo == 'O') {
        for (std::size_t i = 0; i < n; ++i) {
            PyObject* elemento;
            std::memcpy(&elemento, datos + static_cast<py::ssize_t>(i) * paso, sizeof elemento);
            Anadir(elemento ? py::handle(elemento) : py::none());
        }
        return;
    }
    const auto ancho = static_cast<std::size_t>(array.itemsize()) / 4;
    std::vector<char32_t> caracteres(ancho);
    std::string ascii;
    for (std::size_t i = 0; i < n; ++i) {
        std::memcpy(caracteres.data(), datos + static_cast<py::ssize_t>(i) * paso, ancho * 4);
        std::size_t largo = ancho;
        while (largo > 0 && caracteres[largo - 1] == 0) --largo;
        ascii.clear();
        for (std::size_t k = 0; k < largo && caracteres[k] < 0x80; ++k)
            ascii.push_back(static_cast<char>(caracteres[k]));
        if (ascii.size() == largo) {
            AnadirCopia(ascii, Clase::kAscii);
            continue;
        }
        PyObject* texto = PyUnicode_FromKindAndData(PyUnicode_4BYTE_KIND, caracteres.data(),
                                                    static_cast<py::ssize_t>(largo));
        if (!texto) throw py::error_already_set();
        Anadir(py::reinterpret_steal<py::object>(texto));
    }
}

void Textos::Leer(py::handle lote) {
    PyObject* o = lote.ptr();
    if (PyList_Check(o)) {
        // Re-read the length each time: a str subclass's methods, called
        // through m_otro, could shorten the list.
        Reservar(static_cast<std::size_t>(PyList_GET_SIZE(o)));
        for (Py_ssize_t i = 0; i < PyList_GET_SIZE(o); ++i) Anadir(PyList_GET_ITEM(o, i));
        return;
    }
    if (PyTuple_Check(o)) {
        Reservar(static_cast<std::size_t>(PyTuple_GET_SIZE(o)));
        for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(o); ++i) Anadir(PyTuple_GET_ITEM(o, i));
        return;
    }
    if (py::hasattr(lote, "dtype")) {  // NumPy's arrays, pandas' Series
        PrepararNumPy();
        if (py::isinstance<py::array>(lote)) return LeerArray(lote);
        if (py::hasattr(lote, "to_numpy")) {
            const py::object array = lote.attr("to_numpy")();
            if (py::isinstance<py::array>(array)) return LeerArray(array);
        }
    }
    const py::tuple elementos = Elementos(lote);
    for (py::handle elemento : elementos) Anadir(elemento);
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

py::list Salidas::Lista() const {
    py::list respuestas(m_hay.size());
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < m_hay.size(); ++i) {
        PyObject* respuesta = Py_None;
        if (m_hay[i]) {
            respuesta = PyUnicode_DecodeUTF8(m_todo.data() + inicio,
                                             static_cast<py::ssize_t>(m_fin[i] - inicio), "strict");
            if (!respuesta) throw py::error_already_set();
        } else {
            Py_INCREF(respuesta);
        }
        PyList_SET_ITEM(respuestas.ptr(), static_cast<py::ssize_t>(i), respuesta);
        inicio = m_fin[i];
    }
    return respuestas;
}

py::str Texto(std::string_view utf8) {
    PyObject* texto =
        PyUnicode_DecodeUTF8(utf8.data(), static_cast<py::ssize_t>(utf8.size()), "strict");
    if (!texto) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(texto);
}

}  // namespace lotes
