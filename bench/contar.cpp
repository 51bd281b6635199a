// Calls one routine N times on the benchmark's inputs, for instruction counts:
//
//   valgrind --tool=callgrind moneda_contar ComputeBreakdown 10000
//
// The inputs are made whatever N is, so the difference between two counts
// with different N is the cost of the calls alone. Routines: ComputeBreakdown,
// TextoAMoneda, MonedaATexto, NumeroALetras, and for the UTF-8 face
// utf8::ImporteEnLetras and utf8::TextoAMoneda beside the routine plus a copy
// of its result, ImporteEnLetras+memcpy and TextoAMoneda+memcpy, as
// moneda_bench sets them; ImporteEnPalabras and LeerImporteEnPalabras, the
// reader on the writer's own texts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Breakdown.h"
#include "entradas.h"
#include <moneda/moneda.h>
#include <moneda/palabras.h>
#include <moneda/utf8.h>

namespace {

volatile std::size_t g_sumidero;  // keeps every result alive

template <typename Llamada>
void Llamar(long n, Llamada llamada) {
    for (long k = 0; k < n; ++k)
        g_sumidero = g_sumidero + llamada(static_cast<std::size_t>(k) & entradas::kMascara);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: moneda_contar ROUTINE N\n");
        return 2;
    }
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    const std::string_view rutina = argv[1];
    const long n = std::strtol(argv[2], nullptr, 10);
    const entradas::Entradas& e = entradas::E();
    if (rutina == "ComputeBreakdown")
        Llamar(n, [&](std::size_t i) {
            return ComputeBreakdown(e.totales[i], e.ivas[i], e.res[i], e.irpfs[i])
                .base.Str()
                .size();
        });
    else if (rutina == "TextoAMoneda")
        Llamar(n, [&](std::size_t i) {
            return static_cast<std::size_t>(TextoAMoneda(e.tecleados[i]).m_cur);
        });
    else if (rutina == "MonedaATexto")
        Llamar(n, [&](std::size_t i) {
            return MonedaATexto(COleCurrency::FromCount(e.cuentas[i])).Str().size();
        });
    else if (rutina == "NumeroALetras")
        Llamar(n, [&](std::size_t i) {
            const auto& x = e.numeros[i];
            return NumeroALetras(x.valor, x.genero, x.caso).Str().size();
        });
    else if (rutina == "utf8::ImporteEnLetras")
        Llamar(n, [&](std::size_t i) {
            return moneda::utf8::ImporteEnLetras(COleCurrency::FromCount(e.cuentas[i])).size();
        });
    else if (rutina == "ImporteEnLetras+memcpy")
        Llamar(n, [&](std::size_t i) {
            return std::string(ImporteEnLetras(COleCurrency::FromCount(e.cuentas[i])).View())
                .size();
        });
    else if (rutina == "utf8::TextoAMoneda")
        Llamar(n, [&](std::size_t i) {
            return static_cast<std::size_t>(
                moneda::utf8::TextoAMoneda(e.tecleados[i].View()).valor.m_cur);
        });
    else if (rutina == "TextoAMoneda+memcpy")
        Llamar(n, [&](std::size_t i) {
            return static_cast<std::size_t>(TextoAMoneda(CString(e.tecleados[i].View())).m_cur);
        });
    else if (rutina == "ImporteEnPalabras")
        Llamar(n, [&](std::size_t i) {
            return moneda::ImporteEnPalabras(COleCurrency::FromCount(e.cuentas[i])).size();
        });
    else if (rutina == "LeerImporteEnPalabras") {
        std::vector<std::string> textos;
        for (const std::int64_t cuenta : e.cuentas)
            textos.push_back(moneda::ImporteEnPalabras(COleCurrency::FromCount(cuenta)));
        Llamar(n, [&](std::size_t i) {
            return static_cast<std::size_t>(moneda::LeerImporteEnPalabras(textos[i]).valor.m_cur);
        });
    } else {
        std::fprintf(stderr, "moneda_contar: unknown routine '%s'\n", argv[1]);
        return 2;
    }
    return 0;
}
