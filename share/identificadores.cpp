// Checks and control characters of Spanish identifiers.
//
// CCC, bank account code: EEEE OOOO DD NNNNNNNNNN (entity, office, two
//   control digits, account). The first control digit covers "00" + entity +
//   office, the second the account, each as 11 - (weighted sum mod 11) with 10
//   written as 1 and 11 as 0. Parts given shorter gain leading zeros, longer
//   ones keep their last digits. "2100" "0813" "0123456789" -> "61".
// DNI/NIF: up to eight digits and the letter of (number mod 23) in the DNI
//   table: 12345678 -> 'Z', "12345678Z" -> 'Z' (the reader skips the letter).
// CIF: L DDDDDDD C (entity letter, seven digits, control). The control is a
//   letter for the first characters X and P ("P1234567D"), a digit otherwise
//   ("A12345674").
// Social Security affiliation number: PP NNNNNNNN CC (province, number, two
//   control digits = body mod 97). "28 1234567 42", "28/01234567/42".
//
// What is NOT checked: that the bank, office, account, person, company or
// affiliate exists; that a CIF's first character is a known entity letter (a
// digit there passes, "900000000"); that a province code is a real one; that
// the CCC and DNI texts hold only digits. The CIF and Social Security checks
// ignore the separators "-/_,. "; the CCC and DNI routines take their texts
// as they come, and a non-digit counts with its code page value minus 48.
// Checks answer 1 or 0 and never fail.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "aritmetica.h"
#include <moneda/moneda.h>

using moneda_detail::EsDigito;

namespace {

// ---- Tables -----------------------------------------------------------------

// What people type between the groups of an identifier.
constexpr std::string_view kSeparadores = "-/_,. ";

// Weights of the CCC rule for the ten digits of a group, first to last. The
// entity and office group has only eight digits and takes the last eight.
constexpr std::array<int, 10> kPesosCCC{1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// The DNI control letter, indexed by the remainder 0 to 22.
constexpr std::string_view kLetrasDNI = "TRWAGMYFPDXBNJZSQVHLCKE";
static_assert(kLetrasDNI.size() == 23);

// The kind of entity a CIF's first letter stands for (code page 1252 texts).
// K, L and M are used by the tax office without a name here.
struct EntidadCIF {
    char letra;
    const char* texto;
};
constexpr std::array<EntidadCIF, 15> kEntidadesCIF{{
    {'A', "Sociedad An\xF3nima"},
    {'B', "Sociedad de Responsabiliad Limitada"},
    {'C', "Sociedad Colectiva"},
    {'D', "Sociedad Comanditaria"},
    {'E', "Comunidad de Bienes"},
    {'F', "Sociedad Cooperativa"},
    {'G', "Asociaci\xF3n u otro tipo no definido"},
    {'H', "Comunidades de Propietarios"},
    {'K', ""},
    {'L', ""},
    {'M', ""},
    {'P', "Corporaci\xF3n Local"},
    {'Q', "Organismo Aut\xF3nomo"},
    {'S', "Organo de la Administraci\xF3n"},
    {'X', "Extrangero Ver NIE"},
}};
constexpr const char* kErrorPrimeraLetra = "Error en primera letra";

// ---- Input cleaning ---------------------------------------------------------

// A set of bytes, tested in constant time whatever the length of the set.
class ConjuntoBytes {
public:
    constexpr explicit ConjuntoBytes(std::string_view caracteres) {
        for (char c : caracteres) m_contiene[Codigo(c)] = true;
    }
    constexpr bool Contiene(char c) const { return m_contiene[Codigo(c)]; }

private:
    static constexpr std::size_t Codigo(char c) { return static_cast<unsigned char>(c); }
    std::array<bool, 256> m_contiene{};
};

constexpr ConjuntoBytes kConjuntoSeparadores(kSeparadores);

// An identifier without its separators. Valid identifiers are short, so only
// the first kCapacidad characters are kept, on the stack; `largo` counts them
// all, so a long text is still told apart by its length.
struct Compacto {
    static constexpr std::size_t kCapacidad = 16;
    std::array<char, kCapacidad> caracteres{};
    std::size_t largo = 0;

    std::string_view View() const { return {caracteres.data(), largo < kCapacidad ? largo : kCapacidad}; }
    char operator[](std::size_t i) const { return caracteres[i]; }
};

// The one cleaning step of the checks: the text without any separator.
Compacto QuitarSeparadores(std::string_view texto) {
    Compacto limpio;
    for (char c : texto) {
        if (kConjuntoSeparadores.Contiene(c)) continue;
        if (limpio.largo < Compacto::kCapacidad) limpio.caracteres[limpio.largo] = c;
        ++limpio.largo;
    }
    return limpio;
}

// ---- Digits -----------------------------------------------------------------


// A character's code page 1252 value minus 48: the digit for '0'-'9', and
// some other number (-48 to 207) for anything else, which the CCC rule counts
// as it is.
int ValorDigito(char c) { return static_cast<unsigned char>(c) - '0'; }

// The weighted sum of a CCC part brought to `ancho` characters as
// RellenarCeros brings it: only its last `ancho` characters count, and the
// leading zeros a shorter part would gain add nothing. The part's last
// character takes the weight just before `finPesos`.
int SumaPonderada(std::string_view parte, std::size_t ancho, std::size_t finPesos) {
    if (parte.size() > ancho) parte.remove_prefix(parte.size() - ancho);
    std::size_t peso = finPesos - parte.size();
    int suma = 0;
    for (char c : parte) suma += ValorDigito(c) * kPesosCCC[peso++];
    return suma;
}

// The control digit of a weighted sum. A negative sum (characters below '0')
// has a negative remainder; d then lies between 12 and 21 and its character
// ('<' to 'E') is no digit, so no typed control pair matches it. Every d is
// at most 21, so 48 + d is always a plain ASCII character.
char DigitoDeSuma(int suma) {
    int d = 11 - suma % 11;  // % truncates toward zero
    if (d == 10) d = 1;
    if (d == 11) d = 0;
    return static_cast<char>('0' + d);
}

}  // namespace

CString DigitosControlCCC(CString entidad, CString oficina, CString cuenta) {
    // The first group is "00" + entity + office: the entity takes the weights
    // at positions 2 to 5, the office those at 6 to 9.
    const int sumaOficinas = SumaPonderada(entidad.View(), 4, 6) + SumaPonderada(oficina.View(), 4, 10);
    const char digitos[2] = {DigitoDeSuma(sumaOficinas), DigitoDeSuma(SumaPonderada(cuenta.View(), 10, 10))};
    return CString(std::string_view(digitos, 2));
}

int ValidarCCC(CString entidad, CString oficina, CString control, CString cuenta) {
    return RellenarCeros(control, 2) == DigitosControlCCC(entidad, oficina, cuenta) ? 1 : 0;
}

// A negative number is no DNI, yet a stray "-" typed before one should not
// read outside the table: it takes the letter of its magnitude, so "-12345678"
// gives 'Z' like 12345678. The magnitude is taken in 64 bits, exact for -2^31.
char LetraNIF(int numero) {
    const std::uint64_t resto = moneda_detail::Magnitud(numero) % kLetrasDNI.size();
    return kLetrasDNI[static_cast<std::size_t>(resto)];
}

char LetraNIFDeTexto(CString texto) { return LetraNIF(NumeroANumero(texto)); }

int ValidarCIF(CString cif) {
    const Compacto c = QuitarSeparadores(cif.View());
    if (c.largo != 9) return 0;
    for (std::size_t i = 1; i <= 7; ++i)
        if (!EsDigito(c[i])) return 0;

    int suma = 0;
    for (std::size_t i = 1; i <= 7; i += 2) {
        const int doble = 2 * ValorDigito(c[i]);
        suma += doble % 10 + doble / 10;
    }
    for (std::size_t i = 2; i <= 6; i += 2) suma += ValorDigito(c[i]);

    const int v = 10 - suma % 10;  // 1 to 10
    const char primera = c[0];
    const bool controlLetra = primera == 'X' || primera == 'x' || primera == 'P' || primera == 'p';
    const char esperado = controlLetra ? static_cast<char>('A' + v - 1) : static_cast<char>('0' + v % 10);
    return c[8] == esperado ? 1 : 0;
}

CString TipoEntidadCIF(char letra) {
    letra = moneda_detail::MayusculaAscii(letra);
    for (const EntidadCIF& entidad : kEntidadesCIF)
        if (entidad.letra == letra) return CString(entidad.texto);
    return CString(kErrorPrimeraLetra);
}

int ValidarSeguridadSocial(CString numero) {
    const Compacto c = QuitarSeparadores(numero.View());
    if (c.largo != 11 && c.largo != 12) return 0;
    const std::string_view t = c.View();

    // The body: nine characters of an 11-character number; of a 12-character
    // one, the province and the seven characters after a "0" at position 2,
    // or else the first ten.
    std::array<char, 10> cuerpo{};
    std::size_t largoCuerpo = 0;
    auto anadir = [&](std::string_view parte) {
        for (char ch : parte) cuerpo[largoCuerpo++] = ch;
    };
    if (c.largo == 11) {
        anadir(t.substr(0, 9));
    } else if (t[2] == '0') {
        anadir(t.substr(0, 2));
        anadir(t.substr(3, 7));
    } else {
        anadir(t.substr(0, 10));
    }

    // The readers skip anything but digits; the separators, "," and "-"
    // among them, are gone, so the body reads as its digits alone.
    const long long valor = NumeroANumeroInt64(CString(std::string_view(cuerpo.data(), largoCuerpo)));
    const long long resto = valor % 97;  // C++ remainder of the signed value
    const double control = NumeroANumeroDouble(CString(t.substr(t.size() - 2)));
    return control == static_cast<double>(resto) ? 1 : 0;
}

// Every character of the set leaves the text in one pass, whatever the
// lengths of set and text; the rest keep their order.
CString EliminarCaracteres(CString conjunto, CString texto) {
    if (conjunto.IsEmpty()) return texto;
    const ConjuntoBytes quitar(conjunto.View());
    std::string resultado;
    resultado.reserve(texto.Str().size());
    for (char c : texto.View())
        if (!quitar.Contiene(c)) resultado += c;
    return CString(std::move(resultado));
}
