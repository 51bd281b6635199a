// The outputs of the text writers and the amount reader, pinned over a million
// varied inputs each.
//
// Each routine is fed kMuestras inputs from a SplitMix64 generator with a fixed
// start value, and every output is folded into a 64-bit FNV-1a digest: the
// output's length (four bytes, little-endian) and then its bytes, or for the
// reader its result code and count as eight bytes each. A digest below is the
// digest of outputs checked correct case by case in the other tests; any
// change to a single byte of a single output changes it. A routine made faster
// must leave its digest as it is.
//
// The inputs favour the places where output changes shape: digit counts spread
// evenly from 1 to 19, every gender and case code, sub-cent digits with the
// ties at 50, the ends of the ranges, and typed texts with and without groups,
// separators, blanks, currency marks, signs, parentheses and slips.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "CurrencyParser.h"
#include <moneda/moneda.h>
#include <moneda/palabras.h>

namespace {

constexpr std::uint64_t kArranque = 0x13A5A1DA5ULL;  // the generator's fixed start value
constexpr int kMuestras = 1'000'000;

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t semilla) : m_estado(semilla) {}
    std::uint64_t operator()() {
        std::uint64_t z = (m_estado += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A value in [0, n).
    std::uint64_t Bajo(std::uint64_t n) { return (*this)() % n; }

private:
    std::uint64_t m_estado;
};

class Digesto {
public:
    void Anadir(std::string_view bytes) {
        AnadirEntero(bytes.size(), 4);
        for (char c : bytes) Byte(static_cast<unsigned char>(c));
    }
    void Anadir(const CString& texto) { Anadir(texto.View()); }
    void AnadirEntero(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) Byte(static_cast<unsigned char>(v >> (8 * i)));
    }
    std::uint64_t Valor() const { return m_h; }

private:
    void Byte(unsigned char b) { m_h = (m_h ^ b) * 0x100000001B3ULL; }
    std::uint64_t m_h = 0xCBF29CE484222325ULL;
};

// A magnitude of 1 to `maxDigitos` digits, the digit count drawn evenly, with
// a sign when `signo`; every 64th value is one of the ends of the range.
std::int64_t Numero(SplitMix64& azar, int maxDigitos, bool signo) {
    constexpr std::int64_t kExtremos[] = {0,
                                          1,
                                          -1,
                                          std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::max(),
                                          999'999,
                                          1'000'000,
                                          1'000'000'000'000,
                                          100,
                                          21};
    if (azar.Bajo(64) == 0) return kExtremos[azar.Bajo(std::size(kExtremos))];
    const int digitos = 1 + static_cast<int>(azar.Bajo(static_cast<std::uint64_t>(maxDigitos)));
    std::uint64_t tope = 1;
    for (int i = 0; i < digitos; ++i) tope *= 10;
    std::uint64_t m = azar.Bajo(tope);
    if (m > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        m = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const auto v = static_cast<std::int64_t>(m);
    return signo && azar.Bajo(4) == 0 ? -v : v;
}

// A count of ten-thousandths whose last two digits are often a tie or next to
// one, so that every rounding path runs.
std::int64_t Cuenta(SplitMix64& azar) {
    std::int64_t v = Numero(azar, 19, true);
    if (azar.Bajo(2) == 0) {
        constexpr int kColas[] = {49, 50, 51, 0, 99, 9950, 9949, 9999};
        const int cola = kColas[azar.Bajo(std::size(kColas))];
        const std::int64_t base = v / 10000 * 10000;
        // Near the ends of the range the sum wraps around, on purpose.
        v = static_cast<std::int64_t>(static_cast<std::uint64_t>(base) +
                                      static_cast<std::uint64_t>(v < 0 ? -cola : cola));
    }
    return v;
}

// A text typed into an amount field, in one of the forms people type, with a
// slip now and then.
std::string TextoTecleado(SplitMix64& azar, const NumberConventions& conv) {
    std::string t;
    const auto cifras = [&](int n) {
        for (int i = 0; i < n; ++i) t += static_cast<char>('0' + azar.Bajo(10));
    };
    const auto blancos = [&] {
        constexpr const char* kBlancos[] = {"", "", "", " ", "  ", "\t", "\xA0"};
        t += kBlancos[azar.Bajo(std::size(kBlancos))];
    };
    const auto moneda = [&] {
        constexpr const char* kMonedas[] = {"\x80", "EUR", "eur", "Eur"};
        t += kMonedas[azar.Bajo(std::size(kMonedas))];
    };
    blancos();
    const std::uint64_t forma = azar.Bajo(8);
    const bool parentesis = forma == 0;
    if (parentesis)
        t += '(';
    else if (forma <= 2)
        t += azar.Bajo(2) ? '-' : '+';
    blancos();
    const bool monedaDelante = azar.Bajo(6) == 0;
    if (monedaDelante) {
        moneda();
        blancos();
    }
    const int enteras = static_cast<int>(azar.Bajo(azar.Bajo(8) == 0 ? 30 : 13));
    if (enteras > 3 && azar.Bajo(2) == 0) {
        cifras(1 + (enteras - 1) % 3);
        for (int g = 0; g < (enteras - 1) / 3; ++g) {
            t += conv.grouping;
            cifras(3);
        }
    } else {
        cifras(enteras);
    }
    if (enteras == 0 || azar.Bajo(3) != 0) {
        t += conv.decimal;
        cifras(static_cast<int>(azar.Bajo(8)));
    }
    blancos();
    if (!monedaDelante && azar.Bajo(4) == 0) {
        moneda();
        blancos();
    }
    if (parentesis) t += ')';
    blancos();
    // Slips: a byte of any value put anywhere, or one taken away.
    if (azar.Bajo(6) == 0) {
        const auto donde = azar.Bajo(t.size() + 1);
        if (azar.Bajo(2) == 0) {
            constexpr char kIntrusos[] = {'.', ',', ' ',    '\'',   '-',  '+', '(',
                                          ')', 'x', '\xA0', '\x80', '\0', '5'};
            t.insert(donde, 1, kIntrusos[azar.Bajo(std::size(kIntrusos))]);
        } else if (donde < t.size()) {
            t.erase(donde, 1);
        }
    }
    if (azar.Bajo(50) == 0) {
        // Two draws, in this order on every compiler (the byte, then where).
        const auto byte = static_cast<char>(azar.Bajo(256));
        t.insert(azar.Bajo(t.size() + 1), 1, byte);
    }
    return t;
}

// A text for CImporte::AsignarTexto: a typed amount under Spanish separators.
std::string TextoDeImporte(SplitMix64& azar) { return TextoTecleado(azar, kSpanishConventions); }

struct Caso {
    const char* rutina;
    std::uint64_t digesto;
    std::uint64_t (*calcular)();
};

std::uint64_t DigestoNumeroALetras() {
    SplitMix64 azar(kArranque);
    Digesto d;
    for (int i = 0; i < kMuestras; ++i) {
        const long long n = Numero(azar, 19, true);
        const int genero = static_cast<int>(azar.Bajo(5));  // 3 and 4: no word for one
        const int caso = static_cast<int>(azar.Bajo(4));    // 3: as built
        d.Anadir(NumeroALetras(n, genero, caso));
    }
    return d.Valor();
}

std::uint64_t DigestoImporteEnLetras() {
    SplitMix64 azar(kArranque + 1);
    Digesto d;
    for (int i = 0; i < kMuestras; ++i)
        d.Anadir(ImporteEnLetras(COleCurrency::FromCount(Cuenta(azar))));
    return d.Valor();
}

std::int32_t Centimos32(SplitMix64& azar) {
    const std::int64_t v = Numero(azar, 10, true);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

std::uint64_t DigestoEurosEnLetras() {
    SplitMix64 azar(kArranque + 2);
    Digesto d;
    for (int i = 0; i < kMuestras; ++i) {
        const CImporte importe(Centimos32(azar));
        d.Anadir(importe.EurosEnLetras(static_cast<int>(azar.Bajo(4))));
    }
    return d.Valor();
}

std::uint64_t DigestoPesetasEnLetras() {
    SplitMix64 azar(kArranque + 3);
    Digesto d;
    for (int i = 0; i < kMuestras; ++i) {
        const CImporte importe(Centimos32(azar));
        d.Anadir(importe.PesetasEnLetras(static_cast<int>(azar.Bajo(4))));
    }
    return d.Valor();
}

std::uint64_t DigestoMonedaATexto() {
    SplitMix64 azar(kArranque + 4);
    Digesto d;
    for (int i = 0; i < kMuestras; ++i) {
        const COleCurrency importe = COleCurrency::FromCount(Cuenta(azar));
        d.Anadir(MonedaATexto(importe));
        d.Anadir(MonedaATextoEntero(importe));
    }
    return d.Valor();
}

std::uint64_t DigestoPesetasYEuros() {
    SplitMix64 azar(kArranque + 5);
    Digesto d;
    for (int i = 0; i < kMuestras; ++i) {
        const COleCurrency importe = COleCurrency::FromCount(Cuenta(azar));
        d.Anadir(EurosAPesetasTexto(importe));
        d.Anadir(PesetasAEurosTexto(importe));
    }
    return d.Valor();
}

std::uint64_t DigestoLectorDeImportes() {
    constexpr NumberConventions kConvenciones[] = {
        kSpanishConventions, {'.', ','}, {',', ' '}, {'.', '\''}};
    SplitMix64 azar(kArranque + 6);
    Digesto d;
    for (int i = 0; i < kMuestras; ++i) {
        const NumberConventions& conv = kConvenciones[azar.Bajo(std::size(kConvenciones))];
        const std::string texto = TextoTecleado(azar, conv);
        std::int64_t cuenta = 0x5A5A5A5A;  // left as it is on a failure
        const HRESULT hr = ParseAmount(texto, conv, cuenta);
        d.AnadirEntero(static_cast<std::uint32_t>(hr), 8);
        d.AnadirEntero(static_cast<std::uint64_t>(cuenta), 8);
    }
    return d.Valor();
}

std::uint64_t DigestoAsignarTexto() {
    SplitMix64 azar(kArranque + 7);
    Digesto d;
    for (int i = 0; i < kMuestras; ++i) {
        CImporte importe;
        importe.AsignarTexto(CString(TextoDeImporte(azar)));
        d.AnadirEntero(static_cast<std::uint32_t>(importe.Centimos()), 4);
    }
    return d.Valor();
}

// Today's words: every gender and case code, the ready-made currencies and a
// caller's unit whose words have capitals and accents of their own.
std::uint64_t DigestoNumeroEnPalabras() {
    SplitMix64 azar(kArranque + 9);
    Digesto d;
    for (int i = 0; i < kMuestras; ++i) {
        const long long n = Numero(azar, 19, true);
        const auto genero = static_cast<moneda::Genero>(azar.Bajo(3));
        const auto caja = static_cast<moneda::Caja>(azar.Bajo(3));
        d.Anadir(std::string_view(moneda::NumeroEnPalabras(n, genero, caja)));
    }
    return d.Valor();
}

std::uint64_t DigestoImporteEnPalabras() {
    static constexpr moneda::Unidades kLibras{{"Libra", "Libras", moneda::Genero::femenino},
                                              {"penique", "peniques", moneda::Genero::masculino}};
    static constexpr moneda::Unidades kDolares{{"dólar", "dólares", moneda::Genero::masculino},
                                               {"centavo", "centavos", moneda::Genero::masculino}};
    const moneda::Unidades* const unidades[] = {&moneda::kEuros, &moneda::kPesetas, &kLibras,
                                                &kDolares};
    SplitMix64 azar(kArranque + 10);
    Digesto d;
    for (int i = 0; i < kMuestras; ++i) {
        const COleCurrency importe = COleCurrency::FromCount(Cuenta(azar));
        const moneda::Unidades& u = *unidades[azar.Bajo(std::size(unidades))];
        const auto caja = static_cast<moneda::Caja>(azar.Bajo(3));
        d.Anadir(std::string_view(moneda::ImporteEnPalabras(importe, u, caja)));
    }
    return d.Valor();
}

std::uint64_t DigestoFechaEnPalabras() {
    SplitMix64 azar(kArranque + 11);
    Digesto d;
    for (int i = 0; i < kMuestras / 10; ++i) {
        const COleDateTime fecha(static_cast<int>(azar.Bajo(10000)),
                                 1 + static_cast<int>(azar.Bajo(12)),
                                 1 + static_cast<int>(azar.Bajo(31)));
        d.Anadir(std::string_view(
            moneda::FechaEnPalabras(fecha, static_cast<moneda::Caja>(azar.Bajo(3)))));
    }
    return d.Valor();
}

constexpr Caso kCasos[] = {
    {"NumeroALetras", 0x391B709167A1E9EDULL, DigestoNumeroALetras},
    {"ImporteEnLetras", 0xC96A4D72D72C12E9ULL, DigestoImporteEnLetras},
    {"CImporte::EurosEnLetras", 0xDD31A80EFEBC6623ULL, DigestoEurosEnLetras},
    {"CImporte::PesetasEnLetras", 0xE88A44A2090E32FFULL, DigestoPesetasEnLetras},
    {"MonedaATexto and MonedaATextoEntero", 0x94E9A4C70857CAB1ULL, DigestoMonedaATexto},
    {"EurosAPesetasTexto and PesetasAEurosTexto", 0x0BB8E20BC4744BE3ULL, DigestoPesetasYEuros},
    {"ParseAmount", 0x84FBE0578699A270ULL, DigestoLectorDeImportes},
    {"CImporte::AsignarTexto", 0x1CA35E6F51A60D9FULL, DigestoAsignarTexto},
    {"NumeroEnPalabras", 0xA082AA13BA765954ULL, DigestoNumeroEnPalabras},
    {"ImporteEnPalabras", 0x273D679DC533AFECULL, DigestoImporteEnPalabras},
    {"FechaEnPalabras", 0x2FFB9AC9CC0E2DABULL, DigestoFechaEnPalabras},
};

TEST(Salidas, EveryOutputAsPinned) {
    for (const Caso& caso : kCasos) {
        const std::uint64_t digesto = caso.calcular();
        EXPECT_EQ(digesto, caso.digesto) << caso.rutina << ": digest 0x" << std::hex << digesto;
    }
}

// The forms that append to a caller's text write the by-value forms' bytes
// after whatever the text holds, and leave that as it was: in place when the
// text has room to spare, aside and copied when it has not.
TEST(Salidas, AppendFormsWriteTheByValueBytes) {
    SplitMix64 azar(kArranque + 8);
    for (int i = 0; i < kMuestras / 10; ++i) {
        const std::int64_t n = Numero(azar, 19, true);
        const std::int64_t cuenta = Cuenta(azar);
        const int genero = static_cast<int>(azar.Bajo(5));
        const int caso = static_cast<int>(azar.Bajo(4));
        const CImporte importe(Centimos32(azar));
        const COleCurrency moneda = COleCurrency::FromCount(cuenta);
        const std::string previo(azar.Bajo(3) * 20, 'x');
        const std::size_t reserva = azar.Bajo(2) == 0 ? 0 : 1024;
        const auto anadido = [&](auto escribir) {
            std::string salida = previo;
            salida.reserve(reserva);
            escribir(salida);
            return salida;
        };
        const auto esperado = [&](const CString& texto) { return previo + texto.Str(); };
        ASSERT_EQ(anadido([&](std::string& s) { NumeroALetras(n, genero, caso, s); }),
                  esperado(NumeroALetras(n, genero, caso)))
            << n << " " << genero << " " << caso;
        ASSERT_EQ(anadido([&](std::string& s) { ImporteEnLetras(moneda, s); }),
                  esperado(ImporteEnLetras(moneda)))
            << cuenta;
        ASSERT_EQ(anadido([&](std::string& s) { MonedaATexto(moneda, s); }),
                  esperado(MonedaATexto(moneda)))
            << cuenta;
        ASSERT_EQ(anadido([&](std::string& s) { importe.EurosEnLetras(caso, s); }),
                  esperado(importe.EurosEnLetras(caso)))
            << importe.Centimos();
        ASSERT_EQ(anadido([&](std::string& s) { importe.PesetasEnLetras(caso, s); }),
                  esperado(importe.PesetasEnLetras(caso)))
            << importe.Centimos();
    }
}

}  // namespace
