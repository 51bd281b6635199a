// Numbers, amounts and dates in Spanish words by today's rules, in UTF-8.
// The rules and the choices where the RAE accepts two forms are stated in
// <moneda/palabras.h>.
//
// A number is written period by period on the long scale: trillones (the
// count is at most 18 in 64 bits), billones, millones, each counted by a
// number below a million in the masculine apocopated form ("veintiún
// millones"), then the last period, whose thousands are counted in the
// noun's form ("veintiún mil euros", "veintiuna mil pesetas") and whose last
// group takes the noun's form ("veintiún", "veintiuna", or "veintiuno"
// standing alone). Within a period a group below a thousand is two pieces,
// its hundreds and the rest, each copied whole from a table made at compile
// time in small letters; a text in capitals is set in capitals once written.
// The tables are the same whatever the mix of cases and genders (their size
// is counted in <moneda/moneda.h>), and nothing is made at run time.
//
// Not checked: the unit words a caller passes; they are copied as given,
// re-cased letter by letter (ASCII and Latin-1 letters only).
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "aritmetica.h"
#include "memoria_letras.h"
#include "piezas_palabras.h"
#include <moneda/palabras.h>

namespace moneda {
namespace {

using moneda_detail::Magnitud;
using moneda_detail::RepartirConAcarreo;
using moneda_detail::Reparto;
using namespace palabras_detail;

// ---- Vocabulary (UTF-8, small letters) ----------------------------------------

// clang-format off
constexpr std::array<std::string_view, 10> kUnidades{
    "", "", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
constexpr std::array<std::string_view, 10> kDiez{
    "diez", "once", "doce", "trece", "catorce", "quince", "dieciséis", "diecisiete",
    "dieciocho", "diecinueve"};
constexpr std::array<std::string_view, 10> kVeinte{
    "veinte", "", "veintidós", "veintitrés", "veinticuatro", "veinticinco", "veintiséis",
    "veintisiete", "veintiocho", "veintinueve"};
constexpr std::array<std::string_view, 10> kDecenas{
    "", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
constexpr std::array<std::string_view, 10> kCientos{
    "", "", "doscientos", "trescientos", "cuatrocientos", "quinientos", "seiscientos",
    "setecientos", "ochocientos", "novecientos"};
constexpr std::array<std::string_view, 10> kCientas{
    "", "", "doscientas", "trescientas", "cuatrocientas", "quinientas", "seiscientas",
    "setecientas", "ochocientas", "novecientas"};
// clang-format on

// One and twenty-one by form (the order of Genero).
constexpr std::array<std::string_view, 3> kUno{"uno", "una", "un"};
constexpr std::array<std::string_view, 3> kVeintiuno{"veintiuno", "veintiuna", "veintiún"};

constexpr std::array<std::string_view, 12> kMeses{
    "enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

constexpr std::string_view Fijo(int id) {
    constexpr std::array<std::string_view, kPrimerMes> kFijas{
        "cero",     "menos",  "con",      "de",      "mil",      "millón",
        "millones", "billón", "billones", "trillón", "trillones"};
    return id < kPrimerMes ? kFijas[static_cast<std::size_t>(id)]
                           : kMeses[static_cast<std::size_t>(id - kPrimerMes)];
}

// ---- Letter case of UTF-8 --------------------------------------------------------

// ASCII letters, and the Latin-1 letters U+00E0-U+00FE (but the division sign),
// written C3 A0-BE, whose capitals are C3 80-9E.
constexpr bool EsMinusculaLatina(unsigned char b) { return b >= 0xA0 && b <= 0xBE && b != 0xB7; }
constexpr bool EsMayusculaLatina(unsigned char b) { return b >= 0x80 && b <= 0x9E && b != 0x97; }

// Copies `texto` to p in the case (kCajas index: 0 small, 1 capitals).
constexpr char* Recasar(char* p, std::string_view texto, int caja) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        auto c = static_cast<unsigned char>(texto[i]);
        if (caja == 1 && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
        if (caja == 0 && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
        *p++ = static_cast<char>(c);
        if (c == 0xC3 && i + 1 < texto.size()) {
            auto d = static_cast<unsigned char>(texto[++i]);
            if (caja == 1 && EsMinusculaLatina(d)) d = static_cast<unsigned char>(d - 0x20);
            if (caja == 0 && EsMayusculaLatina(d)) d = static_cast<unsigned char>(d + 0x20);
            *p++ = static_cast<char>(d);
        }
    }
    return p;
}

// ---- Tables ------------------------------------------------------------------------
//
// The longest piece, " cincuenta y cuatro", takes 19 bytes.
constexpr Pieza HacerPieza(std::initializer_list<std::string_view> palabras, int caja) {
    Pieza pieza;
    char* p = pieza.letras.data();
    for (std::string_view palabra : palabras) {
        if (palabra.empty()) continue;
        if (palabra.size() + static_cast<std::size_t>(p - pieza.letras.data()) + 1 > 31)
            throw "a piece longer than its slot";  // stops the compilation
        *p++ = ' ';
        p = Recasar(p, palabra, caja);
    }
    pieza.letras[31] = static_cast<char>(p - pieza.letras.data());
    return pieza;
}

// The words of 0-99 in a form; 0 is the empty piece.
constexpr Pieza Resto(int n, int forma, int caja) {
    const auto f = static_cast<std::size_t>(forma);
    if (n >= 30) {
        const int u = n % 10;
        const std::string_view unidad = u == 1 ? kUno[f] : kUnidades[static_cast<std::size_t>(u)];
        if (u == 0) return HacerPieza({kDecenas[static_cast<std::size_t>(n / 10)]}, caja);
        return HacerPieza({kDecenas[static_cast<std::size_t>(n / 10)], "y", unidad}, caja);
    }
    if (n == 21) return HacerPieza({kVeintiuno[f]}, caja);
    if (n >= 20) return HacerPieza({kVeinte[static_cast<std::size_t>(n - 20)]}, caja);
    if (n >= 10) return HacerPieza({kDiez[static_cast<std::size_t>(n - 10)]}, caja);
    if (n == 1) return HacerPieza({kUno[f]}, caja);
    return HacerPieza({kUnidades[static_cast<std::size_t>(n)]}, caja);
}

// The hundreds of a group, by digit and by whether the rest is zero ("cien"
// is exactly a hundred); feminine for the feminine form only.
constexpr Pieza Centena(int h, bool restoCero, bool femenino, int caja) {
    const auto i = static_cast<std::size_t>(h);
    if (h == 0) return HacerPieza({}, caja);
    if (h == 1) return HacerPieza({restoCero ? "cien" : "ciento"}, caja);
    return HacerPieza({femenino ? kCientas[i] : kCientos[i]}, caja);
}

constexpr Tablas HacerTablas() {
    Tablas t{};
    std::size_t distintos = 0;
    for (int forma = 0; forma < kFormas; ++forma)
        for (int n = 0; n < 100; ++n) {
            const Pieza pieza = Resto(n, forma, 0);
            std::size_t i = 0;
            while (i < distintos && t.restos[i].letras != pieza.letras) ++i;
            if (i == distintos) {
                if (distintos == kRestosDistintos) throw "more distinct rests than slots";
                t.restos[distintos++] = pieza;
            }
            t.indiceDeResto[static_cast<std::size_t>(forma)][static_cast<std::size_t>(n)] =
                static_cast<unsigned char>(i);
        }
    if (distintos != kRestosDistintos) throw "fewer distinct rests than slots";
    for (int fem = 0; fem < 2; ++fem)
        for (int h = 0; h < 10; ++h)
            for (int cero = 0; cero < 2; ++cero)
                t.centenas[static_cast<std::size_t>(fem)][static_cast<std::size_t>(h)]
                          [static_cast<std::size_t>(cero)] = Centena(h, cero == 1, fem == 1, 0);
    for (int id = 0; id < kNumFijas; ++id)
        t.fijas[static_cast<std::size_t>(id)] = HacerPieza({Fijo(id)}, 0);
    return t;
}

#ifdef __EMSCRIPTEN__
// The WebAssembly module is downloaded: there the tables are worked out once
// as it starts, rather than carried in its bytes. A call through a function
// keeps the compiler from writing them out as constant data.
[[gnu::noinline]] Tablas HacerTablasAlArrancar() { return HacerTablas(); }
#endif

}  // namespace

namespace palabras_detail {
#ifdef __EMSCRIPTEN__
const Tablas kTablas = HacerTablasAlArrancar();
#else
constinit const Tablas kTablas = HacerTablas();
#endif
}  // namespace palabras_detail

namespace {

// ---- Writing -------------------------------------------------------------------------
//
// The writers take the place to write at and return the end of what they
// wrote. The longest number, "menos" and four periods of at most 35 + 4 + 35
// bytes with a scale word of at most 10, is under 350 bytes; an amount adds
// " de", " con", a group of cents and the unit words.
constexpr std::size_t kLargoNumero = 352;
constexpr std::size_t kHolgura = 48;  // the last copy writes a whole slot

char* Poner(char* p, const Pieza& pieza) {
    std::memcpy(p, pieza.letras.data(), sizeof pieza.letras);
    return p + pieza.Largo();
}

// The forms by Genero's value.
constexpr std::size_t kFormaUno = static_cast<std::size_t>(Genero::masculino);
constexpr std::size_t kFormaUna = static_cast<std::size_t>(Genero::femenino);
constexpr std::size_t kFormaUn = static_cast<std::size_t>(Genero::masculinoApocopado);

// A group 0-999 from its two pieces (0 writes nothing).
inline char* Grupo(char* p, unsigned n, std::size_t forma) {
    const unsigned resto = n % 100;
    p = Poner(p, kTablas.centenas[forma == kFormaUna][n / 100][resto == 0]);
    return Poner(p, kTablas.Resto(forma, resto));
}

// A period 0-999 999: the thousands in the form `miles`, the last group in
// the form `ultimo`.
inline char* Periodo(char* p, unsigned n, std::size_t miles, std::size_t ultimo) {
    if (const unsigned k = n / 1000; k != 0) {
        if (k != 1) p = Grupo(p, k, miles);  // "mil", never "un mil"
        p = Poner(p, kTablas.fijas[kMil]);
    }
    return Grupo(p, n % 1000, ultimo);
}

// A count of millions, billions or trillions and its scale word.
char* Escala(char* p, unsigned cuenta, int singular) {
    if (cuenta == 0) return p;
    p = Periodo(p, cuenta, kFormaUn, kFormaUn);
    return Poner(p, kTablas.fijas[static_cast<std::size_t>(singular) + (cuenta != 1 ? 1 : 0)]);
}

constexpr std::uint64_t kMillon = 1000000;
constexpr std::uint64_t kBillon = kMillon * kMillon;
constexpr std::uint64_t kTrillon = kBillon * kMillon;

// The words of a magnitude, with its leading blank, in small letters.
inline char* Numero(char* p, std::uint64_t n, std::size_t forma) {
    if (n == 0) return Poner(p, kTablas.fijas[kCero]);
    if (n >= kMillon) [[unlikely]] {
        if (n >= kBillon) {
            p = Escala(p, static_cast<unsigned>(n / kTrillon), kPalabraTrillon);
            p = Escala(p, static_cast<unsigned>(n / kBillon % kMillon), kPalabraBillon);
        }
        p = Escala(p, static_cast<unsigned>(n / kMillon % kMillon), kPalabraMillon);
        n %= kMillon;
    }
    // Before a feminine noun the thousands agree with it; otherwise "veintiún mil".
    return Periodo(p, static_cast<unsigned>(n), forma == kFormaUno ? kFormaUn : forma, forma);
}

std::size_t IndiceDeCaja(Caja caja) { return caja == Caja::mayusculas ? 1 : 0; }

// Sets [p, fin) in capitals where it lies, letter for letter as Recasar does:
// the ASCII letters, and the Latin-1 letters written C3 A0-BE.
[[gnu::noinline]] void EnMayusculas(char* p, const char* fin) {
    for (; p < fin; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 'a' && c <= 'z') {
            *p = static_cast<char>(c - 32);
        } else if (c == 0xC3 && p + 1 < fin) {
            if (const auto d = static_cast<unsigned char>(p[1]); EsMinusculaLatina(d))
                p[1] = static_cast<char>(d - 0x20);
            ++p;
        }
    }
}

// The text from the blank at `inicio` to `fin`, without that blank, in the
// case asked for; the tables' words are in small letters, the caller's words
// already in the case, and every text begins with an ASCII letter.
std::string_view Terminar(char* inicio, char* fin, Caja caja) {
    if (caja == Caja::primeraMayuscula && inicio[1] >= 'a' && inicio[1] <= 'z') inicio[1] -= 32;
    if (caja == Caja::mayusculas) [[unlikely]]
        EnMayusculas(inicio + 1, fin);
    return {inicio + 1, static_cast<std::size_t>(fin - inicio - 1)};
}

// A caller's word with its leading blank, in the case.
char* PonerPalabra(char* p, std::string_view palabra, std::size_t caja) {
    *p++ = ' ';
    return Recasar(p, palabra, static_cast<int>(caja));
}

bool EsFemenino(Genero g) { return g == Genero::femenino; }

// The words of the ready-made currencies, cased at compile time: singular and
// plural of the unit, then of the hundredth.
using PalabrasDeUnidades = std::array<std::array<Pieza, 4>, kCajas>;

constexpr PalabrasDeUnidades HacerPalabras(const Unidades& u) {
    PalabrasDeUnidades t{};
    for (int caja = 0; caja < kCajas; ++caja) {
        const auto c = static_cast<std::size_t>(caja);
        t[c] = {HacerPieza({u.unidad.singular}, caja), HacerPieza({u.unidad.plural}, caja),
                HacerPieza({u.centesima.singular}, caja), HacerPieza({u.centesima.plural}, caja)};
    }
    return t;
}
constinit const PalabrasDeUnidades kPalabrasEuros = HacerPalabras(kEuros);
constinit const PalabrasDeUnidades kPalabrasPesetas = HacerPalabras(kPesetas);

// This source's share of the memory the words take (memoria_letras.h).
static_assert(sizeof(kTablas) + sizeof(kPalabrasEuros) + sizeof(kPalabrasPesetas) <=
                  memoria_letras::kPalabras,
              "the words' pieces outgrow their share");

// Writes the unit words of one currency in one case.
class EscritorDeUnidades {
public:
    EscritorDeUnidades(const Unidades& u, std::size_t caja) : m_u(u), m_caja(caja) {
        if (&u == &kEuros) m_fijas = kPalabrasEuros[caja].data();
        if (&u == &kPesetas) m_fijas = kPalabrasPesetas[caja].data();
    }
    char* Unidad(char* p, bool una) const {
        if (m_fijas) return Poner(p, m_fijas[una ? 0 : 1]);
        return PonerPalabra(p, una ? m_u.unidad.singular : m_u.unidad.plural, m_caja);
    }
    char* Centesima(char* p, bool una) const {
        if (m_fijas) return Poner(p, m_fijas[una ? 2 : 3]);
        return PonerPalabra(p, una ? m_u.centesima.singular : m_u.centesima.plural, m_caja);
    }

private:
    const Unidades& m_u;
    std::size_t m_caja;
    const Pieza* m_fijas = nullptr;
};

// The amount's words: at most kLargoNumero for the units and as much again for
// the cents and fixed words, plus the unit words.
template <typename Salida>
auto EscribirImporte(COleCurrency importe, const Unidades& u, Caja caja, Salida salida) {
    const std::size_t palabras = u.unidad.singular.size() + u.unidad.plural.size() +
                                 u.centesima.singular.size() + u.centesima.plural.size();
    const std::size_t c = IndiceDeCaja(caja);
    const EscritorDeUnidades nombres(u, c);
    const auto escribir = [&](char* inicio) {
        char* p = inicio;
        const Reparto r = RepartirConAcarreo(importe.m_cur);
        if (r.unidades == 0 && r.centimos == 0) {
            p = Poner(p, kTablas.fijas[kCero]);
            return nombres.Unidad(p, false);
        }
        if (r.negativo) p = Poner(p, kTablas.fijas[kMenos]);
        if (r.unidades > 0) {
            p = Numero(p, r.unidades, EsFemenino(u.unidad.genero) ? kFormaUna : kFormaUn);
            if (r.unidades % kMillon == 0) p = Poner(p, kTablas.fijas[kDe]);
            p = nombres.Unidad(p, r.unidades == 1);
            if (r.centimos == 0) return p;
            p = Poner(p, kTablas.fijas[kCon]);
        }
        p = Grupo(p, r.centimos, EsFemenino(u.centesima.genero) ? kFormaUna : kFormaUn);
        return nombres.Centesima(p, r.centimos == 1);
    };
    constexpr std::size_t kLocal = 2 * kLargoNumero + 128;
    if (palabras <= 128) [[likely]] {
        std::array<char, kLocal + kHolgura> b;
        return salida(Terminar(b.data(), escribir(b.data()), caja));
    } else {
        std::string b(kLocal + palabras + kHolgura, '\0');
        return salida(Terminar(b.data(), escribir(b.data()), caja));
    }
}

}  // namespace

namespace {

template <typename Salida>
auto EscribirNumero(long long numero, Genero genero, Caja caja, Salida salida) {
    std::array<char, kLargoNumero + kHolgura> b;
    char* p = b.data();
    if (numero < 0) p = Poner(p, kTablas.fijas[kMenos]);
    p = Numero(p, Magnitud(numero), static_cast<std::size_t>(genero) % kFormas);
    return salida(Terminar(b.data(), p, caja));
}

}  // namespace

std::string NumeroEnPalabras(long long numero, Genero genero, Caja caja) {
    return EscribirNumero(numero, genero, caja, [](std::string_view t) { return std::string(t); });
}

void NumeroEnPalabras(long long numero, Genero genero, Caja caja, std::string& salida) {
    EscribirNumero(numero, genero, caja, [&](std::string_view t) { salida.append(t); });
}

std::string ImporteEnPalabras(COleCurrency importe, const Unidades& unidades, Caja caja) {
    return EscribirImporte(importe, unidades, caja,
                           [](std::string_view t) { return std::string(t); });
}

void ImporteEnPalabras(COleCurrency importe, const Unidades& unidades, Caja caja,
                       std::string& salida) {
    EscribirImporte(importe, unidades, caja, [&](std::string_view t) { salida.append(t); });
}

std::string FechaEnPalabras(COleDateTime fecha, Caja caja) {
    if (fecha.GetStatus() != COleDateTime::valid) return {};
    const int dia = fecha.GetDay(), mes = fecha.GetMonth(), anio = fecha.GetYear();
    if (dia < 1 || dia > 31 || mes < 1 || mes > 12 || anio < 0) return {};
    std::array<char, 2 * kLargoNumero + kHolgura> b;
    char* p = Grupo(b.data(), static_cast<unsigned>(dia), kFormaUno);
    p = Poner(p, kTablas.fijas[kDe]);
    p = Poner(p, kTablas.fijas[static_cast<std::size_t>(kPrimerMes + mes - 1)]);
    p = Poner(p, kTablas.fijas[kDe]);
    p = Numero(p, static_cast<std::uint64_t>(anio), kFormaUno);
    return std::string(Terminar(b.data(), p, caja));
}

}  // namespace moneda
