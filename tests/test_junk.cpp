// Every row of the shared property table (propiedades.h), fed the shared junk
// table: whatever the input, each routine must answer, and its answer must
// keep the properties that hold for any text. Each row runs with a few pairs
// of argument bytes: widths near 0, near the text's length and far from both.
#include <gtest/gtest.h>

#include <iterator>
#include <span>
#include <string>

#include "convenciones.h"
#include "junk_inputs.h"
#include "propiedades.h"

namespace {

using propiedades::Entrada;
using propiedades::Propiedad;

struct Argumentos {
    std::uint8_t a, b;
};

// Through Entrada::Ancho: 0 and the length exactly; 8 below the length and
// 20; INT_MIN + 1 and INT_MAX; -2^20 and 64 KiB past the length. The same
// bytes are flags, characters, genders and cases for the other rows.
constexpr Argumentos kArgumentos[] = {{0x00, 0x01}, {0xF1, 0x28}, {0xF9, 0xFF}, {0xFA, 0xFE}};

void AnadirFallo(const char* rutina, const char* propiedad) {
    ADD_FAILURE() << rutina << ": " << propiedad;
}

class Junk : public testing::TestWithParam<Propiedad> {};

}  // namespace

TEST_P(Junk, KeepsItsPropertiesOnEveryJunkText) {
    propiedades::informe = AnadirFallo;
    const Propiedad& fila = GetParam();
    for (const JunkInput& j : JunkInputs()) {
        if (j.enorme && !fila.textosEnormes) continue;
        // The 16 MiB text shows a routine's cost per byte with one pair alone.
        const std::size_t pares = j.enorme ? 1 : std::size(kArgumentos);
        for (const Argumentos& argumentos : std::span(kArgumentos, pares)) {
            // Named, not printed: some texts are 16 MiB long.
            SCOPED_TRACE(j.nombre + ", a " + std::to_string(argumentos.a) + ", b " +
                         std::to_string(argumentos.b));
            fila.comprobar(Entrada{argumentos.a, argumentos.b, j.texto});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routines, Junk, testing::ValuesIn(propiedades::kPropiedades),
                         [](const testing::TestParamInfo<Propiedad>& info) {
                             return std::string(info.param.nombre);
                         });
