// CImporte: an amount in whole euro cents, with pesetas at 166.386 per euro.
//
// Conversions between euros and pesetas round half up on a result of 0 or
// more and truncate toward zero below it, so they are not symmetric: 601
// cents give 1000 pesetas, -601 cents give -999. A converted amount that does
// not fit 32 bits saturates at -2^31 or 2^31 - 1. The digits read by
// AsignarTexto and the sum of two amounts wrap modulo 2^32, as 32-bit money
// arithmetic always has. The amounts in words live with the other words, in
// letras.cpp.
//
// Not checked: that an amount stays within about +-21 million euros, where
// every conversion is exact to the cent.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "aritmetica.h"
#include <moneda/moneda.h>

using moneda_detail::Envolver32;

namespace {

using moneda_detail::kPesetasPorEuro;

// The AsignarTexto reader's states: reading whole digits, just after a
// decimal mark, and just after a character outside the amount syntax. The
// state counts down by one after every character once it has left kEntero.
constexpr int kEntero = 5;
constexpr int kTrasSeparador = 3;
constexpr int kTrasOtro = 99;

// The width and decimals the shares are written with ("%10.5f").
constexpr int kAnchoCuota = 10;
constexpr int kDecimalesCuota = 5;

// The integral part of x, plus one when its fractional part is 0.5 or more:
// half up for x of 0 or more, truncation toward zero for negative x. A result
// outside the signed 32-bit range saturates at its nearer end; NaN gives 0.
std::int32_t RedondearSaturado(double x) {
    if (std::isnan(x)) return 0;
    const double entero = std::trunc(x);
    const double resultado = entero + (x - entero >= 0.5 ? 1.0 : 0.0);
    if (resultado >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (resultado <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(resultado);
}

// "%10.5f" in the C locale, whatever locale the process has set: the decimal
// point is always ".", the value right-aligned with blanks in ten characters.
CString FormatoCuota(double x) {
    std::string cifras;
    moneda_detail::AnadirFijo(cifras, x, kDecimalesCuota);
    std::string texto;
    if (cifras.size() < kAnchoCuota) texto.assign(kAnchoCuota - cifras.size(), ' ');
    texto += cifras;
    return CString(std::move(texto));
}

CImporte DesdeTexto(const CString& texto) {
    CImporte importe;
    importe.AsignarTexto(texto);
    return importe;
}

}  // namespace

double CImporte::Euros() const { return m_centimos / 100.0; }

std::int32_t CImporte::Pesetas() const {
    return RedondearSaturado(m_centimos * kPesetasPorEuro / 100.0);
}

void CImporte::AsignarPesetas(std::int32_t pesetas) {
    m_centimos = RedondearSaturado(pesetas * 100.0 / kPesetasPorEuro);
}

void CImporte::AsignarTexto(const CString& texto) {
    const std::string_view t = texto.View();
    int e = kEntero;
    bool negativo = false;
    std::uint32_t v = 0;  // unsigned, so the digits wrap modulo 2^32
    std::size_t i = 0;
    for (; i < t.size() && e > 0; ++i) {
        const char c = t[i];
        if (c == ',' || c == '.')
            e = kTrasSeparador;
        else if (c == '-')
            negativo = true;
        else if (moneda_detail::EsDigito(c))
            v = v * 10 + static_cast<std::uint32_t>(c - '0');
        else if (c != ' ')
            e = kTrasOtro;
        if (e != kEntero) --e;
    }
    // e is 5 with no separator, 2, 1 or 0 after one with that many decimals
    // still to come; anything else means a stray character ended the number,
    // which is then kept as read.
    if (e == kEntero || e == 2)
        v *= 100;
    else if (e == 1)
        v *= 10;
    if (e == kEntero || e <= 2) {
        // Half up on the magnitude at the third decimal: a following
        // character above "4" (as a signed byte) rounds the cents up.
        if (i < t.size() && static_cast<signed char>(t[i]) > '4') ++v;
    }
    m_centimos = Envolver32(negativo ? 0u - v : v);
}

CString CImporte::EurosATexto(int sinRelleno, int ancho) const {
    return DoubleATexto(Euros(), sinRelleno, ancho);
}

CString CImporte::PesetasATexto(int sinRelleno, int ancho) const {
    return EnteroATexto(Pesetas(), sinRelleno, ancho);
}

CImporte CImporte::operator+(const CImporte& otro) const {
    return CImporte(Envolver32(static_cast<std::uint32_t>(m_centimos) +
                               static_cast<std::uint32_t>(otro.m_centimos)));
}

// The shares are written to five decimals and read back, which rounds them
// half away from zero at the third decimal (AsignarTexto's rule).
CImporte CImporte::Iva16() const { return DesdeTexto(FormatoCuota(m_centimos * 16.0 / 10000.0)); }

CImporte CImporte::Irpf15() const {
    return DesdeTexto(FormatoCuota(-(m_centimos * 15.0 / 10000.0)));
}
