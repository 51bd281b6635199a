// Amounts at the edge: Python's decimal.Decimal, int and Spanish-notation
// text in; Decimal out. Never a binary float: a float is refused, because
// 0.1 is not one tenth and the library counts exact ten-thousandths.
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <optional>

#include <moneda/COleCurrency.h>

namespace importes {

namespace py = pybind11;

// Looks up decimal.Decimal, and checks whether its values can be read in
// place; called once, when the module is imported.
void Preparar();

// Whether a value is a decimal.Decimal itself (no subclass): one amount,
// told from a batch without asking for more.
bool EsDecimal(py::handle valor);

// Whether Decimals are read in place (CPython's _decimal), not by their text.
bool DecimalEnSitio();

// The amount of a Decimal, an int or a text, as a count of ten-thousandths of
// a unit. A text is read by the library's TextoAMoneda ("1.234,56 €"; a text
// it cannot read is zero). Raises TypeError for a float or any other type,
// and ValueError for a Decimal that is not finite or has more than four
// decimals, for an amount beyond the library's 64-bit range, and for a text
// with a character code page 1252 lacks.
COleCurrency Importe(py::handle valor);

// The same for each element of a batch, nothing where Importe raises.
std::optional<COleCurrency> ImporteDeElemento(py::handle valor);

// The exact Decimal of an amount, with at least two decimals: 1234,5 is
// Decimal("1234.50"), 0,1234 Decimal("0.1234").
py::object Decimal(COleCurrency importe);

}  // namespace importes
