// Currency amounts as text, and the integer text builders the other families
// use.
//
// TextoAMoneda reads a text under three conventions in turn, the first that
// reads it wins: Spanish, the user's locale, and a lone "." as the decimal
// point. Spanish comes first so that every text the formatters write reads
// back to its amount whatever the user's locale.
//
// Every formatter splits an amount with moneda_detail::Repartir (half up on the
// magnitude to cents 0-100, units apart, the sign the count's own), so
// -0,0049 shows "-0,00". The formatters never read the status: the failure
// marker -2^63 shows "-922.337.203.685.477,58".
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "AfxMessageBox.h"
#include "CurrencyParser.h"
#include "aritmetica.h"
#include <moneda/moneda.h>

using moneda_detail::EsDigito;
using moneda_detail::Magnitud;
using moneda_detail::RellenarConEstrellas;
using moneda_detail::Repartir;
using moneda_detail::RepartirConAcarreo;
using moneda_detail::Reparto;

namespace {

constexpr int kMaxZeros = 46;  // RellenarCeros adds at most this many

// The locale ids of TextoAMoneda's readings: Spanish (modern sort), whose
// conventions every result is written in, and English (United States), whose
// "." is the decimal point of a keypad.
constexpr LCID kLocaleEspanol = 0x0C0A;
constexpr LCID kLocalePuntoDecimal = 0x0409;

// One "." and no ",", and the "." not before exactly three digits, which
// would make it a thousands mark: "116.50", "1.5", ".5", "1234.5678".
bool PuntoDecimalSolo(std::string_view texto) {
    if (std::count(texto.begin(), texto.end(), '.') != 1 ||
        texto.find(',') != std::string_view::npos)
        return false;
    const std::size_t punto = texto.find('.');
    std::size_t cifras = 0;
    while (punto + 1 + cifras < texto.size() && EsDigito(texto[punto + 1 + cifras])) ++cifras;
    return cifras != 3;
}

bool UsuarioLeeDistinto() {
    const NumberConventions usuario = UserConventions();
    return usuario.decimal != kSpanishConventions.decimal ||
           usuario.grouping != kSpanishConventions.grouping;
}

// ".000" to ".999": a group with the separator in front, written in one copy.
using TablaDeGrupos = std::array<std::array<char, 4>, 1000>;
constexpr TablaDeGrupos HacerGrupos() {
    TablaDeGrupos t{};
    for (int g = 0; g < 1000; ++g)
        t[g] = {'.', static_cast<char>('0' + g / 100), static_cast<char>('0' + g / 10 % 10),
                static_cast<char>('0' + g % 10)};
    return t;
}
#ifdef __EMSCRIPTEN__
// The WebAssembly module is downloaded: there the table is worked out once as
// it starts, rather than carried in its bytes. A call through a function keeps
// the compiler from writing it out as constant data.
[[gnu::noinline]] TablaDeGrupos HacerGruposAlArrancar() { return HacerGrupos(); }
const TablaDeGrupos kGrupos = HacerGruposAlArrancar();
#else
constexpr TablaDeGrupos kGrupos = HacerGrupos();
#endif

// The digits of m written backwards from `end`, with "." in front of the 4th,
// 7th, 10th and 13th digit from the right and nowhere else (a magnitude of 16
// digits or more keeps its leading digits ungrouped). Returns the first
// character written; `digitos` receives the count of digits.
char* EscribirAgrupado(std::uint64_t m, char* end, int& digitos) {
    char* p = end;
    int k = 0;
    for (; m >= 1000 && k < 12; m /= 1000, k += 3) {
        p -= 4;
        std::memcpy(p, kGrupos[m % 1000].data(), 4);
    }
    do {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
        ++k;
    } while (m != 0);
    digitos = k;
    return p;
}

// Room for the longest amount text, 23 bytes: "-", the 15 whole digits of
// 2^63 / 10^4 with four ".", "," and two cent digits.
constexpr std::size_t kLargoImporte = 32;
using BufferDeImporte = std::array<char, kLargoImporte>;

// Sign, grouped units and, when wanted, "," and two cent digits, written at
// the end of the buffer; the view is the text.
std::string_view EscribirImporte(BufferDeImporte& buffer, bool negativo, std::uint64_t unidades,
                                 int centimos) {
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
    return std::string_view(p, static_cast<std::size_t>(end - p));
}

CString TextoDeImporte(bool negativo, std::uint64_t unidades, int centimos) {
    BufferDeImporte buffer;
    return CString(EscribirImporte(buffer, negativo, unidades, centimos));
}

constexpr int kSinCentimos = -1;

}  // namespace

COleCurrency TextoAMoneda(CString texto) {
    COleCurrency cero(0, 0);
    COleCurrency resultado(0, 0);
    if (texto.IsEmpty()) return cero;
    // A reading that fails, because the text is no number or is out of range
    // under those conventions, hands the text on to the next one.
    try {
        if (resultado.ParseCurrency(texto, 0, kLocaleEspanol)) return resultado;
        if (UsuarioLeeDistinto() && resultado.ParseCurrency(texto, 0, COleCurrency::kUserLocale))
            return resultado;
        if (PuntoDecimalSolo(texto.View()) &&
            resultado.ParseCurrency(texto, 0, kLocalePuntoDecimal))
            return resultado;
        return cero;
    } catch (const COleException&) {
        AfxMessageBox("OleException_IDlg_VC", MB_OK, 0);
        return cero;
    }
}

CString MonedaATexto(COleCurrency importe) {
    const Reparto r = RepartirConAcarreo(importe.m_cur);
    return TextoDeImporte(r.negativo, r.unidades, static_cast<int>(r.centimos));
}

void MonedaATexto(COleCurrency importe, std::string& salida) {
    const Reparto r = RepartirConAcarreo(importe.m_cur);
    BufferDeImporte buffer;
    salida += EscribirImporte(buffer, r.negativo, r.unidades, static_cast<int>(r.centimos));
}

CString MonedaATextoEntero(COleCurrency importe) {
    Reparto r = Repartir(importe.m_cur);
    if (r.centimos == 100) ++r.unidades;
    return TextoDeImporte(r.negativo, r.unidades, kSinCentimos);
}

CString EurosAPesetasTexto(COleCurrency importe) {
    // The rounding works on the cents already rounded by the split, so a
    // product ending in 0,4950 or more rounds up.
    Reparto r = Repartir((importe * moneda_detail::kPesetasPorEuroEnteras).m_cur);
    if (r.centimos >= 50) ++r.unidades;
    return TextoDeImporte(r.negativo, r.unidades, kSinCentimos);
}

CString PesetasAEurosTexto(COleCurrency importe) {
    return MonedaATexto(importe / moneda_detail::kPesetasPorEuroEnteras);
}

COleCurrency RedondearMoneda(COleCurrency importe) {
    // Half away from zero to a multiple of 100 ten-thousandths. The units are
    // kept in 64 bits, so every amount rounds right; the result cannot leave
    // the range, since the largest magnitudes end in ,5807 and ,5808.
    const std::int64_t v = importe.m_cur;
    std::int64_t unidades = v / COleCurrency::kScale;
    const std::int64_t resto = v % COleCurrency::kScale;
    std::int64_t centimos = resto / 100;
    const std::int64_t medio = resto % 100 < 0 ? -(resto % 100) : resto % 100;
    if (medio >= 50) {
        centimos += v >= 0 ? 1 : -1;
        if (centimos == 100) {
            centimos = 0;
            ++unidades;
        }
    }
    return COleCurrency::FromCount(unidades * COleCurrency::kScale + centimos * 100);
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
