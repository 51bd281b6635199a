// Currency amounts as text, and the integer text builders the other families
// use.
//
// An amount v (a count of ten-thousandths) is split the same way by every
// formatter: f = |v| mod 10000; cents c = f / 100, plus one when f mod 100 is
// 50 or more (half up on the magnitude, so c runs 0-100); units u = |v| / 10000.
// The sign depends on v alone, so -0,0049 shows "-0,00". The formatters never
// read the status: the failure marker -2^63 shows "-922.337.203.685.477,58".
// The split works on the unsigned magnitude, exact for -2^63 too.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "AfxMessageBox.h"
#include "aritmetica.h"
#include <moneda/moneda.h>

using moneda_detail::Magnitud;
using moneda_detail::RellenarConEstrellas;

namespace {

constexpr int kMaxZeros = 46;  // RellenarCeros adds at most this many

struct Reparto {
    bool negativo;
    std::uint64_t unidades;
    unsigned centimos;  // 0-100 before any carry
};

Reparto Repartir(std::int64_t v) {
    const std::uint64_t magnitud = Magnitud(v);
    const auto f = static_cast<unsigned>(magnitud % 10000);
    return {v < 0, magnitud / 10000, f / 100 + (f % 100 >= 50 ? 1u : 0u)};
}

// The digits of m written backwards from `end`, with "." in front of the 4th,
// 7th, 10th and 13th digit from the right and nowhere else (a magnitude of 16
// digits or more keeps its leading digits ungrouped). Returns the first
// character written; `digitos` receives the count of digits.
char* EscribirAgrupado(std::uint64_t m, char* end, int& digitos) {
    char* p = end;
    int k = 0;
    if (m == 0) {
        *--p = '0';
        k = 1;
    }
    while (m != 0) {
        if (k == 3 || k == 6 || k == 9 || k == 12) *--p = '.';
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
        ++k;
    }
    digitos = k;
    return p;
}

// Sign, grouped units and, when wanted, "," and two cent digits.
CString TextoDeImporte(bool negativo, std::uint64_t unidades, int centimos) {
    std::array<char, 40> buffer;
    char* end = buffer.data() + buffer.size();
    char* p = end;
    if (centimos >= 0) {
        *--p = static_cast<char>('0' + centimos % 10);
        *--p = static_cast<char>('0' + centimos / 10);
        *--p = ',';
    }
    int digitos;
    p = EscribirAgrupado(unidades, p, digitos);
    if (negativo) *--p = '-';
    return CString(std::string_view(p, static_cast<std::size_t>(end - p)));
}

constexpr int kSinCentimos = -1;

}  // namespace

COleCurrency TextoAMoneda(CString texto) {
    COleCurrency cero(0, 0);
    COleCurrency resultado(0, 0);
    if (texto.IsEmpty()) return cero;
    try {
        if (!resultado.ParseCurrency(texto, 0, COleCurrency::kUserLocale)) return cero;
    } catch (const COleException&) {
        AfxMessageBox("OleException_IDlg_VC", MB_OK, 0);
        return cero;
    }
    return resultado;
}

CString MonedaATexto(COleCurrency importe) {
    Reparto r = Repartir(importe.m_cur);
    if (r.centimos == 100) {
        r.centimos = 0;
        ++r.unidades;
    }
    return TextoDeImporte(r.negativo, r.unidades, static_cast<int>(r.centimos));
}

CString MonedaATextoEntero(COleCurrency importe) {
    Reparto r = Repartir(importe.m_cur);
    if (r.centimos == 100) ++r.unidades;
    return TextoDeImporte(r.negativo, r.unidades, kSinCentimos);
}

CString EurosAPesetasTexto(COleCurrency importe) {
    // The rounding works on the cents already rounded by the split, so a
    // product ending in 0,4950 or more rounds up.
    Reparto r = Repartir((importe * 166).m_cur);
    if (r.centimos >= 50) ++r.unidades;
    return TextoDeImporte(r.negativo, r.unidades, kSinCentimos);
}

CString PesetasAEurosTexto(COleCurrency importe) { return MonedaATexto(importe / 166); }

COleCurrency RedondearMoneda(COleCurrency importe) {
    // Half away from zero to a multiple of 100 ten-thousandths. The units are
    // kept in 64 bits, so every amount rounds right; the result cannot leave
    // the range, since the largest magnitudes end in ,5807 and ,5808.
    const std::int64_t v = importe.m_cur;
    std::int64_t unidades = v / 10000;
    const std::int64_t resto = v % 10000;
    std::int64_t centimos = resto / 100;
    const std::int64_t medio = resto % 100 < 0 ? -(resto % 100) : resto % 100;
    if (medio >= 50) {
        centimos += v >= 0 ? 1 : -1;
        if (centimos == 100) {
            centimos = 0;
            ++unidades;
        }
    }
    return COleCurrency::FromCount(unidades * 10000 + centimos * 100);
}

CString EnteroATexto(long long valor, int sinRelleno, int ancho) {
    std::array<char, 32> buffer;
    char* end = buffer.data() + buffer.size();
    int digitos;
    char* p = EscribirAgrupado(Magnitud(valor), end, digitos);
    if (valor < 0) *--p = '-';
    const std::string_view texto(p, static_cast<std::size_t>(end - p));
    if (sinRelleno != 0) return CString(texto);
    return RellenarConEstrellas(texto, digitos, ancho);
}

CString EnteroATexto(int valor, int sinRelleno, int ancho) {
    return EnteroATexto(static_cast<long long>(valor), sinRelleno, ancho);
}

CString EnteroATexto(long valor, int sinRelleno, int ancho) {
    return EnteroATexto(static_cast<long long>(valor), sinRelleno, ancho);
}

CString EnteroACifras(int valor) {
    std::array<char, 16> buffer;
    char* end = buffer.data() + buffer.size();
    char* p = end;
    std::uint64_t m = Magnitud(valor);
    do {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (valor < 0) *--p = '-';
    return CString(std::string_view(p, static_cast<std::size_t>(end - p)));
}

CString RellenarCeros(CString texto, int n) {
    // The last n characters of 46 zeros followed by the text.
    if (n <= 0) return CString();
    const auto largo = static_cast<std::size_t>(texto.GetLength());
    const auto ancho = static_cast<std::size_t>(n);
    if (ancho <= largo) return texto.Right(n);
    const std::size_t ceros = std::min(ancho - largo, static_cast<std::size_t>(kMaxZeros));
    CString::CheckLength(ceros + largo);
    std::string resultado;
    resultado.reserve(ceros + largo);
    resultado.append(ceros, '0');
    resultado += texto.Str();
    return CString(std::move(resultado));
}
