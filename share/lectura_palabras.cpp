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
// outside the result's range.
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <moneda/palabras.h>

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

// A hash of a folded word (never empty) from its length and three of its
// bytes: cheap, and it spreads the vocabulary well enough for a probe or two.
constexpr std::uint32_t Hash(std::string_view s) {
    const auto b = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i]));
    };
    return static_cast<std::uint32_t>(s.size()) * 97u + b(0) * 31u + b(s.size() - 1) * 7u +
           b(s.size() / 2) * 3u;
}

// ---- The words --------------------------------------------------------------------

enum class Tipo : unsigned char {
    fin,          // no more words
    desconocida,  // not in the vocabulary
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
};
// clang-format on

// An open-addressing table of the vocabulary by hash, made at compile time;
// slot value 0 is empty, otherwise the entry's index plus one.
constexpr std::size_t kRanuras = 512;
struct Indice {
    std::array<unsigned char, kRanuras> ranuras{};  // 0 empty, else an index + 1
};

constexpr Indice HacerIndice() {
    Indice indice;
    for (std::size_t i = 0; i < std::size(kVocabulario); ++i) {
        std::size_t r = Hash(kVocabulario[i].palabra) % kRanuras;
        while (indice.ranuras[r] != 0) r = (r + 1) % kRanuras;
        indice.ranuras[r] = static_cast<unsigned char>(i + 1);
    }
    return indice;
}
constexpr Indice kIndice = HacerIndice();
static_assert(std::size(kVocabulario) < kRanuras / 2, "the table stays sparse");

const Entrada* Buscar(std::string_view plegada) {
    for (std::size_t r = Hash(plegada) % kRanuras;; r = (r + 1) % kRanuras) {
        const unsigned char e = kIndice.ranuras[r];
        if (e == 0) return nullptr;
        if (kVocabulario[e - 1].palabra == plegada) return &kVocabulario[e - 1];
    }
}

// ---- Words of the text, one at a time ------------------------------------------------

struct Palabra {
    std::size_t posicion = 0;
    Tipo tipo = Tipo::fin;
    unsigned char valor = 0;
    bool plural = false;
    unsigned char largo = 0;
    std::array<char, kMaxPalabra + 1> plegada;

    const char* directa = nullptr;  // the word in the text when it needed no folding

    // Longer words than kMaxPalabra show their first kMaxPalabra + 1 bytes, which no word matches.
    std::string_view Plegada() const { return {directa ? directa : plegada.data(), largo}; }
};

// Blanks between words: ASCII white space and the no-break space (C2 A0).
constexpr bool EsBlancoAscii(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Each byte folded: ASCII capitals to small letters, blanks to kBlanco, the
// bytes past ASCII to kOtro (they need the next byte), the rest as it is.
constexpr unsigned char kBlanco = 0;
constexpr unsigned char kOtro = 0x80;
constexpr std::array<unsigned char, 256> HacerPlegado() {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        t[c] = EsBlancoAscii(c) || c == 0 ? (c == 0 ? 1 : kBlanco)
               : c >= 0x80                ? kOtro
               : c >= 'A' && c <= 'Z'     ? static_cast<unsigned char>(c + 32)
                                          : c;
    }
    return t;
}
constexpr std::array<unsigned char, 256> kPlegado = HacerPlegado();

// The length of the blank at t[i], 0 when there is none.
std::size_t Blanco(std::string_view t, std::size_t i) {
    if (EsBlancoAscii(static_cast<unsigned char>(t[i]))) return 1;
    return t[i] == '\xC2' && i + 1 < t.size() && t[i + 1] == '\xA0' ? 2 : 0;
}

class Lector {
public:
    explicit Lector(std::string_view texto) : m_texto(texto) { Avanzar(); }

    const Palabra& Actual() const { return m_actual; }

    // Reads the next word, folding it in one pass over its bytes.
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
        // Small ASCII letters need no folding: the word is looked up where it stands.
        const std::size_t inicio = i;
        while (i < t.size() && t[i] >= 'a' && t[i] <= 'z') ++i;
        std::size_t largo = i - inicio;
        p.directa = t.data() + inicio;
        if (i < t.size() && Blanco(t, i) == 0) {  // a byte to fold: copy the word folded
            p.directa = nullptr;
            i = inicio;
            largo = 0;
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
        }
        m_siguiente = i;
        p.largo = static_cast<unsigned char>(largo > kMaxPalabra ? kMaxPalabra + 1 : largo);
        const Entrada* e = nullptr;
        if (largo == 0) {
            p.tipo = Tipo::fin;
        } else {
            e = largo > kMaxPalabra ? nullptr : Buscar(p.Plegada());
            p.tipo = e ? e->tipo : Tipo::desconocida;
        }
        p.valor = e ? e->valor : 0;
        p.plural = e && e->plural;
    }

private:
    std::string_view m_texto;
    std::size_t m_siguiente = 0;
    Palabra m_actual;
};

template <typename T>
LecturaDePalabras<T> Fallo(ErrorDePalabras error, std::size_t posicion) {
    LecturaDePalabras<T> r;
    r.error = error;
    r.posicion = posicion;
    return r;
}

// The error for the word where something else was expected.
ErrorDePalabras Inesperada(const Palabra& p) {
    if (p.tipo == Tipo::fin) return ErrorDePalabras::incompleto;
    if (p.tipo == Tipo::desconocida) return ErrorDePalabras::desconocida;
    return ErrorDePalabras::fueraDeLugar;
}

bool EmpiezaGrupo(Tipo t) {
    return t == Tipo::unidad || t == Tipo::completo || t == Tipo::decena || t == Tipo::cien ||
           t == Tipo::ciento || t == Tipo::centena;
}

bool EmpiezaNumero(Tipo t) {
    return EmpiezaGrupo(t) || t == Tipo::mil || t == Tipo::escala || t == Tipo::cero;
}

// ---- A number ----------------------------------------------------------------------------

struct Numero {
    std::uint64_t valor = 0;       // the magnitude, up to 2^64 - 1
    bool terminaEnEscala = false;  // its last word is millón, billón or trillón, or their plurals
    ErrorDePalabras error = ErrorDePalabras::ninguno;
    std::size_t posicion = 0;
};

// A group 1-999 from the word the reader stands on, which begins one; the
// reader is left on the first word after it.
bool LeerGrupo(Lector& l, unsigned& valor, Numero& n) {
    const auto fallo = [&] {
        n.error = Inesperada(l.Actual());
        n.posicion = l.Actual().posicion;
        return false;
    };
    valor = 0;
    Tipo t = l.Actual().tipo;
    if (t == Tipo::cien || t == Tipo::centena) {
        valor = 100u * l.Actual().valor;
        l.Avanzar();
        // "cien" is exactly a hundred: a rest after it is refused where the
        // next group begins.
        if (t == Tipo::cien) return true;
    } else if (t == Tipo::ciento) {
        valor = 100;
        l.Avanzar();
        const Tipo siguiente = l.Actual().tipo;
        if (siguiente != Tipo::unidad && siguiente != Tipo::completo && siguiente != Tipo::decena)
            return fallo();
    }
    t = l.Actual().tipo;
    if (t == Tipo::unidad || t == Tipo::completo) {
        valor += l.Actual().valor;
        l.Avanzar();
    } else if (t == Tipo::decena) {
        valor += l.Actual().valor;
        l.Avanzar();
        if (l.Actual().tipo == Tipo::y) {
            l.Avanzar();
            if (l.Actual().tipo != Tipo::unidad) return fallo();
            valor += l.Actual().valor;
            l.Avanzar();
        }
    }
    return true;
}

// The parts of a number read so far, each a value and the power of ten of
// the word that made it (0 for a group, 3 for "mil", 6, 12, 18 for the
// scales). Their powers fall strictly from the first part to the last, so
// there are at most five.
class Partes {
public:
    bool Vacia() const { return m_n == 0; }
    int Ultima() const { return m_n == 0 ? 99 : m_potencia[m_n - 1]; }
    void Poner(std::uint64_t valor, int potencia) {
        m_valor[m_n] = valor;
        m_potencia[m_n++] = potencia;
    }
    // Takes off and adds up the last parts whose power is at most `hasta`.
    std::uint64_t Quitar(int hasta, bool& desborda) {
        std::uint64_t suma = 0;
        while (m_n > 0 && m_potencia[m_n - 1] <= hasta)
            desborda |= __builtin_add_overflow(suma, m_valor[--m_n], &suma);
        return suma;
    }

private:
    std::array<std::uint64_t, 6> m_valor{};
    std::array<int, 6> m_potencia{};
    std::size_t m_n = 0;
};

std::uint64_t Potencia10(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// A number from the word the reader stands on; the reader is left on the
// first word that is no part of it.
Numero LeerNumero(Lector& l) {
    Numero n;
    const auto fallo = [&](ErrorDePalabras error, std::size_t posicion) {
        n.error = error;
        n.posicion = posicion;
        return n;
    };
    if (l.Actual().tipo == Tipo::cero) {
        l.Avanzar();
        return n;
    }
    if (!EmpiezaNumero(l.Actual().tipo)) return fallo(Inesperada(l.Actual()), l.Actual().posicion);

    const std::size_t inicio = l.Actual().posicion;
    Partes partes;
    bool desborda = false;
    for (;;) {
        const Palabra& p = l.Actual();
        const std::size_t donde = p.posicion;
        if (EmpiezaGrupo(p.tipo)) {
            n.terminaEnEscala = false;
            if (partes.Ultima() == 0) return fallo(ErrorDePalabras::fueraDeLugar, donde);
            unsigned grupo = 0;
            if (!LeerGrupo(l, grupo, n)) return n;
            partes.Poner(grupo, 0);
            continue;
        }
        if (p.tipo == Tipo::mil) {
            const std::uint64_t cuenta = partes.Quitar(0, desborda);
            if (partes.Ultima() <= 3) return fallo(ErrorDePalabras::fueraDeLugar, donde);
            partes.Poner((cuenta == 0 ? 1 : cuenta) * 1000, 3);
            n.terminaEnEscala = false;
            l.Avanzar();
            continue;
        }
        if (p.tipo == Tipo::escala) {
            // A count of millions takes every part below it, millions too, as
            // the older routines count millions of millions; a count of
            // billions or trillions is below a million.
            const int potencia = p.valor;
            const std::uint64_t cuenta = partes.Quitar(potencia == 6 ? 6 : potencia - 1, desborda);
            if (cuenta == 0 || (potencia > 6 && cuenta >= 1000000) || (cuenta == 1) == p.plural)
                return fallo(ErrorDePalabras::fueraDeLugar, donde);
            std::uint64_t valor = 0;
            desborda |= __builtin_mul_overflow(cuenta, Potencia10(potencia), &valor);
            if (desborda) return fallo(ErrorDePalabras::fueraDeRango, donde);
            partes.Poner(valor, potencia);
            l.Avanzar();
            n.terminaEnEscala = true;
            continue;
        }
        break;
    }
    n.valor = partes.Quitar(99, desborda);
    if (desborda) return fallo(ErrorDePalabras::fueraDeRango, inicio);
    return n;
}

// A caller's unit name folded once per call: its words joined by single
// blanks, the first word apart for the usual case of a name of one word.
struct Frase {
    std::array<char, 4 * kMaxPalabra> plegada;
    std::size_t largo = 0;
    std::size_t primera = 0;  // the length of the first word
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
    }
    std::string_view Primera() const { return {plegada.data(), primera}; }
    bool UnaPalabra() const { return primera == largo; }
};

// Whether the words at the reader are those of `frase`; if so the reader is
// moved past them.
bool Coincide(Lector& l, const Frase& frase) {
    if (!frase.cabe || frase.largo == 0 || l.Actual().Plegada() != frase.Primera()) return false;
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
    explicit Nombre(const NombreDeUnidad& n) : singular(n.singular), plural(n.plural) {}
};

// The names of a currency folded: those of the ready-made ones once for the
// program, a caller's own once per call.
class Nombres {
public:
    explicit Nombres(const Unidades& u) {
        if (&u == &kEuros) {
            static const Nombre euros[] = {Nombre(kEuros.unidad), Nombre(kEuros.centesima)};
            m_fijos = euros;
        } else if (&u == &kPesetas) {
            static const Nombre pesetas[] = {Nombre(kPesetas.unidad), Nombre(kPesetas.centesima)};
            m_fijos = pesetas;
        } else {
            m_propios[0].emplace(u.unidad);
            m_propios[1].emplace(u.centesima);
        }
    }
    const Nombre& Unidad() const { return m_fijos ? m_fijos[0] : *m_propios[0]; }
    const Nombre& Centesima() const { return m_fijos ? m_fijos[1] : *m_propios[1]; }

private:
    const Nombre* m_fijos = nullptr;
    std::optional<Nombre> m_propios[2];
};

bool CoincideNombre(Lector& l, const Nombre& nombre) {
    return Coincide(l, nombre.plural) || Coincide(l, nombre.singular);
}

}  // namespace

LecturaDePalabras<long long> LeerNumeroEnPalabras(std::string_view texto) {
    using R = LecturaDePalabras<long long>;
    Lector l(texto);
    if (l.Actual().tipo == Tipo::fin) return Fallo<long long>(ErrorDePalabras::vacio, 0);
    const bool negativo = l.Actual().tipo == Tipo::menos;
    if (negativo) l.Avanzar();
    const std::size_t inicio = l.Actual().posicion;
    const Numero n = LeerNumero(l);
    if (n.error != ErrorDePalabras::ninguno) return Fallo<long long>(n.error, n.posicion);
    if (l.Actual().tipo != Tipo::fin)
        return Fallo<long long>(Inesperada(l.Actual()), l.Actual().posicion);
    constexpr auto kMaximo = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
    if (n.valor > kMaximo + (negativo ? 1 : 0))
        return Fallo<long long>(ErrorDePalabras::fueraDeRango, inicio);
    R r;
    r.valor = negativo ? static_cast<long long>(0 - n.valor) : static_cast<long long>(n.valor);
    return r;
}

LecturaDePalabras<COleCurrency> LeerImporteEnPalabras(std::string_view texto,
                                                      const Unidades& unidades) {
    using R = LecturaDePalabras<COleCurrency>;
    const Nombres nombres(unidades);
    const Nombre& unidad = nombres.Unidad();
    const Nombre& centesima = nombres.Centesima();
    Lector l(texto);
    if (l.Actual().tipo == Tipo::fin) return Fallo<COleCurrency>(ErrorDePalabras::vacio, 0);
    const bool negativo = l.Actual().tipo == Tipo::menos;
    if (negativo) l.Avanzar();
    const std::size_t inicio = l.Actual().posicion;
    // A unit word where none may stand is out of place, not unknown.
    const auto inesperada = [&] {
        Lector copia = l;
        const bool esUnidad = CoincideNombre(copia, unidad) || CoincideNombre(copia, centesima);
        return Fallo<COleCurrency>(
            esUnidad ? ErrorDePalabras::fueraDeLugar : Inesperada(l.Actual()), l.Actual().posicion);
    };

    Numero enteras = LeerNumero(l);
    if (enteras.error != ErrorDePalabras::ninguno)
        return Fallo<COleCurrency>(enteras.error, enteras.posicion);
    std::uint64_t centimos = 0;
    std::size_t inicioCentimos = inicio;
    bool conUnidad = true;
    if (l.Actual().tipo == Tipo::de) {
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
    if (conUnidad && (l.Actual().tipo == Tipo::con || l.Actual().tipo == Tipo::y)) {
        l.Avanzar();
        inicioCentimos = l.Actual().posicion;
        const Numero cents = LeerNumero(l);
        if (cents.error != ErrorDePalabras::ninguno)
            return Fallo<COleCurrency>(cents.error, cents.posicion);
        if (!CoincideNombre(l, centesima)) return inesperada();
        centimos = cents.valor;
    }
    if (l.Actual().tipo != Tipo::fin) return inesperada();
    if (centimos > 99) return Fallo<COleCurrency>(ErrorDePalabras::fueraDeRango, inicioCentimos);

    // |amount| in ten-thousandths; a negative one may reach 2^63.
    constexpr auto kMaximo = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t cuenta = 0;
    if (__builtin_mul_overflow(enteras.valor, std::uint64_t{10000}, &cuenta) ||
        __builtin_add_overflow(cuenta, centimos * 100, &cuenta) ||
        cuenta > kMaximo + (negativo ? 1 : 0))
        return Fallo<COleCurrency>(ErrorDePalabras::fueraDeRango, inicio);
    R r;
    r.valor = COleCurrency::FromCount(negativo ? static_cast<std::int64_t>(0 - cuenta)
                                               : static_cast<std::int64_t>(cuenta));
    return r;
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
