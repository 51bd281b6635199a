// Doubles and integers as text, and the library's integer division.
//
// DoubleATexto writes an amount with exactly two decimals, truncated toward
// zero on the magnitude (never rounded): 0.29, whose double lies just below,
// gives "0,28", and -0.001 gives "-0,00". Thousands are grouped with "." all the way up; "*" fill
// goes in front of the sign. DoubleACifras writes every decimal of the binary value with "," and no
// grouping: 1.1 gives "1,100000000000000088817841970012523233890533447265625".
//
// A fill is as wide as asked: a huge `ancho` asks for that many stars, and
// beyond what a text can hold (INT_MAX characters) it runs out of memory.
// Infinities and not-a-number values have no digits; both routines write
// "inf", "-inf" or "nan" for them (a NaN's sign bit is ignored).
//
// The three divisions truncate toward zero like C++'s own "/" and "%", and
// answer every pair of operands:
//   b = 0             quotient 0 and remainder a (so a == b * q + r still holds)
//   -2^31 / -1        the quotient 2^31 wraps to -2^31, the remainder is 0
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "aritmetica.h"
#include <moneda/moneda.h>

using moneda_detail::Envolver32;
using moneda_detail::RellenarConEstrellas;

namespace {

constexpr std::string_view kInfinito = "inf";
constexpr std::string_view kInfinitoNegativo = "-inf";
constexpr std::string_view kNoNumero = "nan";

// 2^64 as a double: products below it fit the unsigned 64-bit count.
constexpr double kDosALa64 = 18446744073709551616.0;

// The text for a value that has no digits, or an empty view for a finite one.
std::string_view TextoNoFinito(double valor) {
    if (std::isnan(valor)) return kNoNumero;
    if (std::isinf(valor)) return valor < 0 ? kInfinitoNegativo : kInfinito;
    return {};
}

// The exact decimal digits of a non-negative whole double, appended to `out`
// (nothing for 0). Any double of 2^53 or more is whole, and fixed notation
// with no decimals writes its exact value without depending on the locale.
void AnadirEnteroExacto(std::string& out, double entero) {
    if (entero == 0) return;
    moneda_detail::AnadirFijo(out, entero, 0);
}

void AnadirEntero(std::string& out, std::uint64_t n) {
    if (n == 0) return;
    std::array<char, 24> buffer;
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    out.append(buffer.data(), r.ptr);
}

// The digits of the magnitude in cents, truncated toward zero. Up to 2^64 the
// product is taken in double precision, as the two-decimal text always has
// been (so 0.29 gives 28). Beyond, the magnitude is a whole number and its own
// exact digits followed by "00" are the true count of cents.
std::string CentimosTruncados(double magnitud) {
    std::string digitos;
    const double producto = magnitud * 100.0;
    if (producto < kDosALa64) {
        AnadirEntero(digitos, static_cast<std::uint64_t>(producto));
    } else {
        AnadirEnteroExacto(digitos, magnitud);
        digitos += "00";
    }
    return digitos;
}

CString ConRelleno(std::string texto, int k, int sinRelleno, int ancho) {
    if (sinRelleno != 0 || k > ancho) return CString(std::move(texto));
    return RellenarConEstrellas(texto, k, ancho);
}

// Integer quotient and remainder in 64 bits, where neither b = 0 nor
// -2^31 / -1 can trap; see the file comment for what they give.
struct Division {
    std::int64_t cociente;
    std::int64_t resto;
};

Division Dividir(int a, int b) {
    if (b == 0) return {0, a};
    return {static_cast<std::int64_t>(a) / b, static_cast<std::int64_t>(a) % b};
}

}  // namespace

CString DoubleATexto(double valor, int sinRelleno, int ancho) {
    // Counted as three digits for the fill, like "0,00".
    constexpr int kDigitosNoFinito = 3;
    if (const std::string_view t = TextoNoFinito(valor); !t.empty())
        return ConRelleno(std::string(t), kDigitosNoFinito, sinRelleno, ancho);

    // The sign depends on the value alone, as in the currency texts: a value
    // between -0.01 and 0 shows "-0,00" (negative zero is not below 0).
    const bool negativo = valor < 0;
    std::string digitos = CentimosTruncados(std::fabs(valor));
    // Below one unit the text is completed to "0," and two digits; each added
    // "0" counts as a digit for the fill.
    if (digitos.size() < 3) digitos.insert(0, 3 - digitos.size(), '0');
    const auto k = static_cast<int>(digitos.size());

    std::string texto;
    texto.reserve(digitos.size() + digitos.size() / 3 + 2);
    if (negativo) texto += '-';
    // Digit j counts from the right (0 = last cent): "," follows digit 2, and
    // "." follows digits 5, 8, 11, ... so every group of three is marked.
    for (int i = 0; i < k; ++i) {
        const int j = k - 1 - i;
        texto += digitos[static_cast<std::size_t>(i)];
        if (j == 2)
            texto += ',';
        else if (j >= 5 && (j - 2) % 3 == 0)
            texto += '.';
    }
    return ConRelleno(std::move(texto), k, sinRelleno, ancho);
}

CString EnteroATextoCeros(int valor, int n) { return RellenarCeros(EnteroATexto(valor, 1, 10), n); }

int CocienteEntero(int a, int b) { return Envolver32(Dividir(a, b).cociente); }

int RestoEntero(int a, int b) { return Envolver32(Dividir(a, b).resto); }

int CocienteRedondeado(int a, int b) {
    // Half up on a quotient of 0 or more; a negative quotient truncates toward
    // zero (-7 / 2 gives -3). For 32-bit operands the exact test 2|r| >= |b|
    // is the same as the double quotient's fraction reaching 0.5.
    const Division d = Dividir(a, b);
    const bool positivo = (a < 0) == (b < 0);
    const std::int64_t r = d.resto < 0 ? -d.resto : d.resto;
    const std::int64_t divisor = b < 0 ? -static_cast<std::int64_t>(b) : b;
    const bool sube = b != 0 && positivo && r != 0 && 2 * r >= divisor;
    return Envolver32(d.cociente + (sube ? 1 : 0));
}

CString DoubleACifras(double valor) {
    if (const std::string_view t = TextoNoFinito(valor); !t.empty()) return CString(t);
    if (valor == 0) return CString("0");

    std::string texto;
    if (valor < 0) {
        texto += '-';
        valor = -valor;
    }
    double entero;
    double fraccion = std::modf(valor, &entero);
    AnadirEnteroExacto(texto, entero);
    texto += ',';
    // Each product is rounded to the nearest double; the lowest set bit of the
    // fraction moves up at every step, so the loop ends within 1075 steps.
    while (fraccion > 0) {
        double digito;
        fraccion = std::modf(fraccion * 10.0, &digito);
        texto += static_cast<char>('0' + static_cast<int>(digito));
    }
    return CString(std::move(texto));
}
