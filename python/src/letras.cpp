// Numbers and amounts in words, and the reader of amounts in words. By
// default, words by today's rules (<moneda/palabras.h>: "veintiún euros con
// un céntimo"); with legado=True, the library's older texts byte for byte
// (" veintiun Euros con un céntimos"), given back in UTF-8. Numbers go in as
// int, amounts as importes.h takes them; each routine takes one value or a
// batch (lotes.h), where an element it cannot take answers None.
#include <pybind11/pybind11.h>

#include <string>

#include "importes.h"
#include "lotes.h"
#include "palabras.h"
#include "registro.h"
#include <moneda/utf8.h>

namespace py = pybind11;

namespace palabras {

moneda::Genero Genero(const std::string& nombre) {
    if (nombre == "masculino") return moneda::Genero::masculino;
    if (nombre == "femenino") return moneda::Genero::femenino;
    if (nombre == "apocopado") return moneda::Genero::masculinoApocopado;
    throw py::value_error("genero: \"masculino\", \"femenino\" o \"apocopado\"");
}

moneda::Caja Caja(const std::string& nombre) {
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

const moneda::Unidades& Unidades(const std::string& nombre) {
    if (nombre == "euros") return moneda::kEuros;
    if (nombre == "pesetas") return moneda::kPesetas;
    throw py::value_error("unidades: \"euros\" o \"pesetas\"");
}

py::object NumerosEnLetras(py::handle numero, const std::string& generoNombre,
                           const std::string& cajaNombre, bool legado) {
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
        std::string texto;
        escribir(EnteroOError(numero), texto);
        return lotes::Texto(texto);
    }
    return lotes::Escribir(numero, Entero, escribir);
}

py::object ImportesEnLetras(py::handle importe, const std::string& unidadesNombre,
                            const std::string& cajaNombre, bool legado) {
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
    if (!lotes::EsLote(importe)) {
        std::string texto;
        escribir(importes::Importe(importe), texto);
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

}  // namespace

void RegistrarLetras(py::module_& m) {
    m.def("numero_en_letras", &NumerosEnLetras, py::arg("numero"), py::arg("genero") = "masculino",
          py::arg("caja") = "minusculas", py::kw_only(), py::arg("legado") = false,
          "A whole number in words by today's rules: 21 \"veintiuno\", (21, \"apocopado\") "
          "\"veintiún\"; legado=True, the library's older text (\" veintiuno\").");
    m.def("importe_en_letras", &ImportesEnLetras, py::arg("importe"), py::arg("unidades") = "euros",
          py::arg("caja") = "minusculas", py::kw_only(), py::arg("legado") = false,
          "An amount rounded to cents in words by today's rules: \"veintiún euros con un "
          "céntimo\"; legado=True, the library's older text (\" veintiun Euros con un "
          "céntimos\").");
    m.def("leer_importe_en_letras", &LeerImportesEnLetras, py::arg("texto"),
          py::arg("unidades") = "euros",
          "The amount a text in words stands for, today's or the older texts, in any case: "
          "Decimal('21.01'); ValueError with the reason when it reads as none.");
}
