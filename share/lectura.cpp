// Numbers read from text typed in Spanish notation; no reader ever fails.
//
// Only the ASCII digits are digits. The whole-number readers accumulate the
// digits, stop at the first ",", skip every other character, and negate when
// the very first character is "-" (" -5" reads 5, "--5" reads -5). The 32-bit
// and 64-bit readers wrap modulo 2^32 and 2^64: they accumulate in unsigned
// arithmetic, where wrapping is defined, and convert back at the end.
#include <cmath>
#include <limits>
#include <string_view>

#include "aritmetica.h"
#include <moneda/moneda.h>

using moneda_detail::EsDigito;

namespace {

template <typename Valor>
Valor LeerParteEntera(std::string_view texto) {
    Valor valor = 0;
    for (char c : texto) {
        if (c == ',') break;
        if (EsDigito(c)) valor = valor * 10 + static_cast<Valor>(c - '0');
    }
    // The negated value: a double with no digits before the comma gives -0.0.
    if (!texto.empty() && texto.front() == '-') valor = -valor;
    return valor;
}

bool EsOperador(char c) { return c == ',' || c == '+' || c == '-' || c == '*' || c == '/'; }

// The state of one number between operators: the digits read so far and the
// count of decimals plus one (0 while reading whole digits).
struct Numero {
    double acumulado;
    int decimales;

    double Valor() const {
        return decimales > 0 ? acumulado / Potencia(10.0, decimales - 1) : acumulado;
    }
};

// Reads the characters of one number. "." goes back to whole digits;
// characters other than digits and "." are skipped.
Numero LeerNumero(std::string_view tramo, Numero numero) {
    for (char c : tramo) {
        if (EsDigito(c)) {
            numero.acumulado = numero.acumulado * 10 + (c - '0');
            // Past about 310 decimals the scale is infinite, so saturating the
            // count changes no result and keeps the int from overflowing.
            if (numero.decimales != 0 && numero.decimales < std::numeric_limits<int>::max())
                ++numero.decimales;
        } else if (c == '.') {
            numero.decimales = 0;
        }
    }
    return numero;
}

// The value of an operator with the number on its left and the value of
// everything on its right. The "," adds the unscaled digits on its left.
double Aplicar(char operador, const Numero& izquierda, double derecha) {
    switch (operador) {
        case ',':
            return izquierda.acumulado + derecha;
        case '+':
            return derecha + izquierda.Valor();
        case '-':
            return izquierda.Valor() - derecha;
        case '*':
            return derecha * izquierda.Valor();
        default:
            return izquierda.Valor() / derecha;
    }
}

}  // namespace

int NumeroANumero(CString texto) {
    return static_cast<int>(LeerParteEntera<std::uint32_t>(texto.View()));
}

double NumeroANumeroDouble(CString texto) { return LeerParteEntera<double>(texto.View()); }

long long NumeroANumeroInt64(CString texto) {
    return static_cast<long long>(LeerParteEntera<std::uint64_t>(texto.View()));
}

// Defined by recursion on the first character: an operator applies to the
// value of the whole rest of the text, so the chain folds from the right. The
// same fold runs here as a loop from the right end, one number at a time,
// which gives the same floating-point operations in the same order without a
// stack frame per character. Each number starts fresh after an operator, or
// with one decimal pending after a ",", and the first with the caller's state.
double NumeroANumeroDoubleEx(CString texto, double acumulado, int decimales) {
    const std::string_view t = texto.View();
    double derecha = 0.0;
    char operadorDerecho = 0;  // none yet: the rightmost number gives its value
    std::size_t fin = t.size();
    for (std::size_t i = t.size();; --i) {
        const bool inicio = i == 0;
        if (inicio || EsOperador(t[i - 1])) {
            Numero numero{acumulado, decimales};
            if (!inicio) numero = {0.0, t[i - 1] == ',' ? 1 : 0};
            numero = LeerNumero(t.substr(i, fin - i), numero);
            derecha = operadorDerecho ? Aplicar(operadorDerecho, numero, derecha) : numero.Valor();
            if (inicio) return derecha;
            operadorDerecho = t[i - 1];
            fin = i - 1;
        }
    }
}

double Potencia(double base, int exponente) {
    // Repeated multiplication, as defined, so every result keeps its rounding.
    // Once the product repeats itself, with period one (0, 1, infinity) or two
    // (alternating signs), the rest of the loop is known and is skipped.
    double resultado = 1.0;
    for (int i = 0; i < exponente; ++i) {
        const double siguiente = resultado * base;
        if (moneda_detail::BitsDe(siguiente) == moneda_detail::BitsDe(resultado)) return resultado;
        if (moneda_detail::BitsDe(siguiente * base) == moneda_detail::BitsDe(resultado))
            return (exponente - i) % 2 == 0 ? resultado : siguiente;
        resultado = siguiente;
    }
    return resultado;
}
