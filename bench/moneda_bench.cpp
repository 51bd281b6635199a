// The moneda routines side by side with the tools a user would otherwise pick,
// on the same inputs in the same run, so that their ratios hold even on a
// loaded machine.
//
// Names follow "Routine/side" for one call and "Longitud/Routine/bytes" for
// the length scaling; the side is "moneda" for ours and the alternative's
// name otherwise (icu, to_chars, strtod). bench/run pairs the sides by these
// names and prints the table of ratios.
//
// Every input is made once, from a generator with a fixed start value, and a
// routine and its alternative walk the very same vector in the same order.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include "Breakdown.h"
#include <moneda/moneda.h>

namespace {

constexpr std::uint32_t kArranque = 20240611;  // fixed start value of the generator
constexpr std::size_t kMuestras = 4096;       // a power of two: the index wraps by a mask
constexpr std::size_t kMascara = kMuestras - 1;

// ---- Inputs -------------------------------------------------------------

// Amounts as invoices have them: the magnitude is spread evenly over the
// orders from one cent to a thousand million units, one in ten negative.
std::int64_t ImporteAleatorio(std::mt19937& azar) {
    std::uniform_int_distribution<int> orden(2, 13);
    const int digitos = orden(azar);
    std::int64_t tope = 1;
    for (int i = 0; i < digitos; ++i) tope *= 10;
    std::int64_t v = std::uniform_int_distribution<std::int64_t>(0, tope)(azar);
    if (std::uniform_int_distribution<int>(0, 9)(azar) == 0) v = -v;
    return v;
}

// The same amount in C notation, no grouping: what strtod reads.
std::string NotacionC(std::int64_t cuenta) {
    const std::int64_t centesimas = cuenta / 100;
    const std::uint64_t m = centesimas < 0 ? 0 - static_cast<std::uint64_t>(centesimas)
                                           : static_cast<std::uint64_t>(centesimas);
    std::string texto = std::to_string(m / 100) + "." + std::to_string(100 + m % 100).substr(1);
    return centesimas < 0 ? "-" + texto : texto;
}

std::string Cifras(std::mt19937& azar, int n) {
    std::uniform_int_distribution<int> cifra('0', '9');
    std::string texto;
    for (int i = 0; i < n; ++i) texto += static_cast<char>(cifra(azar));
    return texto;
}

struct Entradas {
    std::vector<long long> numeros;           // below 10^9, for the words
    std::vector<std::int32_t> centimos;       // amounts in cents below 2^31
    std::vector<COleCurrency> importes;       // amounts as currency values
    std::vector<CString> textosAgrupados;     // "-1.234.567,89": MonedaATexto's own
    std::vector<CString> textosPlanos;        // "-1234567,89"
    std::vector<std::string> textosC;         // "-1234567.89"
    std::vector<icu::UnicodeString> textosIcu;  // the grouped texts in ICU's own form
    std::vector<CString> totales, ivas, res, irpfs;  // the calculator's four fields
    std::vector<CString> cifs, entidades, oficinas, cuentas, afiliaciones;
};

Entradas Generar() {
    std::mt19937 azar(kArranque);
    Entradas e;
    std::uniform_int_distribution<long long> numero(0, 999'999'999);
    std::uniform_int_distribution<std::int32_t> centimos(0, 2'147'483'647);
    const char* ivas[] = {"0", "4", "7", "16"};
    const char* res[] = {"0", "0,5", "1", "1,75", "4"};
    const char* irpfs[] = {"0", "15", "18"};
    const std::string letrasCif = "ABCDEFGHJNPQRSUVW";
    for (std::size_t i = 0; i < kMuestras; ++i) {
        e.numeros.push_back(numero(azar));
        e.centimos.push_back(centimos(azar));

        const std::int64_t cuenta = ImporteAleatorio(azar) / 100 * 100;  // whole cents
        e.importes.push_back(COleCurrency::FromCount(cuenta));
        e.textosAgrupados.push_back(MonedaATexto(e.importes.back()));
        std::string plano = NotacionC(cuenta);
        plano[plano.find('.')] = ',';
        e.textosPlanos.emplace_back(plano);
        e.textosC.push_back(NotacionC(cuenta));
        e.textosIcu.push_back(icu::UnicodeString::fromUTF8(e.textosAgrupados.back().Str()));

        // A total typed into the field is positive and below a million.
        e.totales.push_back(MonedaATexto(COleCurrency::FromCount(std::abs(cuenta) % 10'000'000'000)));
        e.ivas.emplace_back(ivas[azar() % 4]);
        e.res.emplace_back(res[azar() % 5]);
        e.irpfs.emplace_back(irpfs[azar() % 3]);

        std::string cif(1, letrasCif[azar() % letrasCif.size()]);
        cif += Cifras(azar, 7);
        cif += azar() % 2 ? static_cast<char>('A' + azar() % 10) : static_cast<char>('0' + azar() % 10);
        e.cifs.emplace_back(cif);
        e.entidades.emplace_back(Cifras(azar, 4));
        e.oficinas.emplace_back(Cifras(azar, 4));
        e.cuentas.emplace_back(Cifras(azar, 10));
        // Half with separators as typed, half as plain digits; 11 or 12 digits.
        const std::string ss = Cifras(azar, azar() % 2 ? 11 : 12);
        e.afiliaciones.emplace_back(azar() % 2 ? ss.substr(0, 2) + "/" + ss.substr(2, ss.size() - 4) +
                                                     "/" + ss.substr(ss.size() - 2)
                                               : ss);
    }
    return e;
}

const Entradas& E() {
    static const Entradas entradas = Generar();
    return entradas;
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
    auto formato = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("es"), estado);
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
        std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createCurrencyInstance(icu::Locale("es_ES"), estado));
        Comprobar(estado, "createCurrencyInstance es_ES");
        return f;
    }();
    return *formato;
}

const icu::NumberFormat& LectorNumeros() {
    static const auto formato = [] {
        UErrorCode estado = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createInstance(icu::Locale("es_ES"), estado));
        Comprobar(estado, "createInstance es_ES");
        return f;
    }();
    return *formato;
}

// The floor of what writing an amount can cost: the standard library's
// shortest route to the digits, then the Spanish separators put in.
std::string ToCharsAgrupado(double valor) {
    char cifras[48];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, valor, std::chars_format::fixed, 2).ptr;
    const char* p = cifras;
    char salida[64];
    char* q = salida;
    if (*p == '-') *q++ = *p++;
    const auto enteras = static_cast<int>(fin - p) - 3;
    for (int i = 0; i < enteras; ++i) {
        if (i > 0 && (enteras - i) % 3 == 0) *q++ = '.';
        *q++ = *p++;
    }
    *q++ = ',';
    *q++ = p[1];
    *q++ = p[2];
    return std::string(salida, q);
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

#define MONEDA_BENCH(nombre, cuerpo)                                                  \
    benchmark::RegisterBenchmark(nombre, [](benchmark::State& state) {                \
        Recorrer(state, [](std::size_t i) { const Entradas& e = E(); (void)e; return cuerpo; }); \
    })

icu::UnicodeString DeletreoIcu(const icu::RuleBasedNumberFormat& formato, long long n) {
    icu::UnicodeString texto;
    formato.format(static_cast<std::int64_t>(n), texto);
    return texto;
}

// Euros and cents spelled by ICU, in the shape of our amounts in words.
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

double LeerIcu(const icu::UnicodeString& texto) {
    icu::Formattable valor;
    UErrorCode estado = U_ZERO_ERROR;
    LectorNumeros().parse(texto, valor, estado);
    return valor.getDouble(estado);
}

void RegistrarParejas() {
    MONEDA_BENCH("NumeroALetras masculino/moneda", NumeroALetras(e.numeros[i], 2, 1));
    MONEDA_BENCH("NumeroALetras masculino/icu", DeletreoIcu(DeletreoMasculino(), e.numeros[i]));
    MONEDA_BENCH("NumeroALetras femenino/moneda", NumeroALetras(e.numeros[i], 1, 1));
    MONEDA_BENCH("NumeroALetras femenino/icu", DeletreoIcu(DeletreoFemenino(), e.numeros[i]));
    MONEDA_BENCH("ImporteEnLetras/moneda",
                 ImporteEnLetras(COleCurrency::FromCount(std::int64_t{e.centimos[i]} * 100)));
    MONEDA_BENCH("ImporteEnLetras/icu", ImporteIcu(e.centimos[i]));
    MONEDA_BENCH("CImporte::EurosEnLetras/moneda", CImporte(e.centimos[i]).EurosEnLetras(1));
    MONEDA_BENCH("CImporte::EurosEnLetras/icu", ImporteIcu(e.centimos[i]));
    MONEDA_BENCH("MonedaATexto/moneda", MonedaATexto(e.importes[i]));
    MONEDA_BENCH("MonedaATexto/icu", [&] {
        icu::UnicodeString texto;
        FormatoMoneda().format(static_cast<double>(e.importes[i].m_cur) / 10000.0, texto);
        return texto;
    }());
    MONEDA_BENCH("MonedaATexto/to_chars", ToCharsAgrupado(static_cast<double>(e.importes[i].m_cur) / 10000.0));

    MONEDA_BENCH("TextoAMoneda 1.234,56/moneda", TextoAMoneda(e.textosAgrupados[i]).m_cur);
    MONEDA_BENCH("TextoAMoneda 1.234,56/icu", LeerIcu(e.textosIcu[i]));
    MONEDA_BENCH("TextoAMoneda 1234,56/moneda", TextoAMoneda(e.textosPlanos[i]).m_cur);
    MONEDA_BENCH("TextoAMoneda 1234,56/strtod", std::strtod(e.textosC[i].c_str(), nullptr));

    MONEDA_BENCH("NumeroANumeroDoubleEx/moneda", NumeroANumeroDoubleEx(e.textosPlanos[i], 0.0, 0));
    MONEDA_BENCH("NumeroANumeroDoubleEx/strtod", std::strtod(e.textosC[i].c_str(), nullptr));
}

void RegistrarSolos() {
    MONEDA_BENCH("ComputeBreakdown/moneda", ComputeBreakdown(e.totales[i], e.ivas[i], e.res[i], e.irpfs[i]));
    MONEDA_BENCH("NumeroANumero/moneda", NumeroANumero(e.textosPlanos[i]));
    MONEDA_BENCH("ValidarCIF/moneda", ValidarCIF(e.cifs[i]));
    MONEDA_BENCH("DigitosControlCCC/moneda", DigitosControlCCC(e.entidades[i], e.oficinas[i], e.cuentas[i]));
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
        benchmark::RegisterBenchmark(("Longitud/" + nombre + "/" + std::to_string(n)).c_str(),
                                     [=](benchmark::State& state) {
                                         const CString texto = hacer(n);
                                         for (auto _ : state) benchmark::DoNotOptimize(llamar(texto));
                                         state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                                                                 texto.GetLength());
                                     });
    }
}

void RegistrarLongitudes() {
    // Leading zeros keep a long amount readable: every byte is parsed.
    Longitudes("TextoAMoneda", [](std::size_t n) { return Repetido("0", n, "1234,56"); },
               [](const CString& t) { return TextoAMoneda(t).m_cur; });
    Longitudes("NumeroANumero", [](std::size_t n) { return Repetido("1.234", n); },
               [](const CString& t) { return NumeroANumero(t); });
    Longitudes("NumeroANumeroDoubleEx", [](std::size_t n) { return Repetido("1.234,5+", n, "7"); },
               [](const CString& t) { return NumeroANumeroDoubleEx(t, 0.0, 0); });
    Longitudes("ComputeBreakdown", [](std::size_t n) { return Repetido("0", n, "1.234,56"); },
               [](const CString& t) { return ComputeBreakdown(t, "16", "1,75", "15"); });
    Longitudes("CodificarTexto", BytesAleatorios, [](const CString& t) { return CodificarTexto(t); });
    Longitudes("DecodificarTexto", [](std::size_t n) { return CodificarTexto(BytesAleatorios(n / 3)); },
               [](const CString& t) { return DecodificarTexto(t); });
    // Separators to strip, around a body of the right length once stripped.
    Longitudes("ValidarCIF", [](std::size_t n) { return Repetido(" -", n, "A-1234567.4"); },
               [](const CString& t) { return ValidarCIF(t); });
    Longitudes("ValidarSeguridadSocial", [](std::size_t n) { return Repetido("/.", n, "28 1234567 42"); },
               [](const CString& t) { return ValidarSeguridadSocial(t); });
    Longitudes("DigitosControlCCC", [](std::size_t n) { return Repetido("0123456789", n); },
               [](const CString& t) { return DigitosControlCCC("2100", "0813", t); });
}

}  // namespace

int main(int argc, char** argv) {
    // Spanish separators whatever the machine's locale: the amount reader
    // takes the user's conventions from the environment, once.
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    RegistrarParejas();
    RegistrarSolos();
    RegistrarLongitudes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
