// Checks and control characters of Spanish identifiers, and the IBAN.
//
// CCC, bank account code: EEEE OOOO DD NNNNNNNNNN (entity, office, two
//   control digits, account). The first control digit covers "00" + entity +
//   office, the second the account, each as 11 - (weighted sum mod 11) with 10
//   written as 1 and 11 as 0. Parts given shorter gain leading zeros, longer
//   ones keep their last digits. "2100" "0813" "0123456789" -> "61".
// DNI/NIF: up to eight digits and the letter of (number mod 23) in the DNI
//   table: 12345678 -> 'Z', "12345678Z" -> 'Z' (the reader skips the letter).
//   A whole NIF is one of: eight digits and their letter ("12345678Z"); K, L
//   or M, seven digits and the letter of those digits ("K1234567L"); a NIE;
//   a CIF.
// NIE: X, Y or Z, seven digits, letter. X, Y and Z stand for 0, 1 and 2 in
//   front of the digits before the DNI rule: "X1234567L", "Y1234567X".
// CIF: L DDDDDDD C (entity letter, seven digits, control). The control is a
//   letter for X and P ("P1234567D"); a letter or a digit for C, D, F, G, J,
//   N, Q, R, S, U, V and W ("Q2826000H", "Q28260008"); a digit for any other
//   first character ("A12345674"). The first letter counts in either case,
//   the control letter only in capitals.
// Social Security affiliation number: PP NNNNNNNN CC (province, number, two
//   control digits = body mod 97). "28 1234567 42", "28/01234567/42".
// IBAN (ISO 13616): CC KK BBBB... (country, two check digits 02 to 98, the
//   country's account number). Its length is the one the IBAN registry gives
//   the country, and the whole code, with its first four characters moved to
//   the end and each letter written as 10 to 35, leaves 1 when divided by 97
//   (ISO 7064 MOD 97-10). A Spanish account number is a CCC, all digits, that
//   passes the CCC check: "ES91 2100 0418 4502 0005 1332".
//
// What is NOT checked: that the bank, office, account, person, company or
// affiliate exists; that a CIF's first character is a known entity letter (a
// digit there passes, "900000000"); that a province code is a real one; that
// the CCC and DNI texts hold only digits; the layout of a foreign account
// number inside an IBAN (only its length and the check digits). A country
// missing from the IBAN table fails. The CIF, NIF, NIE, IBAN and Social
// Security checks ignore the separators "-/_,. " and compare letters in
// either case except the CIF control; the CCC and DNI routines take their
// texts as they come, and a non-digit counts with its code page value minus 48.
// Checks answer 1 or 0 and never fail.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "aritmetica.h"
#include <moneda/Codepage1252.h>
#include <moneda/moneda.h>
#include <moneda/palabras.h>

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

// The forms a CIF's control character may take after a first letter.
enum class FormaControl { kDigito, kLetra, kDigitoOLetra };

// The kind of entity a CIF's first letter stands for (code page 1252 texts),
// and the form of its control. K, L and M are used by the tax office without
// a name here. A first character missing here takes the digit form. `texto`
// is what TipoEntidadCIF has always answered, kept byte for byte; `actual`,
// where the two differ, is the text in today's spelling that
// TipoEntidadCIFActual answers.
struct EntidadCIF {
    char letra;
    const char* texto;
    FormaControl forma;
    const char* actual = nullptr;
};
constexpr std::array<EntidadCIF, 21> kEntidadesCIF{{
    {'A', "Sociedad An\xF3nima", FormaControl::kDigito},
    {'B', "Sociedad de Responsabiliad Limitada", FormaControl::kDigito,
     "Sociedad de Responsabilidad Limitada"},
    {'C', "Sociedad Colectiva", FormaControl::kDigitoOLetra},
    {'D', "Sociedad Comanditaria", FormaControl::kDigitoOLetra},
    {'E', "Comunidad de Bienes", FormaControl::kDigito},
    {'F', "Sociedad Cooperativa", FormaControl::kDigitoOLetra},
    {'G', "Asociaci\xF3n u otro tipo no definido", FormaControl::kDigitoOLetra},
    {'H', "Comunidades de Propietarios", FormaControl::kDigito},
    {'J', "Sociedad Civil", FormaControl::kDigitoOLetra},
    {'K', "", FormaControl::kDigito},
    {'L', "", FormaControl::kDigito},
    {'M', "", FormaControl::kDigito},
    {'N', "Entidad Extranjera", FormaControl::kDigitoOLetra},
    {'P', "Corporaci\xF3n Local", FormaControl::kLetra},
    {'Q', "Organismo Aut\xF3nomo", FormaControl::kDigitoOLetra},
    {'R', "Congregaci\xF3n o Instituci\xF3n Religiosa", FormaControl::kDigitoOLetra},
    {'S', "Organo de la Administraci\xF3n", FormaControl::kDigitoOLetra,
     "\xD3rgano de la Administraci\xF3n"},
    {'U', "Uni\xF3n Temporal de Empresas", FormaControl::kDigitoOLetra},
    {'V', "Otro tipo no definido", FormaControl::kDigitoOLetra},
    {'W', "Establecimiento permanente de entidad no residente", FormaControl::kDigitoOLetra},
    {'X', "Extrangero Ver NIE", FormaControl::kLetra, "Extranjero, ver NIE"},
}};
constexpr const char* kErrorPrimeraLetra = "Error en primera letra";

// The length of an IBAN in each country of the SWIFT IBAN registry,
// by ISO 3166 country code. A new country is one more row.
struct PaisIBAN {
    char codigo[3];
    int largo;
};
constexpr PaisIBAN kPaisesIBAN[] = {
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22},
    {"BH", 22}, {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24},
    {"DE", 22}, {"DJ", 27}, {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18},
    {"FK", 18}, {"FO", 18}, {"FR", 27}, {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27},
    {"GT", 28}, {"HN", 28}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26},
    {"IT", 27}, {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21}, {"LT", 20},
    {"LU", 20}, {"LV", 21}, {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MN", 20},
    {"MR", 27}, {"MT", 31}, {"MU", 30}, {"NI", 28}, {"NL", 18}, {"NO", 15}, {"OM", 23}, {"PK", 24},
    {"PL", 28}, {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"RU", 33}, {"SA", 24},
    {"SC", 31}, {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"SO", 23}, {"ST", 25},
    {"SV", 28}, {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"VA", 22}, {"VG", 24}, {"XK", 20},
    {"YE", 30},
};

// ISO 13616 allows at most 34 characters: Compacto keeps that many, so every
// registered length fits in it.
constexpr std::size_t kLargoMaximoIBAN = 34;
static_assert([] {
    for (const PaisIBAN& pais : kPaisesIBAN)
        if (pais.largo < 5 || static_cast<std::size_t>(pais.largo) > kLargoMaximoIBAN) return false;
    return true;
}());

// The Spanish IBAN: "ES", check digits, then the CCC's four parts.
constexpr std::string_view kPaisEspana = "ES";
constexpr std::size_t kLargoEntidad = 4;
constexpr std::size_t kLargoOficina = 4;
constexpr std::size_t kLargoControl = 2;
constexpr std::size_t kLargoCuenta = 10;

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

// Every character of the text outside the set, in order. One pass, whatever
// the lengths; each byte is written and the count advanced past the kept
// ones, the count kept in a local so that it is not reloaded after each byte.
std::string CopiarSin(const ConjuntoBytes& quitar, std::string_view texto) {
    std::string resultado(texto.size(), '\0');
    char* const escrito = resultado.data();
    std::size_t largo = 0;
    for (char c : texto) {
        escrito[largo] = c;
        largo += quitar.Contiene(c) ? 0 : 1;
    }
    resultado.resize(largo);
    return resultado;
}

// An identifier without its separators. Valid identifiers are short, so only
// the first kCapacidad characters are kept, on the stack; `largo` counts them
// all, so a long text is still told apart by its length. A check reads
// characters only below a `largo` it has tested, never above kCapacidad.
struct Compacto {
    static constexpr std::size_t kCapacidad = kLargoMaximoIBAN;
    std::array<char, kCapacidad> caracteres{};
    std::size_t largo = 0;

    std::string_view View() const {
        return {caracteres.data(), largo < kCapacidad ? largo : kCapacidad};
    }
    char operator[](std::size_t i) const { return caracteres[i]; }
};

// What every check sees: the text without any separator. The count is kept
// in a local: a char written through the array may alias any object, so a
// count kept in the struct would be reloaded from memory after every byte.
Compacto Compactar(std::string_view texto) {
    Compacto limpio;
    std::size_t largo = 0;
    for (char c : texto) {
        if (kConjuntoSeparadores.Contiene(c)) continue;
        if (largo < Compacto::kCapacidad) limpio.caracteres[largo] = c;
        ++largo;
    }
    limpio.largo = largo;
    return limpio;
}

// Only the ASCII letters change case; "\xF1" stays as it is.
using moneda_detail::MayusculaAscii;
bool EsLetra(char c) { return MayusculaAscii(c) >= 'A' && MayusculaAscii(c) <= 'Z'; }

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

// The value of at most nine digits, or -1 when any character is not a digit.
int ValorCifras(std::string_view cifras) {
    int valor = 0;
    for (char c : cifras) {
        if (!EsDigito(c)) return -1;
        valor = valor * 10 + ValorDigito(c);
    }
    return valor;
}

bool SonCifras(std::string_view texto) {
    for (char c : texto)
        if (!EsDigito(c)) return false;
    return true;
}

// ---- NIF, NIE and CIF ---------------------------------------------------------

// 1 when the body is all digits and the letter, in either case, is the DNI
// letter of `base` plus their value. Bodies have at most eight digits, so the
// sum stays below 2^31.
int ControlDNI(int base, std::string_view cuerpo, char letra) {
    const int valor = ValorCifras(cuerpo);
    if (valor < 0) return 0;
    return MayusculaAscii(letra) == LetraNIF(base + valor) ? 1 : 0;
}

// What a NIE's first letter X, Y or Z adds in front of its seven digits
// (0, 1 or 2 as an eighth digit), or -1 for any other character.
int BaseNIE(char primera) {
    const char letra = MayusculaAscii(primera);
    if (letra < 'X' || letra > 'Z') return -1;
    return (letra - 'X') * 10000000;
}

// The checks below take a text already without separators, of 9 characters.
int NIECompacto(std::string_view t) {
    const int base = BaseNIE(t[0]);
    return base < 0 ? 0 : ControlDNI(base, t.substr(1, 7), t[8]);
}

// The control's form for every byte, in either case, looked up in one step:
// a CIF check runs once per code, and many codes in a batch.
constexpr std::array<FormaControl, 256> kFormasControlCIF = [] {
    std::array<FormaControl, 256> formas{};
    formas.fill(FormaControl::kDigito);
    for (const EntidadCIF& entidad : kEntidadesCIF) {
        const auto letra = static_cast<unsigned char>(entidad.letra);
        formas[letra] = entidad.forma;
        if (letra >= 'A' && letra <= 'Z') formas[letra - 'A' + 'a'] = entidad.forma;
    }
    return formas;
}();

FormaControl FormaControlCIF(char primera) {
    return kFormasControlCIF[static_cast<unsigned char>(primera)];
}

// The digits of twice each digit, added: what the CIF rule counts for the
// body's first, third, fifth and seventh digits.
constexpr std::array<int, 10> kDobleCIF{0, 2, 4, 6, 8, 1, 3, 5, 7, 9};

int CIFCompacto(std::string_view t) {
    // The body's seven digits, checked and summed in one pass.
    constexpr std::size_t kCuerpo = 7;
    int suma = 0;
    for (std::size_t i = 0; i < kCuerpo; ++i) {
        const char c = t[1 + i];
        if (!EsDigito(c)) return 0;
        const int digito = ValorDigito(c);
        suma += i % 2 == 0 ? kDobleCIF[static_cast<std::size_t>(digito)] : digito;
    }

    const int v = 10 - suma % 10;  // 1 to 10
    const char letra = static_cast<char>('A' + v - 1);
    const char digito = static_cast<char>('0' + v % 10);
    const char control = t[8];  // a small control letter never matches
    switch (FormaControlCIF(t[0])) {
        case FormaControl::kLetra:
            return control == letra ? 1 : 0;
        case FormaControl::kDigitoOLetra:
            return control == letra || control == digito ? 1 : 0;
        case FormaControl::kDigito:
            break;
    }
    return control == digito ? 1 : 0;
}

// ---- IBAN -------------------------------------------------------------------

// The registry's length for a country code in capitals, 0 for an unknown one.
constexpr std::size_t LargoIBAN(char a, char b) {
    for (const PaisIBAN& pais : kPaisesIBAN)
        if (pais.codigo[0] == a && pais.codigo[1] == b) return static_cast<std::size_t>(pais.largo);
    return 0;
}
static_assert(LargoIBAN(kPaisEspana[0], kPaisEspana[1]) ==
              4 + kLargoEntidad + kLargoOficina + kLargoControl + kLargoCuenta);

// Carries `resto` on through the number the characters spell, each digit as
// itself and each ASCII letter, in either case, as 10 to 35 (ISO 7064
// MOD 97-10), and gives the remainder on division by 97. Callers pass only
// ASCII letters and digits.
int Resto97(std::string_view texto, int resto = 0) {
    for (char c : texto) {
        if (EsDigito(c))
            resto = (resto * 10 + ValorDigito(c)) % 97;
        else
            resto = (resto * 100 + (MayusculaAscii(c) - 'A' + 10)) % 97;
    }
    return resto;
}

// A Spanish account number inside an IBAN: twenty digits making a valid CCC.
int CuentaEspanola(std::string_view bban) {
    if (bban.size() != kLargoEntidad + kLargoOficina + kLargoControl + kLargoCuenta ||
        !SonCifras(bban))
        return 0;
    const std::string_view entidad = bban.substr(0, kLargoEntidad);
    const std::string_view oficina = bban.substr(kLargoEntidad, kLargoOficina);
    const std::string_view control = bban.substr(kLargoEntidad + kLargoOficina, kLargoControl);
    const std::string_view cuenta = bban.substr(kLargoEntidad + kLargoOficina + kLargoControl);
    return ValidarCCC(CString(entidad), CString(oficina), CString(control), CString(cuenta));
}

// A CCC part as an IBAN carries it: one to `ancho` digits, gaining leading
// zeros up to `ancho`; an empty text when the part is no such thing.
std::string ParteCCC(const CString& parte, std::size_t ancho) {
    const std::string_view cifras = parte.View();
    if (cifras.empty() || cifras.size() > ancho || !SonCifras(cifras)) return {};
    return std::string(ancho - cifras.size(), '0') + std::string(cifras);
}

}  // namespace

CString DigitosControlCCC(CString entidad, CString oficina, CString cuenta) {
    // The first group is "00" + entity + office: the entity takes the weights
    // at positions 2 to 5, the office those at 6 to 9.
    const int sumaOficinas =
        SumaPonderada(entidad.View(), 4, 6) + SumaPonderada(oficina.View(), 4, 10);
    const char digitos[2] = {DigitoDeSuma(sumaOficinas),
                             DigitoDeSuma(SumaPonderada(cuenta.View(), 10, 10))};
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

int ValidarCIF(CString cif) { return ValidarCIFCompacto(Compactar(cif.View()).View()); }

int ValidarCIFCompacto(std::string_view cif) { return cif.size() == 9 ? CIFCompacto(cif) : 0; }

CString TipoEntidadCIF(char letra) {
    letra = moneda_detail::MayusculaAscii(letra);
    for (const EntidadCIF& entidad : kEntidadesCIF)
        if (entidad.letra == letra) return CString(entidad.texto);
    return CString(kErrorPrimeraLetra);
}

std::string moneda::TipoEntidadCIFActual(char32_t letra) {
    const char32_t mayuscula = letra >= 'a' && letra <= 'z' ? letra - 'a' + 'A' : letra;
    for (const EntidadCIF& entidad : kEntidadesCIF)
        if (static_cast<char32_t>(entidad.letra) == mayuscula)
            return TextoAUtf8(CString(entidad.actual ? entidad.actual : entidad.texto));
    return kErrorPrimeraLetra;
}

int ValidarSeguridadSocial(CString numero) {
    const Compacto c = Compactar(numero.View());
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
    const long long valor =
        NumeroANumeroInt64(CString(std::string_view(cuerpo.data(), largoCuerpo)));
    const long long resto = valor % 97;  // C++ remainder of the signed value
    const double control = NumeroANumeroDouble(CString(t.substr(t.size() - 2)));
    return control == static_cast<double>(resto) ? 1 : 0;
}

// Every character of the set leaves the text in one pass, whatever the
// lengths of set and text; the rest keep their order.
CString EliminarCaracteres(CString conjunto, CString texto) {
    if (conjunto.IsEmpty()) return texto;
    return CString(CopiarSin(ConjuntoBytes(conjunto.View()), texto.View()));
}

int ValidarNIF(CString nif) { return ValidarNIFCompacto(Compactar(nif.View()).View()); }

int ValidarNIFCompacto(std::string_view t) {
    if (t.size() != 9) return 0;
    const char primera = MayusculaAscii(t[0]);
    if (EsDigito(primera)) return ControlDNI(0, t.substr(0, 8), t[8]);
    if (primera == 'K' || primera == 'L' || primera == 'M')
        return ControlDNI(0, t.substr(1, 7), t[8]);
    if (BaseNIE(primera) >= 0) return NIECompacto(t);
    return CIFCompacto(t);
}

int ValidarNIE(CString nie) { return ValidarNIECompacto(Compactar(nie.View()).View()); }

int ValidarNIECompacto(std::string_view nie) { return nie.size() == 9 ? NIECompacto(nie) : 0; }

// The first character after any leading separators, when it is X, Y or Z,
// is read as its digit; the text is then read as LetraNIFDeTexto reads it.
char LetraNIE(CString nie) {
    std::string texto = nie.Str();
    const std::size_t primera = texto.find_first_not_of(kSeparadores);
    if (primera != std::string::npos) {
        const int base = BaseNIE(texto[primera]);
        if (base >= 0) texto[primera] = static_cast<char>('0' + base / 10000000);
    }
    return LetraNIFDeTexto(CString(std::move(texto)));
}

int ValidarIBAN(CString iban) {
    const Compacto c = Compactar(iban.View());
    return c.largo > Compacto::kCapacidad ? 0 : ValidarIBANCompacto(c.View());
}

int ValidarIBANCompacto(std::string_view t) {
    if (t.size() < 4 || t.size() > kLargoMaximoIBAN) return 0;
    const char pais[2] = {MayusculaAscii(t[0]), MayusculaAscii(t[1])};
    if (LargoIBAN(pais[0], pais[1]) != t.size()) return 0;
    const int control = ValorCifras(t.substr(2, 2));
    if (control < 2 || control > 98) return 0;
    for (char ch : t)
        if (!EsDigito(ch) && !EsLetra(ch)) return 0;
    // The first four characters count after the account number.
    if (Resto97(t.substr(0, 4), Resto97(t.substr(4))) != 1) return 0;
    if (std::string_view(pais, 2) == kPaisEspana) return CuentaEspanola(t.substr(4));
    return 1;
}

CString IBANDesdeCCC(CString entidad, CString oficina, CString control, CString cuenta) {
    const std::string bban = ParteCCC(entidad, kLargoEntidad) + ParteCCC(oficina, kLargoOficina) +
                             ParteCCC(control, kLargoControl) + ParteCCC(cuenta, kLargoCuenta);
    if (CuentaEspanola(bban) == 0) return CString();
    // Check digits 98 - (account, country, "00" mod 97): always 02 to 98.
    std::string cabeza(kPaisEspana);
    cabeza += "00";
    const int digitos = 98 - Resto97(cabeza, Resto97(bban));
    cabeza[2] = static_cast<char>('0' + digitos / 10);
    cabeza[3] = static_cast<char>('0' + digitos % 10);
    return CString(cabeza + bban);
}

CString FormatearIBAN(CString iban) {
    const std::string compacto = CopiarSin(kConjuntoSeparadores, iban.View());
    std::string impreso;
    impreso.reserve(compacto.size() + compacto.size() / 4);
    for (std::size_t i = 0; i < compacto.size(); ++i) {
        if (i > 0 && i % 4 == 0) impreso += ' ';
        impreso += MayusculaAscii(compacto[i]);
    }
    return CString(std::move(impreso));
}
