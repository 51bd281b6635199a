// The moneda routines side by side with the tools a user would otherwise pick
// and with their floors, on the same inputs in the same run.
//
// Names are "Routine/side" for one call and "Longitud/Routine/bytes" for the
// length scaling. Sides: "moneda" is the routine returning its CString,
// "append" its form that appends to a reused std::string; "floor" is the least
// code that writes the same bytes into a buffer (suelo.h, integer to_chars for
// the digits), "floor+CString" the same plus building the CString the routine
// returns; "icu" and "strtod" are the alternatives. bench/run runs the pairs
// interleaved (Google Benchmark's random interleaving: each repetition of every
// benchmark in a shuffled order), pairs the sides repetition by repetition and
// prints the table of ratios.
//
// Before anything is timed, every floor is checked byte for byte against its
// routine on every input it is timed on.
#include <benchmark/benchmark.h>
#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Breakdown.h"
#include "entradas.h"
#include "suelo.h"
#include <moneda/moneda.h>
#include <moneda/palabras.h>
#include <moneda/utf8.h>

namespace {

using entradas::E;
using entradas::Entradas;
using entradas::kArranque;
using entradas::kMascara;
using entradas::kMuestras;

// The ICU forms of the typed amounts, converted before the timing.
const std::vector<icu::UnicodeString>& TecleadosIcu() {
    static const std::vector<icu::UnicodeString> textos = [] {
        std::vector<icu::UnicodeString> t;
        for (const CString& s : E().tecleados) t.push_back(icu::UnicodeString::fromUTF8(s.Str()));
        return t;
    }();
    return textos;
}

// ---- ICU, made once as a program would -----------------------------------

void Comprobar(UErrorCode estado, const char* que) {
    if (U_FAILURE(estado)) {
        std::fprintf(stderr, "ICU: %s: %s\n", que, u_errorName(estado));
        std::exit(1);
    }
}

std::unique_ptr<icu::RuleBasedNumberFormat> Deletreo(const char* reglas) {
    UErrorCode estado = U_ZERO_ERROR;
    auto formato = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT,
                                                                icu::Locale("es"), estado);
    Comprobar(estado, "RuleBasedNumberFormat es");
    formato->setDefaultRuleSet(icu::UnicodeString(reglas, -1, US_INV), estado);
    Comprobar(estado, reglas);
    return formato;
}

const icu::RuleBasedNumberFormat& DeletreoMasculino() {
    static const auto formato = Deletreo("%spellout-cardinal-masculine");
    return *formato;
}

const icu::RuleBasedNumberFormat& DeletreoFemenino() {
    static const auto formato = Deletreo("%spellout-cardinal-feminine");
    return *formato;
}

const icu::NumberFormat& FormatoMoneda() {
    static const auto formato = [] {
        UErrorCode estado = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> f(
            icu::NumberFormat::createCurrencyInstance(icu::Locale("es_ES"), estado));
        Comprobar(estado, "createCurrencyInstance es_ES");
        return f;
    }();
    return *formato;
}

const icu::NumberFormat& LectorNumeros() {
    static const auto formato = [] {
        UErrorCode estado = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> f(
            icu::NumberFormat::createInstance(icu::Locale("es_ES"), estado));
        Comprobar(estado, "createInstance es_ES");
        return f;
    }();
    return *formato;
}

// The floor of writing an amount: the same split as MonedaATexto (half up on
// the magnitude to cents), the integer units through std::to_chars, then the
// Spanish separators put in as the digits are copied.
char* ToCharsAgrupado(char* q, std::int64_t cuenta) {
    const auto [unidades, centimos] = suelo::EnCentimos(cuenta);
    char cifras[24];
    const char* fin = std::to_chars(cifras, cifras + sizeof cifras, unidades).ptr;
    if (cuenta < 0) *q++ = '-';
    const auto n = static_cast<int>(fin - cifras);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0 && n - i <= 12) *q++ = '.';
        *q++ = cifras[i];
    }
    *q++ = ',';
    *q++ = static_cast<char>('0' + centimos / 10);
    *q++ = static_cast<char>('0' + centimos % 10);
    return q;
}

// ---- The floors checked against their routines ------------------------------

void Igual(const char* que, std::size_t i, const std::string& rutina, const char* p,
           const char* fin) {
    if (rutina != std::string_view(p, static_cast<std::size_t>(fin - p))) {
        std::fprintf(stderr,
                     "moneda_bench: the floor of %s differs from the routine on input %zu:\n  "
                     "[%s]\n  [%.*s]\n",
                     que, i, rutina.c_str(), static_cast<int>(fin - p), p);
        std::exit(1);
    }
}

void ComprobarSuelos() {
    const Entradas& e = E();
    char b[512];
    for (std::size_t i = 0; i < kMuestras; ++i) {
        const auto& n = e.numeros[i];
        for (int genero = 0; genero < 3; ++genero)
            for (int caso = 0; caso < 3; ++caso)
                Igual("NumeroALetras", i, NumeroALetras(n.valor, genero, caso).Str(), b,
                      suelo::NumeroALetras(b, n.valor, genero, caso));
        const auto& mixto = e.numeros[i];
        Igual("NumeroALetras word by word", i,
              NumeroALetras(mixto.valor, mixto.genero, mixto.caso).Str(), b,
              suelo::NumeroALetrasPorPalabras(b, mixto.valor, mixto.genero, mixto.caso));
        for (int genero = 0; genero < 4; ++genero)
            for (int caso = 0; caso < 3; ++caso)
                Igual("NumeroALetras word by word", i, NumeroALetras(n.valor, genero, caso).Str(),
                      b, suelo::NumeroALetrasPorPalabras(b, n.valor, genero, caso));
        Igual("ImporteEnLetras", i, ImporteEnLetras(COleCurrency::FromCount(e.cuentas[i])).Str(), b,
              suelo::ImporteEnLetras(b, e.cuentas[i]));
        for (int caso = 0; caso < 3; ++caso)
            Igual("CImporte::EurosEnLetras", i, CImporte(e.centimos[i]).EurosEnLetras(caso).Str(),
                  b, suelo::EurosEnLetras(b, e.centimos[i], caso));
        Igual("MonedaATexto", i, MonedaATexto(COleCurrency::FromCount(e.cuentas[i])).Str(), b,
              ToCharsAgrupado(b, e.cuentas[i]));
    }
}

// ---- One call per iteration ----------------------------------------------

// Runs `llamada(i)` once per iteration on input i, walking the inputs in order.
template <typename Llamada>
void Recorrer(benchmark::State& state, Llamada llamada) {
    E();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(llamada(i));
        i = (i + 1) & kMascara;
    }
}

#define MONEDA_BENCH(nombre, cuerpo)                                   \
    benchmark::RegisterBenchmark(nombre, [](benchmark::State& state) { \
        Recorrer(state, [](std::size_t i) {                            \
            const Entradas& e = E();                                   \
            (void)e;                                                   \
            return cuerpo;                                             \
        });                                                            \
    })

// An append form into one std::string reused for every call, cleared first:
// after the first calls its capacity holds every text, so nothing allocates.
#define MONEDA_APPEND(nombre, llamada)                                 \
    benchmark::RegisterBenchmark(nombre, [](benchmark::State& state) { \
        const Entradas& e = E();                                       \
        std::string salida;                                            \
        salida.reserve(512);                                           \
        std::size_t i = 0;                                             \
        for (auto _ : state) {                                         \
            salida.clear();                                            \
            llamada;                                                   \
            benchmark::DoNotOptimize(salida.data());                   \
            benchmark::ClobberMemory();                                \
            i = (i + 1) & kMascara;                                    \
        }                                                              \
    })

// A floor into a buffer (`escribir(b)` returns the end), alone or with the
// CString the routine returns built from it.
#define MONEDA_FLOOR(nombre, escribir)                                                  \
    benchmark::RegisterBenchmark(nombre "/floor", [](benchmark::State& state) {         \
        const Entradas& e = E();                                                        \
        char b[512];                                                                    \
        std::size_t i = 0;                                                              \
        for (auto _ : state) {                                                          \
            benchmark::DoNotOptimize(escribir);                                         \
            benchmark::ClobberMemory();                                                 \
            i = (i + 1) & kMascara;                                                     \
        }                                                                               \
    });                                                                                 \
    benchmark::RegisterBenchmark(nombre "/floor+CString", [](benchmark::State& state) { \
        const Entradas& e = E();                                                        \
        char b[512];                                                                    \
        std::size_t i = 0;                                                              \
        for (auto _ : state) {                                                          \
            const char* fin = escribir;                                                 \
            benchmark::DoNotOptimize(                                                   \
                CString(std::string_view(b, static_cast<std::size_t>(fin - b))));       \
            i = (i + 1) & kMascara;                                                     \
        }                                                                               \
    })

icu::UnicodeString DeletreoIcu(const icu::RuleBasedNumberFormat& formato, long long n) {
    icu::UnicodeString texto;
    formato.format(static_cast<std::int64_t>(n), texto);
    return texto;
}

// Euros and cents spelled by ICU in the masculine ("un", our gender 0, the
// gender the amounts use), in the shape of our amounts in words.
icu::UnicodeString ImporteIcu(std::int64_t centimos) {
    icu::UnicodeString texto;
    DeletreoMasculino().format(static_cast<std::int64_t>(centimos / 100), texto);
    texto.append(u" euros");
    if (centimos % 100 != 0) {
        texto.append(u" con");
        DeletreoMasculino().format(static_cast<std::int64_t>(centimos % 100), texto);
        texto.append(u" c\u00e9ntimos");
    }
    return texto;
}

// The cents an amount in ten-thousandths is written with, half up.
std::int64_t CentimosDe(std::int64_t cuenta) { return (cuenta + (cuenta < 0 ? -50 : 50)) / 100; }

double LeerIcu(const icu::UnicodeString& texto) {
    icu::Formattable valor;
    UErrorCode estado = U_ZERO_ERROR;
    LectorNumeros().parse(texto, valor, estado);
    return valor.getDouble(estado);
}

void RegistrarParejas() {
    // ICU's masculine rules write "un": our gender 0; its feminine, gender 1.
    MONEDA_BENCH("NumeroALetras g0 un/moneda", NumeroALetras(e.numeros[i].valor, 0, 1));
    MONEDA_APPEND("NumeroALetras g0 un/append", NumeroALetras(e.numeros[i].valor, 0, 1, salida));
    MONEDA_FLOOR("NumeroALetras g0 un", suelo::NumeroALetras(b, e.numeros[i].valor, 0, 1));
    MONEDA_BENCH("NumeroALetras g0 un/icu", DeletreoIcu(DeletreoMasculino(), e.numeros[i].valor));
    MONEDA_BENCH("NumeroALetras g1 una/moneda", NumeroALetras(e.numeros[i].valor, 1, 1));
    MONEDA_APPEND("NumeroALetras g1 una/append", NumeroALetras(e.numeros[i].valor, 1, 1, salida));
    MONEDA_FLOOR("NumeroALetras g1 una", suelo::NumeroALetras(b, e.numeros[i].valor, 1, 1));
    MONEDA_BENCH("NumeroALetras g1 una/icu", DeletreoIcu(DeletreoFemenino(), e.numeros[i].valor));
    // Gender 2 and every case, drawn per input.
    MONEDA_BENCH("NumeroALetras g2 uno/moneda", NumeroALetras(e.numeros[i].valor, 2, 1));
    MONEDA_APPEND("NumeroALetras g2 uno/append", NumeroALetras(e.numeros[i].valor, 2, 1, salida));
    MONEDA_FLOOR("NumeroALetras g2 uno", suelo::NumeroALetras(b, e.numeros[i].valor, 2, 1));
    // Genders and cases mixed call by call, against the floor that writes a
    // word at a time from the smallest table.
    MONEDA_BENCH("NumeroALetras genders and cases mixed/moneda",
                 NumeroALetras(e.numeros[i].valor, e.numeros[i].genero, e.numeros[i].caso));
    MONEDA_APPEND(
        "NumeroALetras genders and cases mixed/append",
        NumeroALetras(e.numeros[i].valor, e.numeros[i].genero, e.numeros[i].caso, salida));
    MONEDA_FLOOR("NumeroALetras genders and cases mixed",
                 suelo::NumeroALetrasPorPalabras(b, e.numeros[i].valor, e.numeros[i].genero,
                                                 e.numeros[i].caso));

    MONEDA_BENCH("ImporteEnLetras/moneda", ImporteEnLetras(COleCurrency::FromCount(e.cuentas[i])));
    MONEDA_APPEND("ImporteEnLetras/append",
                  ImporteEnLetras(COleCurrency::FromCount(e.cuentas[i]), salida));
    MONEDA_FLOOR("ImporteEnLetras", suelo::ImporteEnLetras(b, e.cuentas[i]));
    MONEDA_BENCH("ImporteEnLetras/icu", ImporteIcu(CentimosDe(e.cuentas[i])));
    MONEDA_BENCH("CImporte::EurosEnLetras/moneda", CImporte(e.centimos[i]).EurosEnLetras(1));
    MONEDA_APPEND("CImporte::EurosEnLetras/append",
                  CImporte(e.centimos[i]).EurosEnLetras(1, salida));
    MONEDA_FLOOR("CImporte::EurosEnLetras", suelo::EurosEnLetras(b, e.centimos[i], 1));
    MONEDA_BENCH("CImporte::EurosEnLetras/icu", ImporteIcu(e.centimos[i]));

    // The UTF-8 face against its routine and a copy of the result into a
    // std::string: the conversion's own cost.
    MONEDA_BENCH(
        "utf8::NumeroALetras mixed/moneda",
        moneda::utf8::NumeroALetras(e.numeros[i].valor, e.numeros[i].genero, e.numeros[i].caso));
    MONEDA_BENCH(
        "utf8::NumeroALetras mixed/routine+memcpy",
        std::string(
            NumeroALetras(e.numeros[i].valor, e.numeros[i].genero, e.numeros[i].caso).View()));
    MONEDA_BENCH("utf8::ImporteEnLetras/moneda",
                 moneda::utf8::ImporteEnLetras(COleCurrency::FromCount(e.cuentas[i])));
    MONEDA_BENCH("utf8::ImporteEnLetras/routine+memcpy",
                 std::string(ImporteEnLetras(COleCurrency::FromCount(e.cuentas[i])).View()));
    MONEDA_BENCH("utf8::TextoAMoneda typed/moneda",
                 moneda::utf8::TextoAMoneda(e.tecleados[i].View()).valor.m_cur);
    MONEDA_BENCH("utf8::TextoAMoneda typed/routine+memcpy",
                 TextoAMoneda(CString(e.tecleados[i].View())).m_cur);

    // Amounts with sub-cent digits, as the calculator's results have them.
    MONEDA_BENCH("MonedaATexto/moneda", MonedaATexto(COleCurrency::FromCount(e.cuentas[i])));
    MONEDA_APPEND("MonedaATexto/append",
                  MonedaATexto(COleCurrency::FromCount(e.cuentas[i]), salida));
    benchmark::RegisterBenchmark("MonedaATexto/to_chars", [](benchmark::State& state) {
        const Entradas& e = E();
        char b[64];
        std::size_t i = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(ToCharsAgrupado(b, e.cuentas[i]));
            benchmark::ClobberMemory();
            i = (i + 1) & kMascara;
        }
    });
    MONEDA_BENCH("MonedaATexto/to_chars+CString", [&] {
        char b[64];
        return CString(
            std::string_view(b, static_cast<std::size_t>(ToCharsAgrupado(b, e.cuentas[i]) - b)));
    }());
    MONEDA_BENCH("MonedaATexto/icu", [&] {
        icu::UnicodeString texto;
        FormatoMoneda().format(static_cast<double>(e.cuentas[i]) / 10000.0, texto);
        return texto;
    }());

    MONEDA_BENCH("TextoAMoneda typed/moneda", TextoAMoneda(e.tecleados[i]).m_cur);
    MONEDA_BENCH("TextoAMoneda typed/icu", LeerIcu(TecleadosIcu()[i]));
    MONEDA_BENCH("TextoAMoneda typed/strtod", std::strtod(e.tecleadosC[i].c_str(), nullptr));

    MONEDA_BENCH("NumeroANumeroDoubleEx/moneda", NumeroANumeroDoubleEx(e.tecleados[i], 0.0, 0));
    MONEDA_BENCH("NumeroANumeroDoubleEx/strtod", std::strtod(e.tecleadosC[i].c_str(), nullptr));
}

// The words by today's rules: the amount writer beside the older
// ImporteEnLetras and ICU on the same amounts, and the reader of its texts
// beside the writer that made them.
const std::vector<std::string>& TextosEnPalabras() {
    static const std::vector<std::string> textos = [] {
        std::vector<std::string> t;
        for (const std::int64_t cuenta : E().cuentas)
            t.push_back(moneda::ImporteEnPalabras(COleCurrency::FromCount(cuenta)));
        return t;
    }();
    return textos;
}

void RegistrarPalabras() {
    MONEDA_BENCH("ImporteEnPalabras/moneda",
                 moneda::ImporteEnPalabras(COleCurrency::FromCount(e.cuentas[i])));
    MONEDA_BENCH("ImporteEnPalabras/ImporteEnLetras",
                 ImporteEnLetras(COleCurrency::FromCount(e.cuentas[i])));
    MONEDA_BENCH("ImporteEnPalabras/icu", ImporteIcu(CentimosDe(e.cuentas[i])));
    MONEDA_BENCH("LeerImporteEnPalabras/moneda",
                 moneda::LeerImporteEnPalabras(TextosEnPalabras()[i]).valor.m_cur);
    MONEDA_BENCH("LeerImporteEnPalabras/ImporteEnPalabras",
                 moneda::ImporteEnPalabras(COleCurrency::FromCount(e.cuentas[i])));
}

void RegistrarSolos() {
    MONEDA_BENCH("ComputeBreakdown/moneda",
                 ComputeBreakdown(e.totales[i], e.ivas[i], e.res[i], e.irpfs[i]));
    MONEDA_BENCH("NumeroANumero/moneda", NumeroANumero(e.tecleados[i]));
    MONEDA_BENCH("ValidarCIF/moneda", ValidarCIF(e.cifs[i]));
    // Ten-digit accounts: the by-value arguments are short strings, copied
    // without allocating.
    MONEDA_BENCH("DigitosControlCCC/moneda",
                 DigitosControlCCC(e.entidades[i], e.oficinas[i], e.cuentasCcc[i]));
    MONEDA_BENCH("ValidarSeguridadSocial/moneda", ValidarSeguridadSocial(e.afiliaciones[i]));
}

// ---- Length scaling ------------------------------------------------------

// A text of exactly n bytes made by repeating `motivo`, with `cola` at the end.
CString Repetido(std::string_view motivo, std::size_t n, std::string_view cola = {}) {
    std::string texto;
    while (texto.size() + cola.size() < n) texto += motivo;
    texto.resize(n - std::min(n, cola.size()));
    texto += cola;
    return CString(std::move(texto));
}

CString BytesAleatorios(std::size_t n) {
    std::mt19937 azar(kArranque);
    std::uniform_int_distribution<int> byte(1, 255);  // every byte but zero survives the scrambler
    std::string texto;
    for (std::size_t i = 0; i < n; ++i) texto += static_cast<char>(byte(azar));
    return CString(std::move(texto));
}

// Registers "Longitud/<nombre>/<n>" for each length; `hacer(n)` builds the
// text once, outside the timing, and `llamar(texto)` is timed.
template <typename Hacer, typename Llamar>
void Longitudes(const std::string& nombre, Hacer hacer, Llamar llamar) {
    for (std::size_t n : {std::size_t{10}, std::size_t{1000}, std::size_t{100000}}) {
        benchmark::RegisterBenchmark(
            ("Longitud/" + nombre + "/" + std::to_string(n)).c_str(), [=](benchmark::State& state) {
                const CString texto = hacer(n);
                for (auto _ : state) benchmark::DoNotOptimize(llamar(texto));
                state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                                        texto.GetLength());
            });
    }
}

void RegistrarLongitudes() {
    // Leading zeros keep a long amount readable: every byte is parsed.
    Longitudes(
        "TextoAMoneda", [](std::size_t n) { return Repetido("0", n, "1234,56"); },
        [](const CString& t) { return TextoAMoneda(t).m_cur; });
    Longitudes(
        "NumeroANumero", [](std::size_t n) { return Repetido("1.234", n); },
        [](const CString& t) { return NumeroANumero(t); });
    Longitudes(
        "NumeroANumeroDoubleEx", [](std::size_t n) { return Repetido("1.234,5+", n, "7"); },
        [](const CString& t) { return NumeroANumeroDoubleEx(t, 0.0, 0); });
    Longitudes(
        "ComputeBreakdown", [](std::size_t n) { return Repetido("0", n, "1.234,56"); },
        [](const CString& t) { return ComputeBreakdown(t, "16", "1,75", "15"); });
    Longitudes("CodificarTexto", BytesAleatorios,
               [](const CString& t) { return CodificarTexto(t); });
    Longitudes(
        "DecodificarTexto", [](std::size_t n) { return CodificarTexto(BytesAleatorios(n / 3)); },
        [](const CString& t) { return DecodificarTexto(t); });
    // Separators to strip, around a body of the right length once stripped.
    Longitudes(
        "ValidarCIF", [](std::size_t n) { return Repetido(" -", n, "A-1234567.4"); },
        [](const CString& t) { return ValidarCIF(t); });
    Longitudes(
        "ValidarSeguridadSocial", [](std::size_t n) { return Repetido("/.", n, "28 1234567 42"); },
        [](const CString& t) { return ValidarSeguridadSocial(t); });
    // DigitosControlCCC is left out: it reads only the last ten characters, so
    // at any length its time would be the copy of its by-value argument.
}

}  // namespace

int main(int argc, char** argv) {
    // Spanish separators whatever the machine's locale: the amount reader
    // takes the user's conventions from the environment, once.
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    ComprobarSuelos();
    RegistrarParejas();
    RegistrarPalabras();
    RegistrarSolos();
    RegistrarLongitudes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
