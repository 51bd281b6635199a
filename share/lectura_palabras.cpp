// Numbers and amounts in Spanish words read back into figures: the check a
// bank makes between the amount in words and in figures on a cheque.
//
// The text is UTF-8; words are separated by blanks (space, tab, line breaks,
// the no-break space). Each word is folded before it is looked up: capitals
// to small letters, "á é í ó ú ü ñ" to "a e i o u u n", so that any case, with
// or without accents, reads the same. The grammar, word by word:
//
//   numero  := "cero" | periodo* resto            (long scale, periods descending)
//   grupo   := [centena] [decena ["y" unidad] | diez-a-veintinueve | unidad]
//   mil     := [grupo] "mil"                       ("un mil" is read as "mil")
//   escala  := cuenta ("millón" | "millones" | "billón" ... ), singular only for one
//   importe := ["menos"] (numero ["de"] unidad [("con" | "y") numero centesima]
//                        | numero centesima | numero)
//
// Besides what NumeroEnPalabras and ImporteEnPalabras write, it reads what
// the older routines write: "milllón", plural units after one ("un Euros"),
// and their counts of millions above a million ("un milllón millones" is
// 10^12): a "millones" multiplies every period below it. The forms of one
// ("un", "uno", "una", "veintiún", "veintiuna") are all read as one in any
// place, so the variants "veintiuna mil" and "veintiún mil" read alike.
//
// Not checked: agreement of gender and number between the number and its
// noun ("una euros" reads as one euro); that is a matter of style, not of
// value. Refused, with the byte offset of the word: unknown words, words out
// of place ("veinte tres", "cien veinte", "mil mil", "dos millón", "cinco de
// euros"), a text that ends early ("treinta y"), cents above 99 and values
// outside the result's range. A count of billones or trillones comes once
// ("dos billones tres billones" is refused where the second stands): only
// millions are counted again by a higher count.
//
// Three readers take a text in turn, each the next one's when it refuses
// it. The group reader, LeerPorGrupos, takes the writer's own texts (small
// letters but the first, one space between words, the ready-made units)
// group by group: each run of words between two words of their own is
// checked whole against the writer's pieces for the value its words add up
// to, and the words of their own go through the grammar's steps on the same
// Partes as below. The fast word reader takes any text of known words split
// at spaces: it finds the spaces of 64 bytes at once, reads each word as two
// 64-bit loads and names it by a perfect hash made at compile time, with no
// copy and no allocation. The general one, Lector, folds each word and alone
// tells the reason and position of an error. The last two give one grammar
// the same words, and the first takes only what that grammar reads to the
// same value, so a text reads alike whichever reads it.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "memoria_letras.h"
#include "piezas_palabras.h"
#include <moneda/palabras.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace moneda {
namespace {

constexpr std::size_t kMaxPalabra = 48;  // longer words are folded no further: none is known

// ---- Folding --------------------------------------------------------------------

// The small base letter of a Latin-1 letter written C3 xx, for the letters
// of Spanish; 0 for any other.
constexpr char BaseLatina(unsigned char b) {
    switch (b) {
        case 0x81:
        case 0xA1:
            return 'a';
        case 0x89:
        case 0xA9:
            return 'e';
        case 0x8D:
        case 0xAD:
            return 'i';
        case 0x93:
        case 0xB3:
            return 'o';
        case 0x9A:
        case 0xBA:
        case 0x9C:
        case 0xBC:
            return 'u';
        case 0x91:
        case 0xB1:
            return 'n';
        default:
            return 0;
    }
}

// Folds `palabra` into `destino` (at most kMaxPalabra bytes); returns the
// folded length, or kMaxPalabra + 1 when it does not fit. Bytes other than
// ASCII capitals and the Spanish Latin-1 letters are kept as they are.
std::size_t Plegar(std::string_view palabra, char* destino) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < palabra.size(); ++i) {
        if (n == kMaxPalabra) return kMaxPalabra + 1;
        auto c = static_cast<unsigned char>(palabra[i]);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
        if (c == 0xC3 && i + 1 < palabra.size()) {
            if (const char base = BaseLatina(static_cast<unsigned char>(palabra[i + 1]))) {
                destino[n++] = base;
                ++i;
                continue;
            }
        }
        destino[n++] = static_cast<char>(c);
    }
    return n;
}

// Blanks between words: ASCII white space and the no-break space (C2 A0).
constexpr bool EsBlancoAscii(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The length of the blank at t[i], 0 when there is none.
std::size_t Blanco(std::string_view t, std::size_t i) {
    if (EsBlancoAscii(static_cast<unsigned char>(t[i]))) return 1;
    return t[i] == '\xC2' && i + 1 < t.size() && t[i + 1] == '\xA0' ? 2 : 0;
}

// Each byte folded: ASCII capitals to small letters, blanks to kBlanco, the
// bytes past ASCII to kOtro (they need the next byte), NUL to 1 (so that no
// folded word holds a zero byte), the rest as it is.
constexpr unsigned char kBlanco = 0;
constexpr unsigned char kOtro = 0x80;
constexpr std::array<unsigned char, 256> HacerPlegado() {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        t[c] = c == 0                 ? 1
               : EsBlancoAscii(c)     ? kBlanco
               : c >= 0x80            ? kOtro
               : c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32)
                                      : c;
    }
    return t;
}
constexpr std::array<unsigned char, 256> kPlegado = HacerPlegado();

// ---- Keys -----------------------------------------------------------------------

// A word of at most 15 bytes is known by its key: its bytes read as two
// little-endian 64-bit numbers, zero past its end, and its length in the top
// byte. Equal keys are equal words, whatever bytes they hold (NUL too). Every
// word of the vocabulary has one; a key {} is that of no word.
constexpr std::size_t kMaxClave = 15;
struct Clave {
    std::uint64_t baja = 0;  // bytes 0-7
    std::uint64_t alta = 0;  // bytes 8-14, and the length
    constexpr bool operator==(const Clave&) const = default;
};

constexpr std::uint64_t Largo(std::size_t n) { return static_cast<std::uint64_t>(n) << 56; }

constexpr Clave ClaveDe(std::string_view s) {
    Clave c{0, Largo(s.size())};
    for (std::size_t i = 0; i < s.size() && i < kMaxClave; ++i) {
        const auto b = static_cast<std::uint64_t>(static_cast<unsigned char>(s[i]));
        (i < 8 ? c.baja : c.alta) |= b << (8 * (i % 8));
    }
    return c;
}

// The 8 bytes at p as a little-endian number.
std::uint64_t Cargar8(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

// The bytes of t from i on, at most 8, as a little-endian number, zero past
// the end of t. Near the end the last 8 bytes of t are read and shifted, so
// that nothing outside t is touched.
std::uint64_t Bloque(std::string_view t, std::size_t i) {
    const std::size_t quedan = t.size() - i;
    if (quedan >= 8) return Cargar8(t.data() + i);
    if (quedan == 0) return 0;
    if (t.size() >= 8) return Cargar8(t.data() + t.size() - 8) >> (8 * (8 - quedan));
    std::uint64_t v = 0;
    for (std::size_t k = 0; k < quedan; ++k)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(t[i + k])) << (8 * k);
    return v;
}

constexpr std::uint64_t kUnos = 0x0101010101010101u;
constexpr std::uint64_t kAltos = 0x8080808080808080u;

// The high bit of every byte of w that is not a small ASCII letter.
constexpr std::uint64_t NoMinusculas(std::uint64_t w) {
    const std::uint64_t siete = w & ~kAltos;  // each byte below 0x80: no carry between bytes
    const std::uint64_t desdeA = siete + kUnos * (0x80 - 'a');     // high bit: at least 'a'
    const std::uint64_t trasZ = siete + kUnos * (0x80 - 'z' - 1);  // high bit: past 'z'
    return ~(desdeA & ~trasZ & ~w) & kAltos;
}

// The bytes of w below byte n (n < 8).
constexpr std::uint64_t Primeros(std::uint64_t w, std::size_t n) {
    return w & ((std::uint64_t{1} << (8 * n)) - 1);
}

// ---- The words --------------------------------------------------------------------

enum class Tipo : unsigned char {
    desconocida,  // not in the vocabulary (0: a Significado{} is no word)
    fin,          // no more words
    unidad,       // 1-9
    completo,     // 10-29: takes nothing after it in its group
    decena,       // 30-90: may take "y" and a unit
    y,
    cien,     // exactly a hundred
    ciento,   // a hundred and more
    centena,  // 200-900
    mil,
    escala,  // millón, billón, trillón: valor is the power of ten, plural says which form
    cero,
    menos,
    de,
    con,
};

struct Entrada {
    std::string_view palabra;
    Tipo tipo;
    unsigned char valor;  // the number, or the power of ten of a scale word
    bool plural = false;
    unsigned char nombre = 0;  // a ready-made currency's unit word: its number (1-kNombres)
};

// clang-format off
constexpr Entrada kVocabulario[] = {
    {"un", Tipo::unidad, 1}, {"uno", Tipo::unidad, 1}, {"una", Tipo::unidad, 1},
    {"dos", Tipo::unidad, 2}, {"tres", Tipo::unidad, 3}, {"cuatro", Tipo::unidad, 4},
    {"cinco", Tipo::unidad, 5}, {"seis", Tipo::unidad, 6}, {"siete", Tipo::unidad, 7},
    {"ocho", Tipo::unidad, 8}, {"nueve", Tipo::unidad, 9},
    {"diez", Tipo::completo, 10}, {"once", Tipo::completo, 11}, {"doce", Tipo::completo, 12},
    {"trece", Tipo::completo, 13}, {"catorce", Tipo::completo, 14},
    {"quince", Tipo::completo, 15}, {"dieciseis", Tipo::completo, 16},
    {"diecisiete", Tipo::completo, 17}, {"dieciocho", Tipo::completo, 18},
    {"diecinueve", Tipo::completo, 19}, {"veinte", Tipo::completo, 20},
    {"veintiun", Tipo::completo, 21}, {"veintiuno", Tipo::completo, 21},
    {"veintiuna", Tipo::completo, 21}, {"veintidos", Tipo::completo, 22},
    {"veintitres", Tipo::completo, 23}, {"veinticuatro", Tipo::completo, 24},
    {"veinticinco", Tipo::completo, 25}, {"veintiseis", Tipo::completo, 26},
    {"veintisiete", Tipo::completo, 27}, {"veintiocho", Tipo::completo, 28},
    {"veintinueve", Tipo::completo, 29},
    {"treinta", Tipo::decena, 30}, {"cuarenta", Tipo::decena, 40},
    {"cincuenta", Tipo::decena, 50}, {"sesenta", Tipo::decena, 60},
    {"setenta", Tipo::decena, 70}, {"ochenta", Tipo::decena, 80},
    {"noventa", Tipo::decena, 90},
    {"y", Tipo::y, 0},
    {"cien", Tipo::cien, 1}, {"ciento", Tipo::ciento, 1},
    {"doscientos", Tipo::centena, 2}, {"doscientas", Tipo::centena, 2},
    {"trescientos", Tipo::centena, 3}, {"trescientas", Tipo::centena, 3},
    {"cuatrocientos", Tipo::centena, 4}, {"cuatrocientas", Tipo::centena, 4},
    {"quinientos", Tipo::centena, 5}, {"quinientas", Tipo::centena, 5},
    {"seiscientos", Tipo::centena, 6}, {"seiscientas", Tipo::centena, 6},
    {"setecientos", Tipo::centena, 7}, {"setecientas", Tipo::centena, 7},
    {"ochocientos", Tipo::centena, 8}, {"ochocientas", Tipo::centena, 8},
    {"novecientos", Tipo::centena, 9}, {"novecientas", Tipo::centena, 9},
    {"mil", Tipo::mil, 3},
    {"millon", Tipo::escala, 6}, {"milllon", Tipo::escala, 6},  // the older routines' spelling
    {"millones", Tipo::escala, 6, true},
    {"billon", Tipo::escala, 12}, {"billones", Tipo::escala, 12, true},
    {"trillon", Tipo::escala, 18}, {"trillones", Tipo::escala, 18, true},
    {"cero", Tipo::cero, 0}, {"menos", Tipo::menos, 0}, {"de", Tipo::de, 0},
    {"con", Tipo::con, 0},
    // The accented words as the writer spells them, which the fast reader
    // takes as they stand; the general reader folds them first.
    {"dieciséis", Tipo::completo, 16}, {"veintiún", Tipo::completo, 21},
    {"veintidós", Tipo::completo, 22}, {"veintitrés", Tipo::completo, 23},
    {"veintiséis", Tipo::completo, 26},
    {"millón", Tipo::escala, 6}, {"milllón", Tipo::escala, 6}, {"billón", Tipo::escala, 12},
    {"trillón", Tipo::escala, 18},
    // The ready-made currencies' unit words, numbered for the fast reader,
    // which finds them in the same look-up. To the grammar they are no
    // number word; the names of the call say what they are.
    {"euro", Tipo::desconocida, 0, false, 1}, {"euros", Tipo::desconocida, 0, false, 2},
    {"céntimo", Tipo::desconocida, 0, false, 3}, {"céntimos", Tipo::desconocida, 0, false, 4},
    {"peseta", Tipo::desconocida, 0, false, 5}, {"pesetas", Tipo::desconocida, 0, false, 6},
};
constexpr std::size_t kNombres = 6;
// clang-format on

// What a word means: its kind, its value, and for a scale word whether it is
// the plural.
// (A plain aggregate, so that the fast reader's array of them costs nothing
// to make; Significado{} is an unknown word.)
struct alignas(8) Significado {
    Tipo tipo;
    bool plural;
    unsigned char nombres;  // in the vocabulary, Entrada::nombre; for the fast reader, which unit
                            // names of the call the word is: Nombre::bit
    std::uint16_t valor;    // what a word of a group adds to it (900 for "novecientos"); a scale
                            // word's power of ten
};
constexpr Significado kFin{Tipo::fin, false, 0, 0};

// The vocabulary by key; entry 0 is no word (its key, zero, is that of no
// word, since no word is empty).
struct Voz {
    Clave clave;
    Significado significado;
};

constexpr std::size_t kVoces = std::size(kVocabulario) + 1;
constexpr std::array<Voz, kVoces> HacerVoces() {
    std::array<Voz, kVoces> voces{};
    for (std::size_t i = 0; i < std::size(kVocabulario); ++i) {
        const Entrada& e = kVocabulario[i];
        const bool cientos =
            e.tipo == Tipo::cien || e.tipo == Tipo::ciento || e.tipo == Tipo::centena;
        const auto valor = static_cast<std::uint16_t>(cientos ? 100 * e.valor : e.valor);
        voces[i + 1] = {ClaveDe(e.palabra), {e.tipo, e.plural, e.nombre, valor}};
    }
    return voces;
}
constexpr std::array<Voz, kVoces> kVozDe = HacerVoces();

// The slot of a key: the bytes past the eighth (at most five in the
// vocabulary) folded above the first three, times an odd multiplier, the top
// bits. The multiplier is the first that gives every word a slot of its own.
constexpr unsigned kBitsRanura = 10;
constexpr std::size_t kRanuras = std::size_t{1} << kBitsRanura;
constexpr std::uint32_t Ranura(Clave c, std::uint64_t multiplicador) {
    return static_cast<std::uint32_t>(((c.baja ^ (c.alta << 24)) * multiplicador) >>
                                      (64 - kBitsRanura));
}

constexpr std::uint64_t BuscarMultiplicador() {
    std::uint64_t m = 0x9E3779B97F4A7C15u;  // odd; each next try adds an even step
    for (int intento = 0; intento < 4000; ++intento, m += 0x5851F42D4C957F2Cu) {
        std::array<bool, kRanuras> ocupada{};
        bool bien = true;
        for (std::size_t i = 1; i < kVoces && bien; ++i) {
            const std::uint32_t r = Ranura(kVozDe[i].clave, m);
            bien = !ocupada[r];
            ocupada[r] = true;
        }
        if (bien) return m;
    }
    return 0;
}
constexpr std::uint64_t kMultiplicador = BuscarMultiplicador();
static_assert(kMultiplicador != 0, "some multiplier gives every word a slot of its own");
static_assert(kVoces < 256, "a slot holds an entry's index in one byte");

constexpr std::array<unsigned char, kRanuras> HacerIndice() {
    std::array<unsigned char, kRanuras> indice{};  // 0: no word
    for (std::size_t i = 1; i < kVoces; ++i)
        indice[Ranura(kVozDe[i].clave, kMultiplicador)] = static_cast<unsigned char>(i);
    return indice;
}
constexpr std::array<unsigned char, kRanuras> kIndice = HacerIndice();

constexpr bool TodasCaben() {
    for (const Entrada& e : kVocabulario)
        if (e.palabra.size() > kMaxClave || e.palabra.empty()) return false;
    return true;
}
static_assert(TodasCaben(), "every word of the vocabulary has a key");

// The meaning of the folded word with this key: the one entry its slot
// holds, if the keys agree.
Significado Buscar(Clave clave) {
    const unsigned char i = kIndice[Ranura(clave, kMultiplicador)];
    return kVozDe[kVozDe[i].clave == clave ? i : 0].significado;
}

// ---- Words of the text, one at a time ------------------------------------------------

struct Palabra {
    std::size_t posicion = 0;
    Significado significado = kFin;
    unsigned char largo = 0;        // folded; kMaxPalabra + 1 for any longer word
    Clave clave;                    // the folded word's key when largo <= kMaxClave
    const char* directa = nullptr;  // the word in the text when it needed no folding
    std::array<char, kMaxPalabra + 1> plegada;

    Tipo tipo() const { return significado.tipo; }
    unsigned valor() const { return significado.valor; }
    // Longer words than kMaxPalabra show their first kMaxPalabra + 1 bytes, which no word matches.
    std::string_view Plegada() const { return {directa ? directa : plegada.data(), largo}; }
};

class Lector {
public:
    static constexpr bool kRapido = false;

    explicit Lector(std::string_view texto) : m_texto(texto) { Avanzar(); }

    const Palabra& Actual() const { return m_actual; }

    // Reads the next word. A word of small ASCII letters up to 15 bytes long
    // that ends at a blank or at the end is taken in 8-byte blocks as it
    // stands; any other is folded byte by byte.
    void Avanzar() {
        const std::string_view t = m_texto;
        std::size_t i = m_siguiente;
        while (i < t.size()) {
            const std::size_t blanco = Blanco(t, i);
            if (blanco == 0) break;
            i += blanco;
        }
        Palabra& p = m_actual;
        p.posicion = i;
        if (i == t.size()) {
            p.largo = 0;
            p.significado = kFin;
            m_siguiente = i;
            return;
        }
        const std::uint64_t w = Bloque(t, i);
        std::uint64_t no = NoMinusculas(w);
        std::size_t largo;
        Clave clave;
        if (no != 0) {
            largo = static_cast<std::size_t>(std::countr_zero(no)) / 8;
            clave = {Primeros(w, largo), Largo(largo)};
        } else {  // eight letters: at least 8 bytes remain
            const std::uint64_t w2 = Bloque(t, i + 8);
            no = NoMinusculas(w2);
            if (no == 0) return PlegarPalabra(i);  // 16 letters or more: no key
            largo = 8 + static_cast<std::size_t>(std::countr_zero(no)) / 8;
            clave = {w, Primeros(w2, largo - 8) | Largo(largo)};
        }
        const std::size_t fin = i + largo;
        if (largo == 0 || (fin < t.size() && Blanco(t, fin) == 0)) return PlegarPalabra(i);
        m_siguiente = fin;
        p.largo = static_cast<unsigned char>(largo);
        p.clave = clave;
        p.directa = t.data() + i;
        p.significado = Buscar(clave);
    }

private:
    // Folds the word at i into the buffer in one pass over its bytes.
    void PlegarPalabra(std::size_t i) {
        const std::string_view t = m_texto;
        Palabra& p = m_actual;
        std::memset(p.plegada.data(), 0, 16);  // the key's padding
        std::size_t largo = 0;
        while (i < t.size()) {
            auto c = kPlegado[static_cast<unsigned char>(t[i])];
            if (c == kBlanco) break;
            ++i;
            if (c == kOtro) {  // a byte past ASCII
                c = static_cast<unsigned char>(t[i - 1]);
                if (c == 0xC2 && i < t.size() && t[i] == '\xA0') {
                    --i;  // the no-break space ends the word
                    break;
                }
                if (c == 0xC3 && i < t.size()) {
                    if (const char base = BaseLatina(static_cast<unsigned char>(t[i]))) {
                        c = static_cast<unsigned char>(base);
                        ++i;
                    }
                }
            }
            if (largo <= kMaxPalabra) p.plegada[largo] = static_cast<char>(c);
            ++largo;
        }
        m_siguiente = i;
        p.directa = nullptr;
        p.largo = static_cast<unsigned char>(largo > kMaxPalabra ? kMaxPalabra + 1 : largo);
        if (largo <= kMaxClave) {
            p.clave = {Cargar8(p.plegada.data()), Cargar8(p.plegada.data() + 8) | Largo(largo)};
            p.significado = Buscar(p.clave);
        } else {
            p.significado = {};
        }
    }

    std::string_view m_texto;
    std::size_t m_siguiente = 0;
    Palabra m_actual;
};

// ---- The writer's own texts, read fast ------------------------------------------------

// The fast reader takes texts of at most this many bytes (its words are kept
// in an array).
constexpr std::size_t kMaxRapido = 512;

// The bit k of the result is set when t[i + k] is a space, for the 16 bytes
// from i on (i < t.size()); none past the end of t. Nothing outside t is read:
// near its end the last 16 bytes are read and the bits shifted down.
std::uint32_t Espacios16(std::string_view t, std::size_t i) {
    const std::size_t quedan = t.size() - i;
#if defined(__SSE2__)
    const auto espacios = [](const char* p) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
    };
    if (quedan >= 16) return espacios(t.data() + i);
    if (t.size() >= 16) return espacios(t.data() + t.size() - 16) >> (16 - quedan);
#else
    const auto espacios = [](std::uint64_t x) {
        x ^= kUnos * ' ';  // a space becomes zero
        const std::uint64_t ceros = ~(((x & ~kAltos) + ~kAltos) | x) & kAltos;
        // The high bit of byte j lands on bit 56 + j: no two terms meet, so nothing carries.
        return static_cast<std::uint32_t>((ceros * 0x0002040810204081u) >> 56);
    };
    if (quedan >= 16)
        return espacios(Cargar8(t.data() + i)) | espacios(Cargar8(t.data() + i + 8)) << 8;
#endif
    std::uint32_t bits = 0;
    for (std::size_t k = 0; k < quedan && k < 16; ++k)
        bits |= static_cast<std::uint32_t>(t[i + k] == ' ') << k;
    return bits;
}

// The bytes of a word of each length (at most kMaxClave) in its first 8-byte
// load, and those past the eighth in its second, for the fast reader and the
// group reader alike (two arrays: each a load scaled by 8).
constexpr std::array<std::uint64_t, kMaxClave + 1> kMascarasBajas = [] {
    std::array<std::uint64_t, kMaxClave + 1> m{};
    for (std::size_t n = 0; n <= kMaxClave; ++n)
        m[n] = n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
    return m;
}();
constexpr std::array<std::uint64_t, kMaxClave + 1> kMascarasAltas = [] {
    std::array<std::uint64_t, kMaxClave + 1> m{};
    for (std::size_t n = 9; n <= kMaxClave; ++n) m[n] = (std::uint64_t{1} << (8 * (n - 8))) - 1;
    return m;
}();

// A word as the fast reader gives it to the grammar, which asks it for its
// meaning alone: its position is not kept, since the fast reader tells no
// reasons.
struct Ficha {
    static constexpr std::size_t posicion = 0;
    Significado significado;

    Tipo tipo() const { return significado.tipo; }
    unsigned valor() const { return significado.valor; }
};

// The unit names of a call as the fast reader matches them, as given: each
// name's key and its Nombre::bit, and the bits by the number the vocabulary
// gives a ready-made currency's unit word.
struct NombresTalCual {
    std::array<Clave, 4> claves{};  // the unit's plural and singular, the cents'
    std::array<unsigned char, 4> bits{1, 1, 2, 2};
    std::array<unsigned char, kNombres + 1> porNumero{};
};

// The words of a text split at its spaces alone and found by their bytes as
// they stand: the small letters the writer writes, accents and all (and the
// capital it may begin with), and the unit names as the caller gave them. It
// gives no reasons: when a word is neither (capitals, a blank other than the
// space, a misspelling), Leer refuses the text and the caller hands it to
// Lector, which folds. A word known here is the same word to Lector: no
// known word holds a blank, so both split the text alike, and its folded
// form is the entry's or the name's (Nombres::rapidos says when a name can
// be matched as it stands).
//
// Leer finds the spaces of 64 bytes at once and takes the words from their
// bits one after the other; each word is read as two 8-byte loads where the
// text goes on far enough, which it does but for the last word or two.
class LectorRapido {
public:
    static constexpr bool kRapido = true;

    // False when texto is longer than kMaxRapido or holds a word that is
    // neither in the vocabulary nor one of `nombres` (its plural and singular
    // keys as they stand, one bit each).
    bool Leer(std::string_view texto, const NombresTalCual& nombres) {
        const std::size_t largo = texto.size();
        if (largo > kMaxRapido) return false;
        std::size_t n = 0, inicio = 0;
        // A capital that begins the text is taken small: "Veintiún euros".
        std::uint64_t mayuscula = largo > 0 && texto[0] >= 'A' && texto[0] <= 'Z' ? 'a' - 'A' : 0;
        for (std::size_t bloque = 0; bloque <= largo / 64; ++bloque) {
            std::uint64_t espacios = 0;
            for (std::size_t k = 0; k < 4 && 64 * bloque + 16 * k < largo; ++k)
                espacios |= std::uint64_t{Espacios16(texto, 64 * bloque + 16 * k)} << (16 * k);
            if (bloque == largo / 64) espacios |= std::uint64_t{1} << (largo % 64);  // the end
            for (; espacios != 0; espacios &= espacios - 1) {
                const std::size_t fin =
                    64 * bloque + static_cast<std::size_t>(std::countr_zero(espacios));
                const std::size_t palabra = fin - inicio;
                const std::size_t desde = inicio;
                inicio = fin + 1;
                if (palabra == 0) continue;  // blanks before, between or after words
                if (palabra > kMaxClave) return false;
                std::uint64_t baja, alta;
                if (desde + 16 <= largo) {
                    baja = Cargar8(texto.data() + desde);
                    alta = Cargar8(texto.data() + desde + 8);
                } else {
                    baja = Bloque(texto, desde);
                    alta = desde + 8 < largo ? Bloque(texto, desde + 8) : 0;
                }
                baja += mayuscula;
                mayuscula = 0;
                const Clave clave{baja & kMascarasBajas[palabra],
                                  (alta & kMascarasAltas[palabra]) | Largo(palabra)};
                Significado& f = m_fichas[n++].significado;
                f = Buscar(clave);
                f.nombres = nombres.porNumero[f.nombres];
                if (f.tipo != Tipo::desconocida || f.nombres != 0) continue;
                for (std::size_t k = 0; k < nombres.claves.size(); ++k)  // a caller's own name
                    if (clave == nombres.claves[k]) f.nombres |= nombres.bits[k];
                if (f.nombres == 0) return false;
            }
        }
        m_fichas[n].significado = kFin;
        m_n = n;
        m_k = 0;
        m_actual = m_fichas[0];
        return true;
    }

    // As Lector's, one object that each Avanzar changes: the grammar holds on to it.
    const Ficha& Actual() const { return m_actual; }
    void Avanzar() {
        m_k += m_k < m_n ? 1 : 0;
        m_actual = m_fichas[m_k];
    }

private:
    std::array<Ficha, kMaxRapido / 2 + 2> m_fichas;  // the words, then the end
    std::size_t m_n = 0;                             // the words
    std::size_t m_k = 0;                             // the word the grammar stands on
    Ficha m_actual;                                  // m_fichas[m_k]
};

template <typename T>
LecturaDePalabras<T> Fallo(ErrorDePalabras error, std::size_t posicion) {
    LecturaDePalabras<T> r;
    r.error = error;
    r.posicion = posicion;
    return r;
}

// The error for a word where a word of another kind was expected.
constexpr ErrorDePalabras InesperadaDe(Tipo t) {
    return t == Tipo::fin           ? ErrorDePalabras::incompleto
           : t == Tipo::desconocida ? ErrorDePalabras::desconocida
                                    : ErrorDePalabras::fueraDeLugar;
}

template <typename P>
ErrorDePalabras Inesperada(const P& p) {
    return InesperadaDe(p.tipo());
}

constexpr unsigned Bit(Tipo t) { return 1u << static_cast<unsigned>(t); }
constexpr unsigned kGrupo = Bit(Tipo::unidad) | Bit(Tipo::completo) | Bit(Tipo::decena) |
                            Bit(Tipo::cien) | Bit(Tipo::ciento) | Bit(Tipo::centena);

constexpr bool EmpiezaGrupo(Tipo t) { return (Bit(t) & kGrupo) != 0; }

constexpr bool EmpiezaNumero(Tipo t) {
    return (Bit(t) & (kGrupo | Bit(Tipo::mil) | Bit(Tipo::escala) | Bit(Tipo::cero))) != 0;
}

// ---- The writer's groups, read whole ---------------------------------------------------

// The writer copies a group below a thousand as two pieces, its hundreds and
// its rest (piezas_palabras.h); the group reader takes the words of a text
// between two words of their own ("mil", a scale word, "de", "con", a unit
// word, the end) as one group and checks them against the writer's pieces for
// the value they add up to. Each word is named by its first 8 bytes and its
// length alone, one load and no check of its own: a name wrongly given to a
// word of a group makes the check of its group fail, and a word of its own is
// checked against its whole key.
constexpr unsigned kBitsCortos = 10;
constexpr std::size_t kRanurasCortas = std::size_t{1} << kBitsCortos;
constexpr std::uint32_t RanuraCorta(std::uint64_t primeros, std::size_t largo,
                                    std::uint64_t multiplicador) {
    return static_cast<std::uint32_t>(((primeros ^ largo) * multiplicador) >> (64 - kBitsCortos));
}

// An entry's first 8 bytes and length.
constexpr std::uint64_t Primeros8(const Voz& v) { return v.clave.baja; }
constexpr std::size_t LargoDe(const Voz& v) { return static_cast<std::size_t>(v.clave.alta >> 56); }

// Two entries with the same first 8 bytes and length ("doscientos" and
// "doscientas", "veintiuno" and "veintiuna") must mean the same to the
// grammar: the slot holds one of them, and the check of the group tells the
// forms apart.
constexpr bool MismoSentido(const Voz& a, const Voz& b) {
    return a.significado.tipo == b.significado.tipo && a.significado.valor == b.significado.valor &&
           a.significado.plural == b.significado.plural &&
           a.significado.nombres == b.significado.nombres;
}

constexpr std::uint64_t BuscarMultiplicadorCorto() {
    std::uint64_t m = 0x9E3779B97F4A7C15u;
    for (int intento = 0; intento < 4000; ++intento, m += 0x5851F42D4C957F2Cu) {
        std::array<unsigned char, kRanurasCortas> ocupada{};
        const std::uint32_t vacia = RanuraCorta(0, 0, m);  // the empty word's, kept for no word
        bool bien = true;
        for (std::size_t i = 1; i < kVoces && bien; ++i) {
            const std::uint32_t r = RanuraCorta(Primeros8(kVozDe[i]), LargoDe(kVozDe[i]), m);
            if (r == vacia) {
                bien = false;
                continue;
            }
            if (const unsigned char j = ocupada[r]; j != 0) {
                bien = Primeros8(kVozDe[j]) == Primeros8(kVozDe[i]) &&
                       LargoDe(kVozDe[j]) == LargoDe(kVozDe[i]);
                continue;
            }
            ocupada[r] = static_cast<unsigned char>(i);
        }
        if (bien) return m;
    }
    return 0;
}
constexpr std::uint64_t kMultiplicadorCorto = BuscarMultiplicadorCorto();
static_assert(kMultiplicadorCorto != 0, "some multiplier gives every short key a slot of its own");

constexpr bool CortasCoherentes() {
    for (std::size_t i = 1; i < kVoces; ++i)
        for (std::size_t j = 1; j < i; ++j)
            if (Primeros8(kVozDe[i]) == Primeros8(kVozDe[j]) &&
                LargoDe(kVozDe[i]) == LargoDe(kVozDe[j]) && !MismoSentido(kVozDe[i], kVozDe[j]))
                return false;
    return true;
}
static_assert(CortasCoherentes(), "words with the same short key mean the same");

constexpr std::array<unsigned char, kRanurasCortas> kIndiceCorto = [] {
    std::array<unsigned char, kRanurasCortas> indice{};  // 0: no word
    for (std::size_t i = kVoces - 1; i >= 1; --i)        // the first entry of a short key wins
        indice[RanuraCorta(Primeros8(kVozDe[i]), LargoDe(kVozDe[i]), kMultiplicadorCorto)] =
            static_cast<unsigned char>(i);
    return indice;
}();

// The meanings by entry, 8 bytes apart.
constexpr std::array<Significado, kVoces> kSentidos = [] {
    std::array<Significado, kVoces> s{};
    for (std::size_t i = 0; i < kVoces; ++i) s[i] = kVozDe[i].significado;
    return s;
}();

// By slot, what the group reader needs of the entry there: what a word of a
// group adds to it (bits 0-15), whether the word is one of its own (bit 16;
// every slot with no word is), and the entry's place in kVozDe (bits 24-31).
constexpr std::array<std::uint32_t, kRanurasCortas> kCortas = [] {
    std::array<std::uint32_t, kRanurasCortas> c{};
    for (std::size_t r = 0; r < kRanurasCortas; ++r) {
        const std::size_t i = kIndiceCorto[r];
        const Significado& s = kVozDe[i].significado;
        const bool deGrupo = (Bit(s.tipo) & (kGrupo | Bit(Tipo::y))) != 0;
        c[r] = (deGrupo ? s.valor : 0u) | (deGrupo ? 0u : 1u << 16) |
               static_cast<std::uint32_t>(i) << 24;
    }
    return c;
}();

// Copies the text (at most kMaxRapido bytes) to t, 16-byte aligned, with 64
// zero bytes after it, and sets espacios[j] to the spaces of t[64 j, 64 j +
// 64), bit k for t[64 j + k], with the end marked as a space.
void Copiar(char* t, std::string_view texto, std::uint64_t* espacios) {
    const std::size_t largo = texto.size();
    std::uint64_t bloque = 0;
    std::size_t k = 0;
#if defined(__SSE2__)
    const __m128i blanco = _mm_set1_epi8(' ');
    const auto espaciosDe = [&](__m128i v) {
        return std::uint64_t{
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blanco)))};
    };
    for (; k + 16 <= largo; k += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto.data() + k));
        asm("" : "+x"(v));  // a copy by 16 bytes, not a call to memcpy
        _mm_store_si128(reinterpret_cast<__m128i*>(t + k), v);
        bloque |= espaciosDe(v) << (k % 64);
        if (k % 64 == 48) {
            espacios[k / 64] = bloque;
            bloque = 0;
        }
    }
    if (k < largo) {
        if (largo >= 16) {
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(t + largo - 16),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto.data() + largo - 16)));
        } else {
            std::memcpy(t, texto.data(), largo);
        }
    }
    for (std::size_t z = 0; z < 64; z += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(t + largo + z), _mm_setzero_si128());
    if (k < largo)
        bloque |= espaciosDe(_mm_load_si128(reinterpret_cast<const __m128i*>(t + k))) << (k % 64);
#else
    std::memcpy(t, texto.data(), largo);
    std::memset(t + largo, 0, 64);
    for (; k + 16 <= largo; k += 16) {
        bloque |= std::uint64_t{Espacios16({t + k, 16}, 0)} << (k % 64);
        if (k % 64 == 48) {
            espacios[k / 64] = bloque;
            bloque = 0;
        }
    }
    if (k < largo) bloque |= std::uint64_t{Espacios16({t + k, 16}, 0)} << (k % 64);
#endif
    espacios[largo / 64] = bloque | std::uint64_t{1} << (largo % 64);
}

// ---- A number ----------------------------------------------------------------------------

// 10^n for the powers of the scale words.
constexpr std::array<std::uint64_t, 19> kPotencia10 = [] {
    std::array<std::uint64_t, 19> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

struct Numero {
    std::uint64_t valor = 0;       // the magnitude, up to 2^64 - 1
    bool terminaEnEscala = false;  // its last word is millón, billón or trillón, or their plurals
    ErrorDePalabras error = ErrorDePalabras::ninguno;
    std::size_t posicion = 0;
};

// Where a number stands between two words.
enum class Estado : unsigned char {
    entre,        // at its start, or after "mil": a group may begin
    trasEscala,   // after a scale word: as entre
    trasGrupo,    // a group is whole: "mil" or a scale word may follow
    trasCiento,   // "ciento": a unit, 10-29 or a ten must follow
    trasCentena,  // 200-900: a unit, 10-29 or a ten may follow
    trasDecena,   // 30-90: "y" may follow
    trasY,        // "y": a unit must follow
};
constexpr std::size_t kEstados = 7;
constexpr std::size_t kTipos = 16;  // Tipo::con + 1, rounded up for the indexing
static_assert(static_cast<std::size_t>(Tipo::con) < kTipos);

// What a word does to the number being read.
enum class Accion : unsigned char {
    sumar,   // adds its value to the group
    mil,     // makes the group a count of thousands
    escala,  // makes the parts below it a count of its power
    acabar,  // is no part of the number, which ends before it
    fallar,  // cannot stand here
};

struct alignas(4) Paso {
    Accion accion;
    Estado siguiente;
    ErrorDePalabras error;  // for fallar
};

// The grammar of a number, word by word: what a word of kind t does after
// the words that left the number in state e.
constexpr Paso PasoDe(Estado e, Tipo t) {
    const auto sumar = [](Estado siguiente) {
        return Paso{Accion::sumar, siguiente, ErrorDePalabras::ninguno};
    };
    // The words that go on a group begun.
    switch (e) {
        case Estado::trasCiento:
        case Estado::trasCentena:
            if (t == Tipo::unidad || t == Tipo::completo) return sumar(Estado::trasGrupo);
            if (t == Tipo::decena) return sumar(Estado::trasDecena);
            if (e == Estado::trasCiento) return {Accion::fallar, e, InesperadaDe(t)};
            break;
        case Estado::trasDecena:
            if (t == Tipo::y) return sumar(Estado::trasY);
            break;
        case Estado::trasY:
            if (t == Tipo::unidad) return sumar(Estado::trasGrupo);
            return {Accion::fallar, e, InesperadaDe(t)};
        default:
            break;
    }
    if (EmpiezaGrupo(t)) {  // a new group, only where none stands before it
        if (e != Estado::entre && e != Estado::trasEscala)
            return {Accion::fallar, e, ErrorDePalabras::fueraDeLugar};
        return sumar(t == Tipo::ciento    ? Estado::trasCiento
                     : t == Tipo::centena ? Estado::trasCentena
                     : t == Tipo::decena  ? Estado::trasDecena
                                          : Estado::trasGrupo);
    }
    if (t == Tipo::mil) return {Accion::mil, Estado::entre, ErrorDePalabras::ninguno};
    if (t == Tipo::escala) return {Accion::escala, Estado::trasEscala, ErrorDePalabras::ninguno};
    return {Accion::acabar, e, ErrorDePalabras::ninguno};
}

constexpr std::array<std::array<Paso, kTipos>, kEstados> kPasos = [] {
    std::array<std::array<Paso, kTipos>, kEstados> pasos{};
    for (std::size_t e = 0; e < kEstados; ++e)
        for (std::size_t t = 0; t < kTipos; ++t)
            pasos[e][t] = PasoDe(static_cast<Estado>(e), static_cast<Tipo>(t));
    return pasos;
}();

// The parts of a number read so far, kept by the power of ten of the word
// that made them, 0 when there is none: the group being read (below a
// thousand), the thousands, the millions, the billions and the trillions.
// "mil" takes the group as its count, a scale word takes every part below it
// as its count (a count of millions takes the millions too, as the older
// routines count millions of millions).
struct Partes {
    std::uint64_t grupo = 0, miles = 0, millones = 0, billones = 0, trillones = 0;

    // "mil"; false for a second count of thousands ("mil mil").
    bool Mil() {
        if (miles != 0) return false;
        miles = (grupo == 0 ? 1 : grupo) * 1000;
        grupo = 0;
        return true;
    }

    // A scale word of 10^potencia, singular or plural.
    ErrorDePalabras Escala(unsigned potencia, bool plural) {
        // Each count of billions or trillions comes once.
        if ((potencia == 12 && billones != 0) || (potencia == 18 && trillones != 0))
            return ErrorDePalabras::fueraDeLugar;
        bool desborda = __builtin_add_overflow(grupo, miles, &grupo);
        desborda |= __builtin_add_overflow(grupo, millones, &grupo);
        if (potencia == 18) desborda |= __builtin_add_overflow(grupo, billones, &grupo);
        const std::uint64_t cuenta = grupo;
        if (cuenta == 0 || (potencia > 6 && cuenta >= 1000000) || (cuenta == 1) == plural)
            return ErrorDePalabras::fueraDeLugar;
        std::uint64_t valor = 0;
        desborda |= __builtin_mul_overflow(cuenta, kPotencia10[potencia], &valor);
        if (desborda) return ErrorDePalabras::fueraDeRango;
        grupo = miles = millones = 0;
        if (potencia == 6) {
            millones = valor;
        } else if (potencia == 12) {
            billones = valor;
        } else {
            billones = 0;
            trillones = valor;
        }
        return ErrorDePalabras::ninguno;
    }

    // The number; false when it passes 2^64 - 1.
    bool Total(std::uint64_t& valor) const {
        bool desborda = __builtin_add_overflow(grupo, miles, &valor);
        desborda |= __builtin_add_overflow(valor, millones, &valor);
        desborda |= __builtin_add_overflow(valor, billones, &valor);
        desborda |= __builtin_add_overflow(valor, trillones, &valor);
        return !desborda;
    }
};

// A number from the word the reader stands on; the reader is left on the
// first word that is no part of it. Each word adds to its Partes as it comes,
// as kPasos says: a word of a group adds its value to the group, "mil" and
// the scale words as Partes says. In state entre or trasEscala the group is 0.
template <typename L>
Numero LeerNumero(L& l) {
    Numero n;
    const auto& p = l.Actual();
    const auto fallo = [&](ErrorDePalabras error) {
        n.error = error;
        n.posicion = p.posicion;
        return n;
    };
    if (p.tipo() == Tipo::cero) {
        l.Avanzar();
        return n;
    }
    if (!EmpiezaNumero(p.tipo())) return fallo(Inesperada(p));
    const std::size_t inicio = p.posicion;
    Partes partes;
    Estado estado = Estado::entre;
    for (;; l.Avanzar()) {
        const Paso paso =
            kPasos[static_cast<std::size_t>(estado)][static_cast<std::size_t>(p.tipo())];
        if (paso.accion == Accion::sumar) {
            partes.grupo += p.valor();
            estado = paso.siguiente;
            continue;
        }
        if (paso.accion == Accion::mil) {
            if (!partes.Mil()) return fallo(ErrorDePalabras::fueraDeLugar);
            estado = paso.siguiente;
            continue;
        }
        if (paso.accion == Accion::escala) {
            const ErrorDePalabras error = partes.Escala(p.valor(), p.significado.plural);
            if (error != ErrorDePalabras::ninguno) return fallo(error);
            estado = paso.siguiente;
            continue;
        }
        if (paso.accion == Accion::fallar) return fallo(paso.error);
        break;
    }
    n.terminaEnEscala = estado == Estado::trasEscala;
    if (!partes.Total(n.valor)) {
        n.valor = 0;
        n.error = ErrorDePalabras::fueraDeRango;
        n.posicion = inicio;
    }
    return n;
}

// The writer's forms of a group of a call by the word after it, which tells
// what the group counts: unidad for units and their thousands, centesima for
// cents, fin at the end (a number standing alone), mil before "mil" in a
// number; before a scale word every count is apocopated.
struct Formas {
    unsigned char unidad = 2, centesima = 2, fin = 0, mil = 2;  // Genero's values
    // The same by the kind of the word after the group (unidad for a unit
    // word).
    std::array<unsigned char, kTipos> porTipo = PorTipo();

    constexpr std::array<unsigned char, kTipos> PorTipo() const {
        std::array<unsigned char, kTipos> f{};
        for (std::size_t t = 0; t < kTipos; ++t) {
            const auto tipo = static_cast<Tipo>(t);
            f[t] = tipo == Tipo::escala ? 2
                   : tipo == Tipo::mil  ? mil
                   : tipo == Tipo::fin  ? fin
                                        : unidad;
        }
        return f;
    }
};

// ---- The writer's own texts, read by groups -------------------------------------------

// Whether the l bytes at p (l < 32, with at least 16 bytes readable from p
// and from p + l - 16) are the first l of the piece.
bool EsPieza(const char* p, const palabras_detail::Pieza& pieza, std::size_t l) {
#if defined(__SSE2__)
    const auto iguales = [](const char* a, const char* b) {
        return static_cast<unsigned>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)))));
    };
    const unsigned primeros = iguales(p, pieza.letras.data());
    if (l <= 16) return (~primeros & ((1u << l) - 1)) == 0;
    return primeros == 0xFFFF && iguales(p + l - 16, pieza.letras.data() + l - 16) == 0xFFFF;
#else
    std::size_t k = 0;
    for (; k + 8 <= l; k += 8)
        if (Cargar8(p + k) != Cargar8(pieza.letras.data() + k)) return false;
    return k == l || ((Cargar8(p + k) ^ Cargar8(pieza.letras.data() + k)) &
                      ((std::uint64_t{1} << (8 * (l - k))) - 1)) == 0;
#endif
}

// Whether the bytes at p, a blank and then those of a group, are the
// writer's group `valor` (1-999) in `forma` and small letters, `largo` bytes
// with the blank: its hundreds piece, then its rest piece.
[[gnu::always_inline]] inline bool EsGrupo(const char* p, std::size_t largo, unsigned valor,
                                           std::size_t forma) {
    using palabras_detail::kTablas;
    const unsigned resto = valor % 100;
    const auto& centena = kTablas.centenas[forma == 1 ? 1 : 0][valor / 100][resto == 0 ? 1 : 0];
    const auto& cola = kTablas.Resto(forma, resto);
    const std::size_t lc = centena.Largo(), lr = cola.Largo();
    return lc + lr == largo && EsPieza(p, centena, lc) && EsPieza(p + lc, cola, lr);
}

// The same in either form but `forma`: the writer's forms of a call are
// tried first, the others only for a text written otherwise.
[[gnu::noinline]] bool EsGrupoEnOtraForma(const char* p, std::size_t largo, unsigned valor,
                                          std::size_t forma) {
    return EsGrupo(p, largo, valor, (forma + 1) % 3) || EsGrupo(p, largo, valor, (forma + 2) % 3);
}

// What the group reader gives back.
struct PorGrupos {
    std::uint64_t enteras = 0;   // the number, or the units of an amount
    std::uint64_t centimos = 0;  // an amount's cents, at most 99
    bool negativo = false;
};

// The writer's texts in small letters, read in one pass with no reasons
// given: false for any text it does not take, which the caller reads again
// with the readers word by word. A text is taken when it is split at single
// spaces, every run of words between two words of their own ("mil", a scale
// word, "de", "con", "menos", "cero", a unit word) is a group as the writer
// copies it (checked against the writer's pieces for the value its words
// add up to), and its words stand in the order the writer gives them:
//
//   [menos] (numero [de] unidad [con cents centesima] | numero centesima | numero)
//
// with a number as LeerNumero reads it and cents as one group or "cero". A
// text taken reads to the value those readers give it: a group the writer
// writes reads word by word to its value from where a group may begin, and
// after it "mil", a scale word or any word that is no part of a number does
// the same as after the group's words; the rest is the grammar of
// LeerImporteCon, on the same Partes. With importe false, a number alone.
bool LeerPorGrupos(std::string_view texto, const NombresTalCual& nombres, const Formas& formas,
                   bool importe, PorGrupos& r) {
    const std::size_t largo = texto.size();
    if (largo == 0 || largo > kMaxRapido) return false;
    // The text, with a blank before it and 64 zero bytes after it (every
    // group has a blank before it, and every load may run past the end), and
    // its spaces by 64 bytes, the end marked as one.
    alignas(16) std::array<char, 16 + kMaxRapido + 64> b;
    std::array<std::uint64_t, kMaxRapido / 64 + 1> espaciosDe;
    char* const t = b.data() + 16;
    t[-1] = ' ';
    Copiar(t, texto, espaciosDe.data());
    if (t[0] >= 'A' && t[0] <= 'Z') t[0] = static_cast<char>(t[0] + ('a' - 'A'));  // "Veintiún"

    // Where the text stands in its grammar.
    enum class Fase : unsigned char {
        nada,       // nothing read
        trasMenos,  // a number must begin
        numero,     // in the number of units (or of cents alone)
        cero,       // "cero" is the number
        de,         // the unit must follow
        unidad,     // "con" or the end
        con,        // the cents
        centimos,   // the cents word
        fin,        // nothing more
    };
    Fase fase = Fase::nada;
    Partes partes;
    Estado estado = Estado::entre;  // in the number: entre, trasEscala or trasGrupo

    // The number ends before the word of kind t, whose names of the call are
    // `nombre`; false when the text cannot go on so.
    const auto acabarNumero = [&](Tipo t, unsigned char nombre) {
        std::uint64_t valor = 0;
        if (fase == Fase::numero && !partes.Total(valor)) return false;
        const bool enEscala = fase == Fase::numero && estado == Estado::trasEscala;
        if (!importe) {
            r.enteras = valor;
            return t == Tipo::fin;
        }
        if (t == Tipo::de) {
            r.enteras = valor;
            fase = Fase::de;
            return enEscala;
        }
        if (nombre & 2) {  // the cents alone
            r.centimos = valor;
            fase = Fase::fin;
            return valor <= 99;
        }
        r.enteras = valor;
        fase = nombre & 1 ? Fase::unidad : Fase::fin;  // a bare number: the end must follow
        return t != Tipo::con;
    };
    // A word of its own (or the end, Tipo::fin).
    const auto palabra = [&](const Significado& s) {
        const Tipo t = s.tipo;
        switch (fase) {
            case Fase::nada:
            case Fase::trasMenos:
                if (t == Tipo::menos && fase == Fase::nada) {
                    r.negativo = true;
                    fase = Fase::trasMenos;
                    return true;
                }
                if (t == Tipo::cero) {
                    fase = Fase::cero;
                    return true;
                }
                if (t != Tipo::mil && t != Tipo::escala) return false;
                fase = Fase::numero;
                [[fallthrough]];
            case Fase::numero:
                if (t == Tipo::mil) {
                    estado = Estado::entre;
                    return partes.Mil();
                }
                if (t == Tipo::escala) {
                    estado = Estado::trasEscala;
                    return partes.Escala(s.valor, s.plural) == ErrorDePalabras::ninguno;
                }
                [[fallthrough]];
            case Fase::cero:
                if (t == Tipo::mil || t == Tipo::escala || t == Tipo::cero || t == Tipo::menos)
                    return false;
                return acabarNumero(t, s.nombres);
            case Fase::de:
                fase = Fase::unidad;
                return (s.nombres & 1) != 0;
            case Fase::unidad:
                if (t == Tipo::fin) return true;
                fase = Fase::con;
                return t == Tipo::con;
            case Fase::con:
                fase = Fase::centimos;
                return t == Tipo::cero;
            case Fase::centimos:
                fase = Fase::fin;
                return (s.nombres & 2) != 0;
            case Fase::fin:
                return t == Tipo::fin;
        }
        return false;
    };
    // The group t[desde, hasta) whose words add up to `suma`, before a word
    // of kind `siguiente` whose names of the call are `nombre`.
    const auto grupo = [&](std::size_t desde, std::size_t hasta, unsigned suma, Tipo siguiente,
                           unsigned char nombre) {
        if (suma == 0 || suma > 999) return false;
        const unsigned char forma =
            nombre == 2 ? formas.centesima : formas.porTipo[static_cast<std::size_t>(siguiente)];
        const char* p = t + desde - 1;  // with the blank before it
        const std::size_t n = hasta - desde + 1;
        if (!EsGrupo(p, n, suma, forma) && !EsGrupoEnOtraForma(p, n, suma, forma)) return false;
        if (fase == Fase::con) {
            r.centimos = suma;
            fase = Fase::centimos;
            return suma <= 99;
        }
        if (fase == Fase::nada || fase == Fase::trasMenos) fase = Fase::numero;
        if (fase != Fase::numero) return false;
        partes.grupo = suma;  // where a group may begin, the group is 0
        estado = Estado::trasGrupo;
        return true;
    };

    // The words, with no branch on any: each word of its own and what the
    // words of the group before it add up to. The group runs from the word
    // after the word of its own before (or the start) to the blank before.
    // Room for every word: a text of n bytes has at most n + 1, empty ones
    // and all.
    std::array<std::uint32_t, kMaxRapido + 1> inicios, fines;
    std::array<std::uint32_t, kMaxRapido + 1> sumas;     // of the group before
    std::array<std::uint32_t, kMaxRapido + 1> entradas;  // kCortas's
    std::size_t n = 0;
    std::size_t inicio = 0;  // the word being read
    std::uint32_t suma = 0;
    for (std::size_t base = 0; base <= largo; base += 64) {
        for (std::uint64_t espacios = espaciosDe[base / 64]; espacios != 0;
             espacios &= espacios - 1) {
            const std::size_t fin = base + static_cast<std::size_t>(std::countr_zero(espacios));
            const std::size_t l = fin - inicio;
            // A word longer than any known, or none, is given some entry: a
            // group with it fails its check, a word of its own its key (none
            // has the key of the empty word, whose slot is kept empty).
            const std::uint64_t w = Cargar8(t + inicio) & kMascarasBajas[l & kMaxClave];
            const std::uint32_t e = kCortas[RanuraCorta(w, l, kMultiplicadorCorto)];
            inicios[n] = static_cast<std::uint32_t>(inicio);
            fines[n] = static_cast<std::uint32_t>(fin);
            sumas[n] = suma;
            entradas[n] = e;
            // In arithmetic rather than in branches, which would go either
            // way word after word.
            const std::uint32_t propia = (e >> 16) & 1;
            n += propia;
            suma = (suma + (e & 0xFFFF)) & (propia - 1);
            inicio = fin + 1;
        }
    }

    std::size_t inicioGrupo = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t desde = inicios[k], hasta = fines[k], sumaGrupo = sumas[k];
        const std::size_t indice = entradas[k] >> 24;
        // A word of its own: its whole key must be the entry's (and a longer
        // word has none, its length wrapping round in the key's top byte).
        const std::size_t l = hasta - desde;
        if (l > kMaxClave) return false;
        const Clave& clave = kVozDe[indice].clave;
        const std::uint64_t w = Cargar8(t + desde) & kMascarasBajas[l & kMaxClave];
        const std::uint64_t alta = Cargar8(t + desde + 8) & kMascarasAltas[l & kMaxClave];
        if (clave.baja != w || clave.alta != (alta | Largo(l))) return false;
        Significado f = kSentidos[indice];
        f.nombres = nombres.porNumero[f.nombres];
        if (f.tipo == Tipo::desconocida && f.nombres == 0) return false;
        if (desde > inicioGrupo && !grupo(inicioGrupo, desde - 1, sumaGrupo, f.tipo, f.nombres))
            return false;
        if (!palabra(f)) return false;
        inicioGrupo = hasta + 1;
    }
    if (largo > inicioGrupo && !grupo(inicioGrupo, largo, suma, Tipo::fin, 0)) return false;
    return palabra(kFin);
}

// A caller's unit name folded once per call: its words joined by single
// blanks, the first word apart for the usual case of a name of one word.
struct Frase {
    std::array<char, 4 * kMaxPalabra> plegada;
    std::size_t largo = 0;
    std::size_t primera = 0;  // the length of the first word
    Clave clave;              // the first word's key, when primera <= kMaxClave
    bool cabe = true;         // false: a word longer than any the reader keeps

    explicit Frase(std::string_view nombre) {
        for (std::size_t i = 0; i < nombre.size();) {
            if (const std::size_t b = Blanco(nombre, i)) {
                i += b;
                continue;
            }
            std::size_t fin = i;
            while (fin < nombre.size() && Blanco(nombre, fin) == 0) ++fin;
            if (largo != 0 && largo < plegada.size()) plegada[largo++] = ' ';
            char palabra[kMaxPalabra + 1];
            const std::size_t n = Plegar(nombre.substr(i, fin - i), palabra);
            if (n > kMaxPalabra || largo + n > plegada.size()) {
                cabe = false;
                return;
            }
            std::memcpy(plegada.data() + largo, palabra, n);
            largo += n;
            if (primera == 0) primera = n;
            i = fin;
        }
        clave = ClaveDe(Primera());
    }
    std::string_view Primera() const { return {plegada.data(), primera}; }
    bool UnaPalabra() const { return primera == largo; }
};

// Whether the words at the reader are those of `frase`; if so the reader is
// moved past them.
bool Coincide(Lector& l, const Frase& frase) {
    const Palabra& p = l.Actual();
    if (!frase.cabe || frase.largo == 0 || p.largo != frase.primera) return false;
    if (frase.primera <= kMaxClave ? p.clave != frase.clave : p.Plegada() != frase.Primera())
        return false;
    if (frase.UnaPalabra()) {
        l.Avanzar();
        return true;
    }
    Lector copia = l;
    for (std::size_t i = 0; i < frase.largo;) {
        std::size_t fin = frase.largo;
        for (std::size_t k = i; k < frase.largo; ++k)
            if (frase.plegada[k] == ' ') {
                fin = k;
                break;
            }
        if (copia.Actual().Plegada() != std::string_view(frase.plegada.data() + i, fin - i))
            return false;
        copia.Avanzar();
        i = fin + 1;
    }
    l = copia;
    return true;
}

// The singular and plural of a unit, folded.
struct Nombre {
    Frase singular, plural;
    unsigned char bit;  // the fast reader's mark for a word that is this name

    Nombre(const NombreDeUnidad& n, unsigned char b)
        : singular(n.singular), plural(n.plural), bit(b) {}
};

// The names of a currency: folded for Lector, and as given for the fast
// reader when it can match them so.
struct Nombres {
    Nombre unidad, centesima;
    NombresTalCual tal;
    Formas formas;  // the writer's, for the group reader
    bool rapidos = false;

    explicit Nombres(const Unidades& u) : unidad(u.unidad, 1), centesima(u.centesima, 2) {
        const auto forma = [](Genero g) -> unsigned char { return g == Genero::femenino ? 1 : 2; };
        formas.unidad = formas.fin = formas.mil = forma(u.unidad.genero);
        formas.centesima = forma(u.centesima.genero);
        formas.porTipo = formas.PorTipo();
        const std::string_view dados[] = {u.unidad.plural, u.unidad.singular, u.centesima.plural,
                                          u.centesima.singular};
        rapidos = true;
        for (std::size_t k = 0; k < 4; ++k) {
            rapidos = rapidos && TalCual(dados[k]);
            tal.claves[k] = ClaveDe(dados[k].substr(0, kMaxClave));
            tal.porNumero[Buscar(tal.claves[k]).nombres] |= tal.bits[k];
        }
        tal.porNumero[0] = 0;  // the words that are no ready-made unit word
    }

    // A name the fast reader can match as it stands: one word, with no blank
    // or NUL, that has a key and folds to no word of the vocabulary. Then a
    // word of the text equal to it is the same to Lector (which folds both
    // alike), and no word of the vocabulary is taken for it.
    static bool TalCual(std::string_view nombre) {
        if (nombre.empty() || nombre.size() > kMaxClave) return false;
        for (std::size_t i = 0; i < nombre.size(); ++i)
            if (nombre[i] == '\0' || Blanco(nombre, i) != 0) return false;
        char plegada[kMaxPalabra + 1];
        const std::size_t n = Plegar(nombre, plegada);
        return Buscar(ClaveDe({plegada, n})).tipo == Tipo::desconocida;
    }
};

// This source's share of the memory the words take (memoria_letras.h): its
// tables, and the names of the two ready-made currencies, made on first use.
static_assert(sizeof(kPlegado) + sizeof(kVozDe) + sizeof(kIndice) + sizeof(kSentidos) +
                      sizeof(kCortas) + sizeof(kMascarasBajas) + sizeof(kMascarasAltas) +
                      sizeof(kPotencia10) + sizeof(kPasos) + 2 * sizeof(Nombres) <=
                  memoria_letras::kLectura,
              "the reader's tables outgrow their share");

bool CoincideNombre(Lector& l, const Nombre& nombre) {
    return Coincide(l, nombre.plural) || Coincide(l, nombre.singular);
}

bool CoincideNombre(LectorRapido& l, const Nombre& nombre) {
    if ((l.Actual().significado.nombres & nombre.bit) == 0) return false;
    l.Avanzar();
    return true;
}

// ---- Numbers and amounts --------------------------------------------------------------

template <typename L>
LecturaDePalabras<long long> LeerNumeroCon(L& l) {
    using R = LecturaDePalabras<long long>;
    if (l.Actual().tipo() == Tipo::fin) return Fallo<long long>(ErrorDePalabras::vacio, 0);
    const bool negativo = l.Actual().tipo() == Tipo::menos;
    if (negativo) l.Avanzar();
    const std::size_t inicio = l.Actual().posicion;
    const Numero n = LeerNumero(l);
    if (n.error != ErrorDePalabras::ninguno) return Fallo<long long>(n.error, n.posicion);
    if (l.Actual().tipo() != Tipo::fin)
        return Fallo<long long>(Inesperada(l.Actual()), l.Actual().posicion);
    constexpr auto kMaximo = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
    if (n.valor > kMaximo + (negativo ? 1 : 0))
        return Fallo<long long>(ErrorDePalabras::fueraDeRango, inicio);
    R r;
    r.valor = negativo ? static_cast<long long>(0 - n.valor) : static_cast<long long>(n.valor);
    return r;
}

// The amount of `enteras` units and `centimos` (at most 99) cents, or
// fueraDeRango (at 0) when it does not fit a COleCurrency.
LecturaDePalabras<COleCurrency> Importe(std::uint64_t enteras, std::uint64_t centimos,
                                        bool negativo) {
    // |amount| in ten-thousandths; a negative one may reach 2^63.
    constexpr auto kMaximo = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t cuenta = 0;
    if (__builtin_mul_overflow(enteras, std::uint64_t{10000}, &cuenta) ||
        __builtin_add_overflow(cuenta, centimos * 100, &cuenta) ||
        cuenta > kMaximo + (negativo ? 1 : 0))
        return Fallo<COleCurrency>(ErrorDePalabras::fueraDeRango, 0);
    LecturaDePalabras<COleCurrency> r;
    r.valor = COleCurrency::FromCount(negativo ? static_cast<std::int64_t>(0 - cuenta)
                                               : static_cast<std::int64_t>(cuenta));
    return r;
}

template <typename L>
LecturaDePalabras<COleCurrency> LeerImporteCon(L& l, const Nombres& nombres) {
    using R = LecturaDePalabras<COleCurrency>;
    const Nombre& unidad = nombres.unidad;
    const Nombre& centesima = nombres.centesima;
    if (l.Actual().tipo() == Tipo::fin) return Fallo<COleCurrency>(ErrorDePalabras::vacio, 0);
    const bool negativo = l.Actual().tipo() == Tipo::menos;
    if (negativo) l.Avanzar();
    const std::size_t inicio = l.Actual().posicion;
    // A unit word where none may stand is out of place, not unknown. (The
    // fast reader's errors are not told: its caller reads the text again.)
    const auto inesperada = [&] {
        if constexpr (L::kRapido) {
            return Fallo<COleCurrency>(ErrorDePalabras::desconocida, l.Actual().posicion);
        } else {
            L copia = l;
            const bool esUnidad = CoincideNombre(copia, unidad) || CoincideNombre(copia, centesima);
            return Fallo<COleCurrency>(
                esUnidad ? ErrorDePalabras::fueraDeLugar : Inesperada(l.Actual()),
                l.Actual().posicion);
        }
    };
    Numero enteras = LeerNumero(l);
    if (enteras.error != ErrorDePalabras::ninguno)
        return Fallo<COleCurrency>(enteras.error, enteras.posicion);
    std::uint64_t centimos = 0;
    std::size_t inicioCentimos = inicio;
    bool conUnidad = true;
    if (l.Actual().tipo() == Tipo::de) {
        if (!enteras.terminaEnEscala) return inesperada();
        l.Avanzar();
        if (!CoincideNombre(l, unidad)) return inesperada();
    } else if (CoincideNombre(l, centesima)) {
        centimos = enteras.valor;  // the cents alone
        enteras.valor = 0;
        conUnidad = false;
    } else if (!CoincideNombre(l, unidad)) {
        conUnidad = false;  // a bare number of units, or a word out of place
    }
    if (conUnidad && (l.Actual().tipo() == Tipo::con || l.Actual().tipo() == Tipo::y)) {
        l.Avanzar();
        inicioCentimos = l.Actual().posicion;
        const Numero cents = LeerNumero(l);
        if (cents.error != ErrorDePalabras::ninguno)
            return Fallo<COleCurrency>(cents.error, cents.posicion);
        if (!CoincideNombre(l, centesima)) return inesperada();
        centimos = cents.valor;
    }
    if (l.Actual().tipo() != Tipo::fin) return inesperada();
    if (centimos > 99) return Fallo<COleCurrency>(ErrorDePalabras::fueraDeRango, inicioCentimos);

    R r = Importe(enteras.valor, centimos, negativo);
    if (!r) r.posicion = inicio;
    return r;
}

}  // namespace

LecturaDePalabras<long long> LeerNumeroEnPalabras(std::string_view texto) {
    constexpr auto kMaximo = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
    if (PorGrupos g; LeerPorGrupos(texto, NombresTalCual{}, Formas{}, false, g) &&
                     g.enteras <= kMaximo + (g.negativo ? 1 : 0)) {
        LecturaDePalabras<long long> r;
        r.valor =
            g.negativo ? static_cast<long long>(0 - g.enteras) : static_cast<long long>(g.enteras);
        return r;
    }
    LectorRapido rapido;
    if (rapido.Leer(texto, NombresTalCual{}))
        if (auto r = LeerNumeroCon(rapido)) return r;
    Lector l(texto);
    return LeerNumeroCon(l);
}

LecturaDePalabras<COleCurrency> LeerImporteEnPalabras(std::string_view texto,
                                                      const Unidades& unidades) {
    // The ready-made currencies' names are made once for the program.
    const auto leer = [texto](const Nombres& nombres) {
        if (nombres.rapidos) {
            if (PorGrupos g; LeerPorGrupos(texto, nombres.tal, nombres.formas, true, g))
                if (auto r = Importe(g.enteras, g.centimos, g.negativo)) return r;
            LectorRapido rapido;
            if (rapido.Leer(texto, nombres.tal))
                if (auto r = LeerImporteCon(rapido, nombres)) return r;
        }
        Lector l(texto);
        return LeerImporteCon(l, nombres);
    };
    if (&unidades == &kEuros) {
        static const Nombres euros(kEuros);
        return leer(euros);
    }
    if (&unidades == &kPesetas) {
        static const Nombres pesetas(kPesetas);
        return leer(pesetas);
    }
    return leer(Nombres(unidades));
}

std::string_view DescribirError(ErrorDePalabras error) {
    switch (error) {
        case ErrorDePalabras::ninguno:
            return "leído";
        case ErrorDePalabras::vacio:
            return "no hay ninguna palabra";
        case ErrorDePalabras::desconocida:
            return "palabra desconocida";
        case ErrorDePalabras::fueraDeLugar:
            return "palabra fuera de lugar";
        case ErrorDePalabras::incompleto:
            return "el texto termina antes de tiempo";
        case ErrorDePalabras::fueraDeRango:
            return "valor fuera de rango";
    }
    return "error desconocido";
}

}  // namespace moneda
