// The text scrambler: turns a text into printable ASCII and back, so that the
// calculator's caption and link targets are not stored as plain text.
//
// Plain character n becomes a group of three: a marker M that depends only on
// the position, then (c mod 10) - k + 64 and (c div 10) + k + 64, where c is
// the character read as a signed byte and k a shift taken from the digit
// table by (n + M) mod 10, negated at even positions. Every character except
// the zero byte comes back unchanged. This hides texts from a casual look; it
// is no encryption, and nothing secret may rely on it.
//
// A last group of only one or two characters (a text whose length is not a
// multiple of three, which the scrambler never writes) is dropped: the
// unscrambler never reads past the end of its text.
#include <array>
#include <cstdint>
#include <string>

#include <moneda/moneda.h>

namespace {

// 131 lower-case letters and digits; only the first 100 decide markers.
constexpr std::string_view kAlfabeto =
    "k3q9zm1xv7bt5rw0nf2hj8lp4gd6sc"
    "ya7ue1io3mk9xz5qb2vn8tr0wf6hl4"
    "jp1gd7sc3ya9ue5io2mk8xz4qb0vn6"
    "tr1wf3hl7jp5gd9sc2ya6ue4io8mk0"
    "xz7qb3vn5tr";
static_assert(kAlfabeto.size() == 131);

// A permutation of the ten digits, shared by both directions.
constexpr std::array<int, 10> kTablaDigitos{7, 3, 9, 0, 5, 1, 8, 2, 6, 4};

int Desplazamiento(std::int64_t n, int marcador) {
    // A marker above 127 counts negative; then n + M may be negative and its
    // remainder (-9..-1) is the shift itself, with no table look-up.
    const std::int64_t r = (n + marcador) % 10;
    int k = r < 0 ? static_cast<int>(r) : kTablaDigitos[static_cast<std::size_t>(r)];
    return n % 2 == 0 ? -k : k;
}

int ConSigno(char c) { return static_cast<signed char>(c); }

}  // namespace

CString CodificarTexto(CString texto) {
    const std::string_view plano = texto.View();
    CString::CheckLength(plano.size() * 3);
    std::string resultado(plano.size() * 3, '\0');
    char* grupo = resultado.data();
    for (std::size_t n = 0; n < plano.size(); ++n, grupo += 3) {
        const int marcador = kAlfabeto[n % 100] % 90 + 32;
        const int k = Desplazamiento(static_cast<std::int64_t>(n), marcador);
        const int c = ConSigno(plano[n]);
        grupo[0] = static_cast<char>(marcador);
        grupo[1] = static_cast<char>(c % 10 - k + 64);
        grupo[2] = static_cast<char>(c / 10 + k + 64);
    }
    return CString(std::move(resultado));
}

CString DecodificarTexto(CString texto) {
    const std::string_view codificado = texto.View();
    std::string resultado;
    resultado.reserve(codificado.size() / 3);
    std::int64_t n = 0;
    for (std::size_t p = 0; p + 2 < codificado.size(); p += 3, ++n) {
        const int k = Desplazamiento(n, ConSigno(codificado[p]));
        const int u = ConSigno(codificado[p + 1]);
        const int t = ConSigno(codificado[p + 2]);
        // (u + k - 64) + 10 * (t - 64 - k); only the low 8 bits are the character.
        resultado += static_cast<char>(static_cast<unsigned>(u + 10 * t - 9 * k - 704) & 0xFFu);
    }
    return CString(std::move(resultado));
}
