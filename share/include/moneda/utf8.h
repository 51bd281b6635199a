// moneda::utf8: the library's routines for callers whose texts are UTF-8.
//
// Each routine here converts its text arguments to code page 1252 with
// Utf8ATexto, calls the routine of the same name in <moneda/moneda.h>, and
// gives its text result back in UTF-8 with TextoAUtf8. Going to UTF-8 never
// fails. Coming from it fails for bytes that are not UTF-8 and for a
// character that code page 1252 has no place for ("₹", "ą", an emoji); such a
// character is never replaced by another one. What each routine answers then:
//
//   - Readers and builders from text (TextoAMoneda, NumeroANumero...,
//     TextoAImporte, LetraNIFDeTexto, LetraNIE, DigitosControlCCC,
//     IBANDesdeCCC, FormatearIBAN) answer a Resultado:
//     the routine's answer when the text converted, and otherwise an empty
//     value (zero, '\0', "") with the reason, the argument and the byte
//     offset of the first offending character.
//   - Checks and look-ups (ValidarCCC, ValidarCIF, ValidarSeguridadSocial,
//     ValidarNIF, ValidarNIE, ValidarIBAN, NumeroDeMes) answer 0, and TipoEntidadCIF "Error en
//     primera letra": no identifier or month name holds such a character, so "not valid" is the
//     exact answer.
//
// No exception other than std::bad_alloc leaves these routines.
//
// The names are those of <moneda/moneda.h>, so call them qualified
// (moneda::utf8::NumeroALetras, or through `namespace utf8 = moneda::utf8;`):
// after `using namespace moneda::utf8;` a call with a literal text is ambiguous.
//
//   moneda::utf8::NumeroALetras(16, 2, 1)              " dieciséis"
//   moneda::utf8::TextoAMoneda("1.234,56 €").valor     12345600 ten-thousandths
//   moneda::utf8::TextoAMoneda("1,5 ₹").estado         LecturaUtf8::sinLugar
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <moneda/Codepage1252.h>
#include <moneda/moneda.h>
#include <moneda/palabras.h>

namespace moneda::utf8 {

// The answer of a routine that reads a UTF-8 text: `valor` is the routine's
// answer when the text converted, and a value-initialised T otherwise.
template <typename T>
struct Resultado {
    T valor{};
    LecturaUtf8::Estado estado = LecturaUtf8::correcta;  // why a text did not convert
    int argumento = 0;                                   // which text argument, counted from 0
    std::size_t posicion = 0;  // byte offset of the offending character in it
    char32_t caracter = 0;     // that character, when it is well-formed UTF-8

    // True when the text converted, whatever the routine answered.
    explicit operator bool() const { return estado == LecturaUtf8::correcta; }
};

// ---- Reading numbers and amounts ------------------------------------------

// The amount of a text typed under the user's locale ("1.234,56 €", "-5 EUR").
MONEDA_API Resultado<COleCurrency> TextoAMoneda(std::string_view texto);
// The whole part of a number ("1.234,5" reads 1234), wrapping modulo 2^32.
MONEDA_API Resultado<int> NumeroANumero(std::string_view texto);
// The whole part of a number, in double precision.
MONEDA_API Resultado<double> NumeroANumeroDouble(std::string_view texto);
// The whole part of a number, wrapping modulo 2^64.
MONEDA_API Resultado<long long> NumeroANumeroInt64(std::string_view texto);
// A number with decimals or a chain of "+", "-", "*", "/" evaluated from the right.
MONEDA_API Resultado<double> NumeroANumeroDoubleEx(std::string_view texto);
// An amount in euros with at most two decimals, as CImporte::AsignarTexto reads it.
MONEDA_API Resultado<CImporte> TextoAImporte(std::string_view texto);

// ---- Amounts and numbers as text ------------------------------------------

// The amount rounded to cents (half up on the magnitude): "-1.234,57".
MONEDA_API std::string MonedaATexto(COleCurrency importe);
// The whole units of MonedaATexto: "-1.234".
MONEDA_API std::string MonedaATextoEntero(COleCurrency importe);
// The amount times 166, rounded to whole units: "166.000".
MONEDA_API std::string EurosAPesetasTexto(COleCurrency importe);
// The amount divided by 166, as MonedaATexto writes it.
MONEDA_API std::string PesetasAEurosTexto(COleCurrency importe);
// The value with "." thousands groups; with sinRelleno 0, "*" fill up to ancho.
MONEDA_API std::string EnteroATexto(long long valor, int sinRelleno, int ancho);
// The value with exactly two decimals, truncated: "1.234,50"; "*" fill as EnteroATexto.
MONEDA_API std::string DoubleATexto(double valor, int sinRelleno, int ancho);
// The euros of the amount, as DoubleATexto writes them.
MONEDA_API std::string EurosATexto(const CImporte& importe, int sinRelleno, int ancho);
// The pesetas of the amount, as EnteroATexto writes them.
MONEDA_API std::string PesetasATexto(const CImporte& importe, int sinRelleno, int ancho);

// ---- Numbers, amounts and dates in words ------------------------------------

// The number in words; gender and case as NumeroALetras: " dieciséis".
MONEDA_API std::string NumeroALetras(long long numero, int genero, int caso);
// A currency amount in euros and céntimos, in small letters: " un Euros con un céntimos".
MONEDA_API std::string ImporteEnLetras(COleCurrency importe);
// The amount in euros and cents, in the given case: " Dos Euros con Treinta Centimos".
MONEDA_API std::string EurosEnLetras(const CImporte& importe, int caso);
// The amount in pesetas, in the given case: " Ciento Sesenta y Seis Pesetas".
MONEDA_API std::string PesetasEnLetras(const CImporte& importe, int caso);
// The month name in small letters: "marzo", or "--- ERROR EN MES ---".
MONEDA_API std::string MesEnLetras(COleDateTime fecha);
// The date in digits: "05/03/2004".
MONEDA_API std::string FechaEnCifras(COleDateTime fecha);
// The date in words: "uno de enero del  dos mil cinco".
MONEDA_API std::string FechaEnLetras(COleDateTime fecha);
// The month name in capitals: "MARZO", or "ERROR".
MONEDA_API std::string MesEnMayusculas(int mes);
// The month number of a capital month name ("SEPTIEMBRE" is 9); 0 for any other text.
MONEDA_API int NumeroDeMes(std::string_view mes);

// ---- Words by today's rules --------------------------------------------------
//
// UTF-8 by nature, these are the routines of <moneda/palabras.h> themselves:
// "veintiún euros con un céntimo", and their reader.
using moneda::Caja;
using moneda::ErrorDePalabras;
using moneda::FechaEnPalabras;
using moneda::Genero;
using moneda::ImporteEnPalabras;
using moneda::kEuros;
using moneda::kPesetas;
using moneda::LecturaDePalabras;
using moneda::LeerImporteEnPalabras;
using moneda::LeerNumeroEnPalabras;
using moneda::NombreDeUnidad;
using moneda::NumeroEnPalabras;
using moneda::TipoEntidadCIFActual;
using moneda::Unidades;

// ---- Identifier checks ----------------------------------------------------

// The two control digits of a bank account: entity, office, account.
MONEDA_API Resultado<std::string> DigitosControlCCC(std::string_view entidad,
                                                    std::string_view oficina,
                                                    std::string_view cuenta);
// 1 when the control digits match the account, 0 otherwise.
MONEDA_API int ValidarCCC(std::string_view entidad, std::string_view oficina,
                          std::string_view control, std::string_view cuenta);
// The DNI control letter of the number the text holds ("12345678Z" gives 'Z').
MONEDA_API Resultado<char> LetraNIFDeTexto(std::string_view texto);
// 1 for a company tax code (CIF) with the right control character, 0 otherwise.
MONEDA_API int ValidarCIF(std::string_view cif);
// The kind of entity a CIF's first letter stands for, or "Error en primera letra".
MONEDA_API std::string TipoEntidadCIF(char32_t letra);
// 1 for a Social Security number with the right control digits, 0 otherwise.
MONEDA_API int ValidarSeguridadSocial(std::string_view numero);
// 1 for a whole NIF (DNI and letter, K/L/M form, NIE or CIF), 0 otherwise: "12345678Z".
MONEDA_API int ValidarNIF(std::string_view nif);
// 1 for a NIE with the right letter, 0 otherwise: "X1234567L".
MONEDA_API int ValidarNIE(std::string_view nie);
// The letter of a NIE given without it: "X1234567" gives 'L'.
MONEDA_API Resultado<char> LetraNIE(std::string_view nie);
// 1 for an IBAN of any country in the table, with its length and check digits, 0 otherwise.
MONEDA_API int ValidarIBAN(std::string_view iban);
// The Spanish IBAN of a valid CCC, without blanks; "" when the parts are no valid CCC.
MONEDA_API Resultado<std::string> IBANDesdeCCC(std::string_view entidad, std::string_view oficina,
                                               std::string_view control, std::string_view cuenta);
// The IBAN in capitals and groups of four: "ES91 2100 0418 4502 0005 1332".
MONEDA_API Resultado<std::string> FormatearIBAN(std::string_view iban);

}  // namespace moneda::utf8
