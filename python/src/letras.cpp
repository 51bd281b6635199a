// Numbers and amounts in words, and the reader of amounts in words. By
// default, words by today's rules (<moneda/palabras.h>: "veintiún euros con
// un céntimo"); with legado=True, the library's older texts byte for byte
// (" veintiun Euros con un céntimos"), given back in UTF-8. Numbers go in as
// int, amounts as importes.h takes them; each routine takes one value or a
// batch (lotes.h), where an element it cannot take answers None.
#include <pybind11/pybind11.h>

#include <array>
#include <string>
#include <string_view>

#include "importes.h"
#include "llamadas.h"
#include "lotes.h"
#include "palabras.h"
#include "registro.h"
#include <moneda/utf8.h>

namespace py = pybind11;

namespace palabras {

moneda::Genero Genero(std::string_view nombre) {
    if (nombre == "masculino") return moneda::Genero::masculino;
    if (nombre == "femenino") return moneda::Genero::femenino;
    if (nombre == "apocopado") return moneda::Genero::masculinoApocopado;
    throw py::value_error("genero: \"masculino\", \"femenino\" o \"apocopado\"");
}

moneda::Caja Caja(std::string_view nombre) {
    if (nombre == "minusculas") return moneda::Caja::minusculas;
    if (nombre == "mayusculas") return moneda::Caja::mayusculas;
    if (nombre == "primera") return moneda::Caja::primeraMayuscula;
    throw py::value_error("caja: \"minusculas\", \"mayusculas\" o \"primera\"");
}

}  // namespace palabras

namespace {

std::optional<long long> Entero(py::handle valor) {
    if (!PyLong_Check(valor.ptr()) || PyBool_Check(valor.ptr())) return std::nullopt;
    int desborde = 0;
    const long long n = PyLong_AsLongLongAndOverflow(valor.ptr(), &desborde);
    if (desborde != 0) return std::nullopt;
    return n;
}

long long EnteroOError(py::handle valor) {
    if (!PyLong_Check(valor.ptr()) || PyBool_Check(valor.ptr()))
        throw py::type_error("se espera un número entero (int)");
    const auto n = Entero(valor);
    if (!n) throw py::value_error("número fuera del rango de 64 bits");
    return *n;
}

const moneda::Unidades& Unidades(std::string_view nombre) {
    if (nombre == "euros") return moneda::kEuros;
    if (nombre == "pesetas") return moneda::kPesetas;
    throw py::value_error("unidades: \"euros\" o \"pesetas\"");
}

// The buffer a single call writes its words into, emptied: one per thread,
// kept, so that a call allocates nothing of its own but the answer.
std::string& Reusado() {
    thread_local std::string texto;
    texto.clear();
    return texto;
}

// The words of one whole number, or of each of a batch.
py::object NumerosEnLetras(py::handle numero, std::string_view generoNombre,
                           std::string_view cajaNombre, bool legado) {
    const moneda::Genero genero = palabras::Genero(generoNombre);
    const moneda::Caja caja = palabras::Caja(cajaNombre);
    const int generoAntiguo = moneda::CodigoDeGenero(genero), caso = moneda::CodigoDeCaso(caja);
    const auto escribir = [&](long long n, std::string& salida) {
        if (legado)
            salida += moneda::utf8::NumeroALetras(n, generoAntiguo, caso);
        else
            moneda::NumeroEnPalabras(n, genero, caja, salida);
        return true;
    };
    if (!lotes::EsLote(numero)) {
        const long long n = EnteroOError(numero);
        std::string& texto = Reusado();
        escribir(n, texto);
        return lotes::Texto(texto);
    }
    return lotes::Escribir(numero, Entero, escribir);
}

// The words of one amount, or of each of a batch.
py::object ImportesEnLetras(py::handle importe, std::string_view unidadesNombre,
                            std::string_view cajaNombre, bool legado) {
    const moneda::Unidades& unidades = Unidades(unidadesNombre);
    const moneda::Caja caja = palabras::Caja(cajaNombre);
    if (legado && (unidadesNombre != "euros" || caja != moneda::Caja::minusculas))
        throw py::value_error("el texto antiguo es solo en euros y minúsculas");
    const auto escribir = [&](COleCurrency c, std::string& salida) {
        if (legado)
            salida += moneda::utf8::ImporteEnLetras(c);
        else
            moneda::ImporteEnPalabras(c, unidades, caja, salida);
        return true;
    };
    if (importes::EsDecimal(importe) || !lotes::EsLote(importe)) {
        const COleCurrency c = importes::Importe(importe);
        std::string& texto = Reusado();
        escribir(c, texto);
        return lotes::Texto(texto);
    }
    return lotes::Escribir(importe, importes::ImporteDeElemento, escribir);
}

py::object LeerImportesEnLetras(py::handle texto, const std::string& unidadesNombre) {
    const moneda::Unidades& unidades = Unidades(unidadesNombre);
    if (!lotes::EsLote(texto)) {
        const auto utf8 = lotes::Utf8(texto);
        if (!utf8) throw py::type_error("se espera un texto");
        const auto leido = moneda::LeerImporteEnPalabras(*utf8, unidades);
        if (!leido)
            throw py::value_error(std::string(moneda::DescribirError(leido.error)) +
                                  " en la posición " + std::to_string(leido.posicion));
        return importes::Decimal(leido.valor);
    }
    return lotes::Leer(
        texto,
        [&](std::string_view t) {
            const auto leido = moneda::LeerImporteEnPalabras(t, unidades);
            return leido ? std::optional(leido.valor) : std::nullopt;
        },
        importes::Decimal);
}

// ---- Called by the vectorcall protocol ----------------------------------------------
//
// numero_en_letras and importe_en_letras are called once per value in Python
// loops, so they are plain CPython functions taking their arguments by the
// vectorcall protocol: pybind11's dispatcher, with its conversion of the
// options to std::string, cost more than writing the words.

// A function's parameters: the first `posicionales` may come by position,
// every one by name; the first is required.
struct Parametros {
    const char* funcion;
    std::array<const char*, 4> nombres;
    std::size_t posicionales;
};

// Each argument in valores[i] by its parameter, nullptr where not given; false
// with TypeError set for an argument too many, unknown, given twice or missing.
bool Repartir(const Parametros& p, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
              std::array<PyObject*, 4>& valores) {
    const auto error = [&](const std::string& que) {
        PyErr_SetString(PyExc_TypeError, (std::string(p.funcion) + "(): " + que).c_str());
        return false;
    };
    valores.fill(nullptr);
    if (nargs < 0 || static_cast<std::size_t>(nargs) > p.posicionales)
        return error("a lo sumo " + std::to_string(p.posicionales) + " argumentos por posición");
    for (Py_ssize_t i = 0; i < nargs; ++i) valores[static_cast<std::size_t>(i)] = args[i];
    const Py_ssize_t nombrados = kwnames ? PyTuple_GET_SIZE(kwnames) : 0;
    for (Py_ssize_t k = 0; k < nombrados; ++k) {
        PyObject* nombre = PyTuple_GET_ITEM(kwnames, k);
        std::size_t j = 0;
        while (j < p.nombres.size() && PyUnicode_CompareWithASCIIString(nombre, p.nombres[j]) != 0)
            ++j;
        if (j == p.nombres.size())
            return error("argumento desconocido '" +
                         std::string(lotes::Utf8(nombre).value_or("?")) + "'");
        if (valores[j]) return error("el argumento " + std::string(p.nombres[j]) + ", dos veces");
        valores[j] = args[nargs + k];
    }
    if (!valores[0]) return error("falta el argumento " + std::string(p.nombres[0]));
    return true;
}

// An option's text (str, or bytes as pybind11 took them), its default when
// not given.
std::string_view Opcion(PyObject* valor, std::string_view porDefecto, const char* nombre) {
    if (!valor) return porDefecto;
    if (PyBytes_Check(valor))
        return {PyBytes_AS_STRING(valor), static_cast<std::size_t>(PyBytes_GET_SIZE(valor))};
    if (const auto utf8 = lotes::Utf8(valor)) return *utf8;
    throw py::type_error(std::string(nombre) + ": se espera un texto");
}

// legado: True or False; None, and what has a truth value as a number
// (0, 1, NumPy's bool), as pybind11 took them. False when not given.
bool Legado(PyObject* valor) {
    if (!valor || valor == Py_False || valor == Py_None) return false;
    if (valor == Py_True) return true;
    const PyNumberMethods* numero = Py_TYPE(valor)->tp_as_number;
    if (!numero || !numero->nb_bool) throw py::type_error("legado: se espera True o False");
    const int verdad = numero->nb_bool(valor);
    if (verdad < 0) throw py::error_already_set();
    return verdad != 0;
}

constexpr Parametros kNumero{"numero_en_letras", {"numero", "genero", "caja", "legado"}, 3};
constexpr Parametros kImporte{"importe_en_letras", {"importe", "unidades", "caja", "legado"}, 3};

PyObject* LlamarNumero(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    std::array<PyObject*, 4> v;
    if (!Repartir(kNumero, args, nargs, kwnames, v)) return nullptr;
    return Protegido([&] {
        return NumerosEnLetras(v[0], Opcion(v[1], "masculino", "genero"),
                               Opcion(v[2], "minusculas", "caja"), Legado(v[3]));
    });
}

PyObject* LlamarImporte(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    std::array<PyObject*, 4> v;
    if (!Repartir(kImporte, args, nargs, kwnames, v)) return nullptr;
    return Protegido([&] {
        return ImportesEnLetras(v[0], Opcion(v[1], "euros", "unidades"),
                                Opcion(v[2], "minusculas", "caja"), Legado(v[3]));
    });
}

template <auto funcion>
PyCFunction Funcion() {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(funcion));
}

PyMethodDef kLlamadas[] = {
    {"numero_en_letras", Funcion<&LlamarNumero>(), METH_FASTCALL | METH_KEYWORDS,
     "numero_en_letras(numero, genero='masculino', caja='minusculas', *, legado=False)\n--\n\n"
     "A whole number in words by today's rules: 21 \"veintiuno\", (21, \"apocopado\") "
     "\"veintiún\"; legado=True, the library's older text (\" veintiuno\")."},
    {"importe_en_letras", Funcion<&LlamarImporte>(), METH_FASTCALL | METH_KEYWORDS,
     "importe_en_letras(importe, unidades='euros', caja='minusculas', *, legado=False)\n--\n\n"
     "An amount rounded to cents in words by today's rules: \"veintiún euros con un "
     "céntimo\"; legado=True, the library's older text (\" veintiun Euros con un "
     "céntimos\")."},
};

}  // namespace

void RegistrarLetras(py::module_& m) {
    const py::object modulo = m.attr("__name__");
    for (PyMethodDef& llamada : kLlamadas) {
        PyObject* funcion = PyCFunction_NewEx(&llamada, nullptr, modulo.ptr());
        if (!funcion) throw py::error_already_set();
        m.attr(llamada.ml_name) = py::reinterpret_steal<py::object>(funcion);
    }
    m.def("leer_importe_en_letras", &LeerImportesEnLetras, py::arg("texto"),
          py::arg("unidades") = "euros",
          "The amount a text in words stands for, today's or the older texts, in any case: "
          "Decimal('21.01'); ValueError with the reason when it reads as none.");
}
