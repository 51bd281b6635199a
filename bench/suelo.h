// The floors of the routines with words: the least code that writes the same
// bytes as NumeroALetras, ImporteEnLetras and CImporte::EurosEnLetras, by
// copying fragments made once at start-up, each fragment the whole text of a
// group of three digits (" Doscientas Treinta y Una") or a fixed word, already
// in its letter case. A number costs at most one copy per group and per unit
// word; nothing is decided a word at a time and nothing is allocated. The
// fragments of one case and gender take 48 KB, all twelve 576 KB: this floor
// holds for a program that spells in one case and gender.
//
// For genders and cases mixed call by call, the floor is the smallest table
// that writes the same bytes: each word once in each letter case (2 KB),
// copied a word at a time (NumeroPorPalabras).
//
// A floor writes at p and returns the end; the buffer must hold 512 bytes.
// The benchmark checks every floor byte for byte against its routine on the
// inputs it times, before it times anything.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace suelo {

// A fragment in a fixed slot, so that one fixed-size copy writes it.
struct Trozo {
    std::array<char, 48> letras{};
    std::size_t largo = 0;
};

inline char* Copiar(char* p, const Trozo& t) {
    std::memcpy(p, t.letras.data(), t.letras.size());
    return p + t.largo;
}

// The fragments in the three letter cases (0 capitals, 1 small, 2 as built)
// and the four gender classes (0, 1, 2 and every other code).
struct Fragmentos {
    std::array<std::array<std::array<Trozo, 1000>, 4>, 3> grupos;  // [caso][clase][0-999]
    std::array<Trozo, 3> cero, mil, unMillon, millones;            // by caso
    std::array<Trozo, 3> menos, euros, con, centimos;              // CImporte's words, by caso
};

// Made before main runs, once.
extern const Fragmentos& kFragmentos;
inline const Fragmentos& Tabla() { return kFragmentos; }

inline int Caso(int caso) { return caso == 0 ? 0 : caso == 1 ? 1 : 2; }
inline int Clase(int genero) { return genero >= 0 && genero <= 2 ? genero : 3; }

// NumeroALetras on a magnitude, in case index `caso`, counts in `cuentas`.
inline char* Numero(char* p, std::uint64_t n, int clase, int caso, int cuentas) {
    const Fragmentos& f = Tabla();
    if (n == 0) return Copiar(p, f.cero[caso]);
    if (n >= 1000000) {
        const std::uint64_t m = n / 1000000;
        if (m == 1) {
            p = Copiar(p, f.unMillon[caso]);
        } else {
            p = m < 1000 ? Copiar(p, f.grupos[cuentas][0][m]) : Numero(p, m, 0, cuentas, cuentas);
            p = Copiar(p, f.millones[caso]);
        }
        n %= 1000000;
    }
    if (n >= 1000) {
        const std::uint64_t k = n / 1000;
        if (k != 1) p = Copiar(p, f.grupos[cuentas][clase][k]);
        p = Copiar(p, f.mil[caso]);
        n %= 1000;
    }
    return Copiar(p, f.grupos[caso][clase][n]);  // group 0 is the empty fragment
}

inline char* NumeroALetras(char* p, long long numero, int genero, int caso) {
    const std::uint64_t m =
        numero < 0 ? 0 - static_cast<std::uint64_t>(numero) : static_cast<std::uint64_t>(numero);
    const int c = Caso(caso);
    return Numero(p, m, Clase(genero), c, caso == 0 ? 0 : 1);
}

// ---- Word by word -------------------------------------------------------------

// A word in a slot of 16 bytes, the longest (" Cuatrocientas") being 14.
struct Pieza {
    std::array<char, 16> letras{};
    std::size_t largo = 0;
};

inline char* Poner(char* p, const Pieza& w) {
    std::memcpy(p, w.letras.data(), w.letras.size());
    return p + w.largo;
}

// The words of one letter case; the gendered ones by class.
struct Piezas {
    std::array<Pieza, 10> unidades, diecis, veintes, decenas, cientos, cientas;
    std::array<Pieza, 4> uno, veintiuno;
    Pieza cero, cien, ciento, y, mil, unMillon, millones;
};

extern const std::array<Piezas, 3>& kPiezas;  // by caso, made before main runs

inline char* GrupoPorPalabras(char* p, unsigned n, int clase, const Piezas& w) {
    const unsigned h = n / 100, r = n % 100, u = r % 10;
    if (h == 1)
        p = Poner(p, r == 0 ? w.cien : w.ciento);
    else if (h > 1)
        p = Poner(p, clase == 0 || clase == 2 ? w.cientos[h] : w.cientas[h]);
    if (r >= 30) {
        p = Poner(p, w.decenas[r / 10]);
        if (u != 0) p = Poner(Poner(p, w.y), u == 1 ? w.uno[clase] : w.unidades[u]);
    } else if (r >= 20) {
        p = Poner(p, r == 21 ? w.veintiuno[clase] : w.veintes[r - 20]);
    } else if (r >= 10) {
        p = Poner(p, w.diecis[r - 10]);
    } else {
        p = Poner(p, r == 1 ? w.uno[clase] : w.unidades[r]);  // unidades[0] is empty
    }
    return p;
}

inline char* NumeroPorPalabras(char* p, std::uint64_t n, int clase, int caso, int cuentas) {
    const Piezas& w = kPiezas[caso];
    const Piezas& c = kPiezas[cuentas];
    if (n == 0) return Poner(p, w.cero);
    if (n >= 1000000) {
        const std::uint64_t m = n / 1000000;
        if (m == 1) {
            p = Poner(p, w.unMillon);
        } else {
            p = m < 1000 ? GrupoPorPalabras(p, static_cast<unsigned>(m), 0, c)
                         : NumeroPorPalabras(p, m, 0, cuentas, cuentas);
            p = Poner(p, w.millones);
        }
        n %= 1000000;
    }
    if (n >= 1000) {
        const auto k = static_cast<unsigned>(n / 1000);
        if (k != 1) p = GrupoPorPalabras(p, k, clase, c);
        p = Poner(p, w.mil);
        n %= 1000;
    }
    return GrupoPorPalabras(p, static_cast<unsigned>(n), clase, w);
}

// NumeroALetras word by word.
inline char* NumeroALetrasPorPalabras(char* p, long long numero, int genero, int caso) {
    const std::uint64_t m =
        numero < 0 ? 0 - static_cast<std::uint64_t>(numero) : static_cast<std::uint64_t>(numero);
    return NumeroPorPalabras(p, m, Clase(genero), Caso(caso), caso == 0 ? 0 : 1);
}

inline char* Literal(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

// A count of ten-thousandths as whole units and cents, half up on the
// magnitude, a 100th cent carried into the units: the split every amount
// text makes.
struct UnidadesYCentimos {
    std::uint64_t unidades;
    unsigned centimos;
};

inline UnidadesYCentimos EnCentimos(std::int64_t cuenta) {
    const std::uint64_t m =
        cuenta < 0 ? 0 - static_cast<std::uint64_t>(cuenta) : static_cast<std::uint64_t>(cuenta);
    const auto resto = static_cast<unsigned>(m % 10000);
    UnidadesYCentimos r{m / 10000, resto / 100 + (resto % 100 >= 50 ? 1u : 0u)};
    if (r.centimos == 100) {
        r.centimos = 0;
        ++r.unidades;
    }
    return r;
}

// ImporteEnLetras on a count of ten-thousandths.
inline char* ImporteEnLetras(char* p, std::int64_t cuenta) {
    const auto [euros, centimos] = EnCentimos(cuenta);
    if (euros == 0 && centimos == 0) return Literal(p, "cero Euros");
    if (cuenta < 0) p = Literal(p, "menos ");
    if (euros > 0) {
        p = Numero(p, euros, 0, 1, 1);
        p = Literal(p, centimos > 0 ? std::string_view(" Euros con") : std::string_view(" Euros"));
    }
    if (centimos > 0) {
        p = Copiar(p, Tabla().grupos[1][0][centimos]);
        p = Literal(p, " c\xE9ntimos");
    }
    return p;
}

// CImporte::EurosEnLetras on a count of cents.
inline char* EurosEnLetras(char* p, std::int32_t centimos, int caso) {
    const Fragmentos& f = Tabla();
    const int c = Caso(caso);
    const std::uint64_t m =
        centimos < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(centimos))
                     : static_cast<std::uint64_t>(centimos);
    if (centimos < 0) p = Copiar(p, f.menos[c]);
    p = Numero(p, m / 100, 0, c, caso == 0 ? 0 : 1);
    p = Copiar(p, f.euros[c]);
    if (m % 100 != 0) {
        p = Copiar(p, f.con[c]);
        p = Copiar(p, f.grupos[c][0][m % 100]);
        p = Copiar(p, f.centimos[c]);
    }
    return p;
}

}  // namespace suelo
