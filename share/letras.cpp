// Numbers and amounts in Spanish words.
//
// Every word carries one leading blank and none after it, so a non-empty
// result begins with one blank and has single blanks between its words;
// callers that put a word of their own in front rely on it. The sign of a
// number is never written (the amounts write their own sign word), and the
// magnitude is taken exactly, -2^63 included. The gender decides one,
// twenty-one and the hundreds; the counts in front of " Millones" and " Mil"
// are always in small letters, and the case code then re-cases the whole
// text: 0 capitals, 1 small letters, any other as built. Only ASCII letters
// change case, so "é" and "ó" stay small (" DIECISéIS").
//
// Kept as users know them: " Un Milllón" with three l's, the plural unit
// word for one unit (" Un Euros"), and a million counted in the millions
// (10^12 is " un milllón Millones"): there is no larger unit word.
//
// Not checked: the gender code. Outside 0-2 the hundreds are feminine and
// one and twenty-one have no word (31 gives " Treinta y").
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "aritmetica.h"
#include "moneda.h"

using moneda_detail::Magnitud;

namespace {

using Palabra = std::string_view;

// Gender codes; any other value has no word for one and twenty-one.
constexpr int kMasculino = 0;
constexpr int kFemenino = 1;
constexpr int kMasculinoSolo = 2;

// ---- Vocabulary (code page 1252) -------------------------------------------

constexpr Palabra kCero = " Cero";
constexpr std::array<Palabra, 3> kUno{" Un", " Una", " Uno"};  // by gender
constexpr std::array<Palabra, 3> kVeintiuno{" Veintiun", " Veintiuna", " Veintiuno"};
// 2-9; 0 and 1 are not looked up here.
constexpr std::array<Palabra, 10> kUnidades{
    "", "", " Dos", " Tres", " Cuatro", " Cinco", " Seis", " Siete", " Ocho", " Nueve"};
// 10-19
constexpr std::array<Palabra, 10> kDiecis{
    " Diez",       " Once",        " Doce",      " Trece",      " Catorce",
    " Quince",     " Diecis\xE9" "is", " Diecisiete", " Dieciocho", " Diecinueve"};
// 20-29; 21 by gender.
constexpr std::array<Palabra, 10> kVeintes{
    " Veinte",       "",             " Veintid\xF3" "s", " Veintitr\xE9" "s", " Veinticuatro",
    " Veinticinco",  " Veintis\xE9" "is", " Veintisiete", " Veintiocho", " Veintinueve"};
// 30-90 by tens.
constexpr std::array<Palabra, 10> kDecenas{
    "", "", "", " Treinta", " Cuarenta", " Cincuenta", " Sesenta", " Setenta", " Ochenta",
    " Noventa"};
constexpr Palabra kY = " y";
constexpr Palabra kCien = " Cien";      // exactly one hundred
constexpr Palabra kCiento = " Ciento";  // one hundred and more
// 200-900 by hundreds.
constexpr std::array<Palabra, 10> kCientos{
    "", "", " Doscientos", " Trescientos", " Cuatrocientos", " Quinientos", " Seiscientos",
    " Setecientos", " Ochocientos", " Novecientos"};
constexpr std::array<Palabra, 10> kCientas{
    "", "", " Doscientas", " Trescientas", " Cuatrocientas", " Quinientas", " Seiscientas",
    " Setecientas", " Ochocientas", " Novecientas"};
constexpr Palabra kMil = " Mil";
constexpr Palabra kUnMillon = " Un Milll\xF3n";
constexpr Palabra kMillones = " Millones";

// ---- Fixed words of the amounts ---------------------------------------------

constexpr Palabra kMenos = " Menos";
constexpr Palabra kEuros = " Euros";
constexpr Palabra kCon = " con";
constexpr Palabra kCentimos = " Centimos";
constexpr Palabra kPesetas = " Pesetas";
// ImporteEnLetras has words of its own.
constexpr Palabra kMenosImporte = "menos ";
constexpr Palabra kCentimosImporte = " c\xE9ntimos";
constexpr Palabra kCeroImporte = "cero Euros";

constexpr int kMayusculas = 0;
constexpr int kMinusculas = 1;

constexpr std::uint64_t kMillon = 1000000;

// ---- Building ----------------------------------------------------------------

Palabra PorGenero(const std::array<Palabra, 3>& formas, int genero) {
    return genero >= kMasculino && genero <= kMasculinoSolo ? formas[static_cast<std::size_t>(genero)]
                                                            : Palabra();
}

void AplicarCaso(std::string& t, std::size_t desde, int caso) {
    if (caso == kMayusculas) {
        for (std::size_t i = desde; i < t.size(); ++i)
            if (t[i] >= 'a' && t[i] <= 'z') t[i] = static_cast<char>(t[i] - 'a' + 'A');
    } else if (caso == kMinusculas) {
        for (std::size_t i = desde; i < t.size(); ++i)
            if (t[i] >= 'A' && t[i] <= 'Z') t[i] = static_cast<char>(t[i] - 'A' + 'a');
    }
}

void AnadirPalabras(std::string& t, std::uint64_t n, int genero);

// A count in front of " Millones" or " Mil": its words in small letters.
void AnadirCuenta(std::string& t, std::uint64_t n, int genero) {
    const std::size_t desde = t.size();
    AnadirPalabras(t, n, genero);
    AplicarCaso(t, desde, kMinusculas);
}

// The words of n, as built, appended to t. A count of millions is at most
// 2^64 / 10^6, so the counts nest at most three deep whatever the number.
void AnadirPalabras(std::string& t, std::uint64_t n, int genero) {
    if (n == 0) {
        t += kCero;
        return;
    }
    if (n >= kMillon) {
        const std::uint64_t m = n / kMillon;
        if (m == 1) {
            t += kUnMillon;
        } else {
            AnadirCuenta(t, m, kMasculino);  // millions are counted in the masculine
            t += kMillones;
        }
        n %= kMillon;
    }
    if (n >= 1000) {
        const std::uint64_t k = n / 1000;
        if (k != 1) AnadirCuenta(t, k, genero);  // never " Un Mil"
        t += kMil;
        n %= 1000;
    }
    if (n >= 100) {
        const std::uint64_t h = n / 100;
        const bool masculino = genero == kMasculino || genero == kMasculinoSolo;
        if (h == 1) t += n == 100 ? kCien : kCiento;
        else t += (masculino ? kCientos : kCientas)[h];
        n %= 100;
    }
    if (n >= 30) {
        t += kDecenas[n / 10];
        if (n % 10 != 0) t += kY;
        n %= 10;
    }
    if (n >= 20) {
        t += n == 21 ? PorGenero(kVeintiuno, genero) : kVeintes[n - 20];
        n = 0;
    } else if (n >= 10) {
        t += kDiecis[n - 10];
        n = 0;
    }
    if (n == 1) t += PorGenero(kUno, genero);
    else if (n != 0) t += kUnidades[n];
}

// The words of n appended to t in the given case.
void AnadirNumero(std::string& t, std::uint64_t n, int genero, int caso) {
    const std::size_t desde = t.size();
    AnadirPalabras(t, n, genero);
    AplicarCaso(t, desde, caso);
}

constexpr std::size_t kReserva = 160;  // room for most amounts without regrowing

}  // namespace

CString NumeroALetras(long long numero, int genero, int caso) {
    std::string t;
    t.reserve(kReserva);
    AnadirNumero(t, Magnitud(numero), genero, caso);
    return CString(std::move(t));
}

CString NumeroALetras(long numero, int genero, int caso) {
    return NumeroALetras(static_cast<long long>(numero), genero, caso);
}

CString NumeroALetras(int numero, int genero, int caso) {
    return NumeroALetras(static_cast<long long>(numero), genero, caso);
}

CString ImporteEnLetras(COleCurrency importe) {
    // Half away from zero to whole cents, on the magnitude of the count of
    // ten-thousandths; a hundred rounded cents carry into the euros.
    const std::int64_t v = importe.m_cur;
    const std::uint64_t magnitud = Magnitud(v);
    const std::uint64_t resto = magnitud % 10000;
    std::uint64_t centimos = resto / 100 + (resto % 100 >= 50 ? 1 : 0);
    std::uint64_t euros = magnitud / 10000;
    if (centimos == 100) {
        centimos = 0;
        ++euros;
    }
    if (euros == 0 && centimos == 0) return CString(kCeroImporte);  // no sign on zero

    std::string t;
    t.reserve(kReserva);
    if (v < 0) t += kMenosImporte;
    if (euros > 0) {
        AnadirNumero(t, euros, kMasculino, kMinusculas);
        t += kEuros;
        if (centimos > 0) t += kCon;
    }
    if (centimos > 0) {
        AnadirNumero(t, centimos, kMasculino, kMinusculas);
        t += kCentimosImporte;
    }
    return CString(std::move(t));
}

CString CImporte::EurosEnLetras(int caso) const {
    // Whole euros truncate toward zero on the magnitude; the cents are exact,
    // the last two digits of the held count.
    const std::uint64_t magnitud = Magnitud(m_centimos);
    std::string t;
    t.reserve(kReserva);
    if (m_centimos < 0) t += kMenos;
    AnadirPalabras(t, magnitud / 100, kMasculino);
    t += kEuros;
    if (const std::uint64_t centimos = magnitud % 100; centimos != 0) {
        t += kCon;
        AnadirPalabras(t, centimos, kMasculino);
        t += kCentimos;
    }
    AplicarCaso(t, 0, caso);
    return CString(std::move(t));
}

CString CImporte::PesetasEnLetras(int caso) const {
    const std::int32_t pesetas = Pesetas();
    std::string t;
    t.reserve(kReserva);
    if (pesetas < 0) t += kMenos;
    AnadirPalabras(t, Magnitud(pesetas), kFemenino);
    t += kPesetas;
    AplicarCaso(t, 0, caso);
    return CString(std::move(t));
}
