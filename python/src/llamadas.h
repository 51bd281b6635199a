// What a CPython function of the extension does with a C++ exception.
#pragma once

#include <pybind11/pybind11.h>

#include <exception>
#include <new>

// Runs a call that gives a Python object, turning what it throws into the
// Python exception it stands for: the new reference, or nullptr with the
// exception set.
template <typename Llamada>
PyObject* Protegido(Llamada llamada) {
    try {
        return llamada().release().ptr();
    } catch (pybind11::error_already_set& e) {
        e.restore();
    } catch (const pybind11::builtin_exception& e) {
        e.set_error();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    }
    return nullptr;
}
