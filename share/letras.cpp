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
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "aritmetica.h"
#include "memoria_letras.h"
#include <moneda/moneda.h>

using moneda_detail::Magnitud;
using moneda_detail::RepartirConAcarreo;
using moneda_detail::Reparto;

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
// clang-format off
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
// clang-format on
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
constexpr int kComoSeEscribe = 2;  // any case code other than 0 and 1

constexpr std::uint64_t kMillon = 1000000;

// ---- The vocabulary in each letter case --------------------------------------
//
// Re-casing touches only ASCII letters, one byte at a time, so casing the
// whole text equals casing each word: the words are cased once, at compile
// time, and a result is written already in its case. Each word sits in an
// aligned slot of 16 bytes, the longest word (" Cuatrocientos") being 14, so
// that one fixed-size copy writes any word; the slot's last byte holds the
// word's length.

struct alignas(16) Ranura {
    std::array<char, 16> letras{};
    constexpr unsigned char Largo() const { return static_cast<unsigned char>(letras[15]); }
    constexpr void Anadir(char c) { letras[static_cast<unsigned char>(letras[15]++)] = c; }
};

constexpr Ranura Casada(Palabra palabra, int caso) {
    if (palabra.size() > 15) throw "a word longer than its slot";  // stops the compilation
    Ranura r;
    for (char c : palabra) {
        if (caso == kMayusculas) c = moneda_detail::MayusculaAscii(c);
        if (caso == kMinusculas) c = moneda_detail::MinusculaAscii(c);
        r.Anadir(c);
    }
    return r;
}

template <std::size_t N>
constexpr std::array<Ranura, N> Casadas(const std::array<Palabra, N>& palabras, int caso) {
    std::array<Ranura, N> r{};
    for (std::size_t i = 0; i < N; ++i) r[i] = Casada(palabras[i], caso);
    return r;
}

// Word ids: the position of each word in a vocabulary. Id 0 is the empty
// word, which writes nothing; the tables by digit keep an empty entry where
// no word exists, so that every digit indexes its table directly.
enum Id : unsigned char {
    kNada,
    kIdCero,
    kIdUno,                          // 3, by gender
    kIdVeintiuno = kIdUno + 3,       // 3, by gender
    kIdUnidades = kIdVeintiuno + 3,  // 10, by digit
    kIdDiecis = kIdUnidades + 10,
    kIdVeintes = kIdDiecis + 10,
    kIdDecenas = kIdVeintes + 10,
    kIdCientos = kIdDecenas + 10,
    kIdCientas = kIdCientos + 10,
    kIdY = kIdCientas + 10,
    kIdCien,
    kIdCiento,
    kIdMil,
    kIdUnMillon,
    kIdMillones,
    kIdMenos,  // the fixed words of CImporte
    kIdEuros,
    kIdCon,
    kIdCentimos,
    kIdPesetas,
    kNumPalabras
};

using Vocabulario = std::array<Ranura, kNumPalabras>;

template <std::size_t N>
constexpr void Casar(Vocabulario& v, int desde, const std::array<Palabra, N>& palabras, int caso) {
    for (std::size_t i = 0; i < N; ++i)
        v[static_cast<std::size_t>(desde) + i] = Casada(palabras[i], caso);
}

constexpr Vocabulario Hacer(int caso) {
    Vocabulario v{};
    v[kIdCero] = Casada(kCero, caso);
    Casar(v, kIdUno, kUno, caso);
    Casar(v, kIdVeintiuno, kVeintiuno, caso);
    Casar(v, kIdUnidades, kUnidades, caso);
    Casar(v, kIdDiecis, kDiecis, caso);
    Casar(v, kIdVeintes, kVeintes, caso);
    Casar(v, kIdDecenas, kDecenas, caso);
    Casar(v, kIdCientos, kCientos, caso);
    Casar(v, kIdCientas, kCientas, caso);
    v[kIdY] = Casada(kY, caso);
    v[kIdCien] = Casada(kCien, caso);
    v[kIdCiento] = Casada(kCiento, caso);
    v[kIdMil] = Casada(kMil, caso);
    v[kIdUnMillon] = Casada(kUnMillon, caso);
    v[kIdMillones] = Casada(kMillones, caso);
    v[kIdMenos] = Casada(kMenos, caso);
    v[kIdEuros] = Casada(kEuros, caso);
    v[kIdCon] = Casada(kCon, caso);
    v[kIdCentimos] = Casada(kCentimos, caso);
    v[kIdPesetas] = Casada(kPesetas, caso);
    return v;
}

constexpr std::array<Vocabulario, 3> kVocabularios{Hacer(kMayusculas), Hacer(kMinusculas),
                                                   Hacer(kComoSeEscribe)};

// ---- The words of a group below a thousand, by gender --------------------------
//
// Gender classes: 0, 1 and 2 are the codes; 3 stands for every other code.
// The words of a group are looked up whole instead of decided digit by digit:
// with digits that vary from call to call every decision would be a branch
// the processor guesses wrong half the time.

constexpr int kClases = 4;

constexpr int Clase(int genero) {
    return genero >= kMasculino && genero <= kMasculinoSolo ? genero : 3;
}

constexpr unsigned char PorGenero(int primera, int clase) {
    return clase < 3 ? static_cast<unsigned char>(primera + clase)
                     : static_cast<unsigned char>(kNada);
}

// The words of 0-99: tens, " y", units.
using TresPalabras = std::array<unsigned char, 3>;

constexpr TresPalabras DecenasYUnidades(int n, int clase) {
    const auto id = [](int i) { return static_cast<unsigned char>(i); };
    if (n >= 30) {
        const int u = n % 10;
        return {id(kIdDecenas + n / 10), u != 0 ? id(kIdY) : id(kNada),
                u == 1 ? PorGenero(kIdUno, clase) : id(u == 0 ? kNada : kIdUnidades + u)};
    }
    if (n >= 20)
        return {n == 21 ? PorGenero(kIdVeintiuno, clase) : id(kIdVeintes + n - 20), kNada, kNada};
    if (n >= 10) return {id(kIdDiecis + n - 10), kNada, kNada};
    if (n == 1) return {PorGenero(kIdUno, clase), kNada, kNada};
    return {n == 0 ? id(kNada) : id(kIdUnidades + n), kNada, kNada};
}

// The hundreds word of a group, by the hundreds digit and whether the rest is
// zero (" Cien" is exactly one hundred). Gender codes 0 and 2 are masculine,
// every other code feminine.
constexpr unsigned char Centena(int h, bool restoCero, int clase) {
    if (h == 0) return kNada;
    if (h == 1) return restoCero ? kIdCien : kIdCiento;
    const bool masculino = clase == kMasculino || clase == kMasculinoSolo;
    return static_cast<unsigned char>((masculino ? kIdCientos : kIdCientas) + h);
}

// The word ids of every group's pieces, by gender class: the hundreds word by
// the hundreds digit and whether the rest is zero, and the words of the rest.
struct IdsDeGrupo {
    std::array<std::array<std::array<unsigned char, 2>, 10>, kClases> centenas;
    std::array<std::array<TresPalabras, 100>, kClases> restos;
};

constexpr IdsDeGrupo HacerIdsDeGrupo() {
    IdsDeGrupo t{};
    for (int clase = 0; clase < kClases; ++clase) {
        for (int n = 0; n < 100; ++n) t.restos[clase][n] = DecenasYUnidades(n, clase);
        for (int h = 0; h < 10; ++h)
            for (int cero = 0; cero < 2; ++cero)
                t.centenas[clase][h][cero] = Centena(h, cero == 1, clase);
    }
    return t;
}

constexpr IdsDeGrupo kIdsDeGrupo = HacerIdsDeGrupo();

// ---- Groups in two pieces -------------------------------------------------------
//
// A group of 0-999 is written as two pieces, each one fixed-size copy: its
// hundreds word, a slot of the vocabulary, and the text of the rest, 0-99,
// copied whole from a table of the hundred rests of its case and gender
// class. Whole groups would take one copy fewer, but a table of a thousand
// groups for each case and class would not stay in the caches when cases and
// genders alternate from call to call; the rests of all twelve take 37.5 KB.
// The longest rest, " Cincuenta y Cuatro" and its like, takes 18 bytes; each
// sits in an aligned slot of 32, whose last byte holds the length. Rest 0 is
// the empty text.
struct alignas(16) Resto {
    std::array<char, 32> letras{};
    constexpr unsigned char Largo() const { return static_cast<unsigned char>(letras.back()); }
};

using Restos = std::array<std::array<std::array<Resto, 100>, kClases>, 3>;  // [caso][clase][n]

constexpr Resto HacerResto(const Vocabulario& v, const TresPalabras& palabras) {
    Resto r;
    std::size_t largo = 0;
    for (unsigned char id : palabras)
        for (std::size_t i = 0; i < v[id].Largo(); ++i) r.letras[largo++] = v[id].letras[i];
    if (largo >= r.letras.size()) throw "a rest longer than its slot";  // stops the compilation
    r.letras.back() = static_cast<char>(largo);
    return r;
}

constexpr Restos HacerRestos() {
    Restos t{};
    for (std::size_t caso = 0; caso < t.size(); ++caso)
        for (std::size_t clase = 0; clase < kClases; ++clase)
            for (std::size_t n = 0; n < 100; ++n)
                t[caso][clase][n] = HacerResto(kVocabularios[caso], kIdsDeGrupo.restos[clase][n]);
    return t;
}

#ifdef __EMSCRIPTEN__
// The WebAssembly module is downloaded: there the rests are worked out once as
// it starts, rather than carried in its bytes. A call through a function
// keeps the compiler from writing them out as constant data.
[[gnu::noinline]] Restos HacerRestosAlArrancar() { return HacerRestos(); }
const Restos kRestos = HacerRestosAlArrancar();
#else
constexpr Restos kRestos = HacerRestos();
#endif

// This source's share of the memory the words take (memoria_letras.h).
static_assert(sizeof(kVocabularios) + sizeof(kRestos) + sizeof(kIdsDeGrupo.centenas) <=
                  moneda::memoria_letras::kLetras,
              "the words' tables outgrow their share");

// The place of a case code's words in kVocabularios.
std::size_t IndiceDeCaso(int caso) { return caso == kMayusculas ? 0 : caso == kMinusculas ? 1 : 2; }

// The words of a text in the given case code.
const Vocabulario& EnCaso(int caso) { return kVocabularios[IndiceDeCaso(caso)]; }

// The counts in front of " Millones" and " Mil" are in small letters, unless
// the whole text goes to capitals.
std::size_t IndiceDeCuentas(int caso) {
    return IndiceDeCaso(caso == kMayusculas ? kMayusculas : kMinusculas);
}

// ---- Building ----------------------------------------------------------------
//
// A text is written into a buffer of kLargoMaximo bytes by functions that take
// the place to write at and return the end of what they wrote, so that the end
// stays in a register from word to word. Each word or group is one copy of its
// whole slot, past the end of its text; the next copy overwrites the rest.
//
// The longest number has four parts below a million (2^64 is about 18 million
// million millions), each of at most 70 bytes (" Cuatrocientos Cincuenta y
// Cuatro Mil" and its like), joined by three " Millones": 307 bytes; an amount
// adds at most 25 bytes of fixed words and 19 of cents. The buffer holds that
// with room to spare for the 32-byte copy of the last piece.
constexpr std::size_t kLargoMaximo = 512;
static_assert(kHolguraEnLetras >= kLargoMaximo, "in place, the words may take a whole buffer");

char* Poner(char* p, const Ranura& palabra) {
    std::memcpy(p, palabra.letras.data(), palabra.letras.size());
    return p + palabra.Largo();
}

char* Poner(char* p, const Resto& resto) {
    std::memcpy(p, resto.letras.data(), resto.letras.size());
    return p + resto.Largo();
}

char* Poner(char* p, Palabra palabra) {
    std::memcpy(p, palabra.data(), palabra.size());
    return p + palabra.size();
}

// Group n, 0-999, in the case at `caso` and the gender class `clase`; group
// 0 is the empty text.
[[gnu::always_inline]] inline char* PonerGrupo(char* p, std::size_t caso, std::size_t clase,
                                               std::uint64_t n) {
    const std::uint64_t resto = n % 100;
    p = Poner(p, kVocabularios[caso][kIdsDeGrupo.centenas[clase][n / 100][resto == 0 ? 1 : 0]]);
    return Poner(p, kRestos[caso][clase][resto]);
}

// The text `escribir` writes (it takes the place to write at and returns the
// end), as a CString.
template <typename Escribir>
CString Texto(Escribir escribir) {
    std::array<char, kLargoMaximo> b;
    const char* const fin = escribir(b.data());
    return CString(std::string_view(b.data(), static_cast<std::size_t>(fin - b.data())));
}

// The text `escribir` writes, written aside and appended to salida.
template <typename Escribir>
[[gnu::noinline]] void AnadirAparte(std::string& salida, Escribir escribir) {
    std::array<char, kLargoMaximo> b;
    const char* const fin = escribir(b.data());
    salida.append(b.data(), static_cast<std::size_t>(fin - b.data()));
}

// The text `escribir` writes, appended to salida. With room for the longest
// text to spare in its capacity, the words are written in place; otherwise
// they are written aside and appended, so that salida grows only as far as
// the text needs.
template <typename Escribir>
void AnadirA(std::string& salida, Escribir escribir) {
#if defined(__cpp_lib_string_resize_and_overwrite)
    const std::size_t antes = salida.size();
    if (salida.capacity() - antes >= kHolguraEnLetras) [[likely]] {
        salida.resize_and_overwrite(antes + kLargoMaximo, [&](char* texto, std::size_t) {
            return static_cast<std::size_t>(escribir(texto + antes) - texto);
        });
        return;
    }
#endif
    AnadirAparte(salida, escribir);
}

char* CuentaDeMillones(char* p, std::uint64_t m, std::size_t cuentas);

// The words of n in the case at `caso`, the counts in the case at `cuentas`.
// A count of millions is at most 2^64 / 10^6, so the counts nest at most three
// deep whatever the number. Inlined into each routine: the call would cost a
// fifth of a short number's time.
[[gnu::always_inline]] inline char* Palabras(char* p, std::uint64_t n, std::size_t clase,
                                             std::size_t caso, std::size_t cuentas) {
    const Vocabulario& v = kVocabularios[caso];
    if (n == 0) return Poner(p, v[kIdCero]);
    if (n >= kMillon) {
        const std::uint64_t m = n / kMillon;
        if (m == 1) {
            p = Poner(p, v[kIdUnMillon]);
        } else {
            // Millions are counted in the masculine; a count below a thousand,
            // the usual one, is a single group.
            p = m < 1000 ? PonerGrupo(p, cuentas, kMasculino, m) : CuentaDeMillones(p, m, cuentas);
            p = Poner(p, v[kIdMillones]);
        }
        n %= kMillon;
    }
    if (n >= 1000) {
        const std::uint64_t k = n / 1000;  // a single group: n is below a million here
        if (k != 1) p = PonerGrupo(p, cuentas, clase, k);  // never " Un Mil"
        p = Poner(p, v[kIdMil]);
        n %= 1000;
    }
    return PonerGrupo(p, caso, clase, n);
}

// A count of a thousand millions or more, kept out of line so that the usual
// numbers are written without a call.
[[gnu::noinline]] char* CuentaDeMillones(char* p, std::uint64_t m, std::size_t cuentas) {
    return Palabras(p, m, kMasculino, cuentas, cuentas);
}

// The words of n in the given case.
[[gnu::always_inline]] inline char* Numero(char* p, std::uint64_t n, int genero, int caso) {
    return Palabras(p, n, static_cast<std::size_t>(Clase(genero)), IndiceDeCaso(caso),
                    IndiceDeCuentas(caso));
}

}  // namespace

CString NumeroALetras(long long numero, int genero, int caso) {
    return Texto([=](char* p) { return Numero(p, Magnitud(numero), genero, caso); });
}

void NumeroALetras(long long numero, int genero, int caso, std::string& salida) {
    AnadirA(salida, [=](char* p) { return Numero(p, Magnitud(numero), genero, caso); });
}

CString NumeroALetras(long numero, int genero, int caso) {
    return NumeroALetras(static_cast<long long>(numero), genero, caso);
}

CString NumeroALetras(int numero, int genero, int caso) {
    return NumeroALetras(static_cast<long long>(numero), genero, caso);
}

namespace {

// ImporteEnLetras: half up on the magnitude to whole cents, a hundred rounded
// cents carried into the euros; the number words in small letters, the fixed
// words as they are, and zero without a sign.
[[gnu::always_inline]] inline char* EscribirImporteEnLetras(char* p, COleCurrency importe) {
    const Reparto r = RepartirConAcarreo(importe.m_cur);
    if (r.unidades == 0 && r.centimos == 0) return Poner(p, kCeroImporte);
    if (r.negativo) p = Poner(p, kMenosImporte);
    if (r.unidades > 0) {
        p = Numero(p, r.unidades, kMasculino, kMinusculas);
        p = Poner(p, kEuros);
        if (r.centimos > 0) p = Poner(p, kCon);
    }
    if (r.centimos > 0) {
        p = Poner(p, kRestos[IndiceDeCaso(kMinusculas)][kMasculino][r.centimos]);
        p = Poner(p, kCentimosImporte);
    }
    return p;
}

// CImporte::EurosEnLetras: whole euros truncate toward zero on the magnitude;
// the cents are exact, the last two digits of the held count. Every word, the
// fixed ones too, takes the case.
[[gnu::always_inline]] inline char* EscribirEurosEnLetras(char* p, std::int32_t centimosTotales,
                                                          int caso) {
    const Vocabulario& v = EnCaso(caso);
    const std::uint64_t magnitud = Magnitud(centimosTotales);
    if (centimosTotales < 0) p = Poner(p, v[kIdMenos]);
    p = Numero(p, magnitud / 100, kMasculino, caso);
    p = Poner(p, v[kIdEuros]);
    if (const std::uint64_t centimos = magnitud % 100; centimos != 0) {
        p = Poner(p, v[kIdCon]);
        p = Poner(p, kRestos[IndiceDeCaso(caso)][kMasculino][centimos]);
        p = Poner(p, v[kIdCentimos]);
    }
    return p;
}

[[gnu::always_inline]] inline char* EscribirPesetasEnLetras(char* p, std::int32_t pesetas,
                                                            int caso) {
    const Vocabulario& v = EnCaso(caso);
    if (pesetas < 0) p = Poner(p, v[kIdMenos]);
    p = Numero(p, Magnitud(pesetas), kFemenino, caso);
    return Poner(p, v[kIdPesetas]);
}

}  // namespace

CString ImporteEnLetras(COleCurrency importe) {
    return Texto([=](char* p) { return EscribirImporteEnLetras(p, importe); });
}

void ImporteEnLetras(COleCurrency importe, std::string& salida) {
    AnadirA(salida, [=](char* p) { return EscribirImporteEnLetras(p, importe); });
}

CString CImporte::EurosEnLetras(int caso) const {
    return Texto([centimos = m_centimos, caso](char* p) {
        return EscribirEurosEnLetras(p, centimos, caso);
    });
}

void CImporte::EurosEnLetras(int caso, std::string& salida) const {
    AnadirA(salida, [centimos = m_centimos, caso](char* p) {
        return EscribirEurosEnLetras(p, centimos, caso);
    });
}

CString CImporte::PesetasEnLetras(int caso) const {
    return Texto(
        [pesetas = Pesetas(), caso](char* p) { return EscribirPesetasEnLetras(p, pesetas, caso); });
}

void CImporte::PesetasEnLetras(int caso, std::string& salida) const {
    AnadirA(salida, [pesetas = Pesetas(), caso](char* p) {
        return EscribirPesetasEnLetras(p, pesetas, caso);
    });
}
