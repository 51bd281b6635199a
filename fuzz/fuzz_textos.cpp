// libFuzzer target: the shared property table (tests/propiedades.h), every
// routine of the library that takes a text and the platform's amount reader,
// and the calculator's breakdown, fed arbitrary bytes.
//
// Input layout: byte 0 picks the row: 0xF0 and above the program's own rows
// below, any other value the library's row of that number modulo the table's
// size. Bytes 1 and 2 are small arguments (a width, a character, a
// gender...), and the rest is the text. Besides crashes, leaks and undefined
// behaviour, each call checks the properties that hold for any input, and a
// broken one aborts with the routine's name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "AfxMessageBox.h"
#include "Breakdown.h"
#include "propiedades.h"

namespace {

using propiedades::Entrada;
using propiedades::Propiedad;

// The four results are all shown or all out of range, and each shown one is
// an amount text: its magnitude reads back to itself. With no rate the base
// is the total and the three amounts are zero.
void Desglose(const Entrada& e) {
    const CString tasas[] = {"0", "4", "7", "16", "0,5", "1,75", "15", "18", "100", e.Parte(1)};
    constexpr std::size_t kTasas = sizeof tasas / sizeof tasas[0];
    const CString& iva = tasas[e.a % kTasas];
    const CString& re = tasas[(e.a / kTasas) % kTasas];
    const CString& irpf = tasas[e.b % kTasas];
    const CString total = e.Parte(0);
    const Breakdown b = ComputeBreakdown(total, iva, re, irpf);
    const bool fuera = b.base == kOutOfRangeText;
    for (const CString* campo : {&b.base, &b.iva, &b.re, &b.irpf}) {
        EXIGIR((*campo == kOutOfRangeText) == fuera);
        if (fuera) continue;
        const CString magnitud = campo->GetAt(0) == '-' ? campo->Mid(1) : *campo;
        EXIGIR(MonedaATexto(TextoAMoneda(magnitud)) == magnitud);
    }
    const Breakdown sinTasas = ComputeBreakdown(total, "0", "0", "0");
    EXIGIR(sinTasas.base == MonedaATexto(TextoAMoneda(total)));
    EXIGIR(sinTasas.iva == "0,00" && sinTasas.re == "0,00" && sinTasas.irpf == "0,00");
}

// Rows of the program built on the library; they live here and not in the
// shared table, so the library's own tests need no program.
constexpr Propiedad kPropiedadesDelPrograma[] = {
    {"Desglose", Desglose, true},
};

constexpr std::size_t kDeLaBiblioteca = std::size(propiedades::kPropiedades);
constexpr std::size_t kDelPrograma = std::size(kPropiedadesDelPrograma);
constexpr std::uint8_t kPrimeraDelPrograma = 0xF0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The round trip of an amount through its text holds under Spanish
    // separators; the user's are resolved at the first read, after this.
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    // TextoAMoneda's one message would flood the log; the fuzzer needs no box.
    SetMessageBoxPresenter([](const CString&, unsigned, unsigned) { return IDOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano == 0) return 0;
    Entrada e;
    e.a = tamano > 1 ? datos[1] : 0;
    e.b = tamano > 2 ? datos[2] : 0;
    if (tamano > 3)
        e.texto = CString(std::string(reinterpret_cast<const char*>(datos) + 3, tamano - 3));
    const Propiedad& fila =
        datos[0] >= kPrimeraDelPrograma
            ? kPropiedadesDelPrograma[(datos[0] - kPrimeraDelPrograma) % kDelPrograma]
            : propiedades::kPropiedades[datos[0] % kDeLaBiblioteca];
    fila.comprobar(e);
    return 0;
}
