// moneda: Spanish money and text routines.
//
// Texts are CString values of code page 1252 bytes, returned by value and
// taken by value or by const reference. The writers most used in bulk also
// have a form that appends to a caller's std::string (`salida`, last), which
// allocates nothing while the string's capacity holds the text; it appends the
// very bytes the by-value form returns. No routine keeps state between calls,
// and every routine answers every input without an error: unreadable text
// reads as zero, checks answer 1 or 0, look-ups answer a fixed text. Spanish
// notation throughout: "-" before a negative value, "." between groups of
// three whole digits, "," before the decimals ("-1.234,56").
//
// Each family lives in a source file of its own:
//   divisa.cpp           currency amounts as text, integer text builders
//   lectura.cpp          numbers read from text
//   formato.cpp          doubles and integers as text, integer division
//   importe.cpp          CImporte, an amount in euro cents, and pesetas
//   letras.cpp           numbers and amounts in words
//   fechas.cpp           dates and month names
//   codificacion.cpp     the text scrambler
//   identificadores.cpp  CCC, NIF, NIE, CIF, Social Security and IBAN checks
//   campos.cpp           text field helpers
//
// For UTF-8 texts, <moneda/utf8.h> offers the same routines in namespace
// moneda::utf8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <moneda/COleCurrency.h>
#include <moneda/COleDateTime.h>
#include <moneda/CString.h>
#include <moneda/export.h>
#include <moneda/version.h>

// ---- Currency amounts as text -------------------------------------------

// Reads an amount as people type it: under Spanish conventions first (so every
// text MonedaATexto writes reads back to its amount), then under the user's
// locale where that differs ("1,234.56" in English), then, for a text with one
// "." and no ",", with that "." as the decimal point ("116.50"); a "." before
// exactly three digits stays a thousands mark ("1.234").
// Always valid: a text that nothing reads gives zero.
MONEDA_API COleCurrency TextoAMoneda(CString texto);

// The amount rounded to cents (half up on the magnitude): "-1.234,57".
MONEDA_API CString MonedaATexto(COleCurrency importe);
// MonedaATexto's text appended to salida (at most 23 bytes).
MONEDA_API void MonedaATexto(COleCurrency importe, std::string& salida);
// The whole units as MonedaATexto shows them before the comma: "-1.234".
MONEDA_API CString MonedaATextoEntero(COleCurrency importe);
// The amount times 166, rounded to whole units: "166.000".
MONEDA_API CString EurosAPesetasTexto(COleCurrency importe);
// The amount divided by 166, written as MonedaATexto writes it.
MONEDA_API CString PesetasAEurosTexto(COleCurrency importe);
// The amount rounded to whole cents, half away from zero; always valid.
MONEDA_API COleCurrency RedondearMoneda(COleCurrency importe);

// The value with "." between groups of three digits (for the 4th, 7th, 10th
// and 13th digit from the right); with sinRelleno 0, ancho - digits + 1 "*"
// in front of the text.
// The 32-bit form, widened with its sign.
MONEDA_API CString EnteroATexto(int valor, int sinRelleno, int ancho);
// The form for long, widened with its sign where it is 32 bits wide.
MONEDA_API CString EnteroATexto(long valor, int sinRelleno, int ancho);
// The 64-bit form: (1234, 0, 10) gives "*******1.234", (-5, 0, 3) "***-5".
MONEDA_API CString EnteroATexto(long long valor, int sinRelleno, int ancho);
// The plain decimal digits of a value (a negative value keeps its "-").
MONEDA_API CString EnteroACifras(int valor);
// The text padded on the left with "0" to exactly n characters (at most 46
// zeros are added), or its last n; "" for n of 0 or less. ("7", 2) is "07".
MONEDA_API CString RellenarCeros(CString texto, int n);

// ---- Numbers read from text ---------------------------------------------

// The whole part of a number: digits accumulate, "," stops the reading, every
// other character is skipped, and a leading "-" negates. The integer readers
// wrap silently modulo 2^32 and 2^64.
// Into a 32-bit integer: "1.234,5" gives 1234, "--5" gives -5, " -5" gives 5.
MONEDA_API int NumeroANumero(CString texto);
// Into a double: "-3,9" gives -3.0, "4294967296" gives 4294967296.0.
MONEDA_API double NumeroANumeroDouble(CString texto);
// Into a 64-bit integer: "4294967296" gives 4294967296.
MONEDA_API long long NumeroANumeroInt64(CString texto);
// A number with decimals, or a chain of "+", "-", "*" and "/" evaluated from
// the right with no precedence ("2*3+4" is 14). Callers pass 0.0 and 0.
MONEDA_API double NumeroANumeroDoubleEx(CString texto, double acumulado, int decimales);
// base multiplied by itself exponente times, from 1.0.
MONEDA_API double Potencia(double base, int exponente);

// ---- Doubles and integers as text, integer division ------------------------

// The value with exactly two decimals, truncated toward zero, and "." groups:
// 1234.5 gives "1.234,50"; with sinRelleno 0, "*" fill as EnteroATexto's.
// Infinities and not-a-number read "inf", "-inf" and "nan".
MONEDA_API CString DoubleATexto(double valor, int sinRelleno, int ancho);
// EnteroATexto of the value, sign and groups included, brought to exactly n
// characters by RellenarCeros: (1234, 8) gives "0001.234".
MONEDA_API CString EnteroATextoCeros(int valor, int n);
// a / b truncated toward zero; 0 when b is 0.
MONEDA_API int CocienteEntero(int a, int b);
// a - b * CocienteEntero(a, b): the remainder with the sign of a; a when b is 0.
MONEDA_API int RestoEntero(int a, int b);
// a / b rounded half up when the quotient is 0 or more, truncated toward zero
// when it is negative: (7, 2) gives 4, (-7, 2) gives -3; 0 when b is 0.
MONEDA_API int CocienteRedondeado(int a, int b);
// Every decimal of the binary value: 1.1 gives
// "1,100000000000000088817841970012523233890533447265625".
MONEDA_API CString DoubleACifras(double valor);

// ---- Money value in euros and pesetas -----------------------------------

// An amount in whole euro cents, converted to pesetas at 166.386 per euro.
class MONEDA_API CImporte {
public:
    // Zero euros.
    CImporte() = default;
    // An amount of `centimos` euro cents.
    CImporte(std::int32_t centimos) : m_centimos(centimos) {}
    // Copies the amount.
    CImporte(const CImporte&) = default;
    // Copies the amount.
    CImporte& operator=(const CImporte&) = default;
    // Objects may be deleted through a CImporte pointer.
    virtual ~CImporte() = default;

    // The amount in whole euro cents.
    std::int32_t Centimos() const { return m_centimos; }
    // Sets the amount in whole euro cents.
    void AsignarCentimos(std::int32_t centimos) { m_centimos = centimos; }
    // The amount in euros: Centimos() / 100.0.
    double Euros() const;
    // The amount in whole pesetas, half up for a positive amount and truncated
    // toward zero for a negative one: 601 cents give 1000, -601 give -999.
    std::int32_t Pesetas() const;
    // Sets the amount from whole pesetas, rounded as Pesetas rounds: 1000 gives 601 cents.
    void AsignarPesetas(std::int32_t pesetas);
    // Reads euros with "," or "." before at most two decimals, the third
    // rounding half up: "12,345" gives 1235 cents, "-12" gives -1200.
    void AsignarTexto(const CString& texto);
    // DoubleATexto of Euros() with the same arguments: "1.234,50".
    CString EurosATexto(int sinRelleno, int ancho) const;
    // EnteroATexto of Pesetas() with the same arguments: "1.000".
    CString PesetasATexto(int sinRelleno, int ancho) const;
    // The sum in cents, wrapping at 32 bits.
    CImporte operator+(const CImporte& otro) const;
    // 16 % of the amount, rounded to cents half away from zero: 1234 cents give 197.
    CImporte Iva16() const;
    // -15 % of the amount, the withholding, rounded as Iva16: 1234 cents give -185.
    CImporte Irpf15() const;
    // The amount in words, euros and cents, case as NumeroALetras's:
    // 230 cents give " Dos Euros con Treinta Centimos", -5 " Menos Cero Euros con Cinco Centimos".
    CString EurosEnLetras(int caso) const;
    // Pesetas() in words, feminine: " Ciento Sesenta y Seis Pesetas".
    CString PesetasEnLetras(int caso) const;
    // The words appended to salida, as NumeroALetras's append form.
    void EurosEnLetras(int caso, std::string& salida) const;
    void PesetasEnLetras(int caso, std::string& salida) const;

    // The amount in whole euro cents.
    std::int32_t m_centimos = 0;
};

// ---- Numbers, amounts and dates in words --------------------------------

// The spare capacity with which the forms that append words to a caller's
// string write them in place instead of aside.
inline constexpr std::size_t kHolguraEnLetras = 512;

// The memory the words of numbers, amounts and dates take, in all cases and
// genders, for the routines here and for those of <moneda/palabras.h>, its
// reader of words included: constant tables made at compile time, and the
// reader's names of the two ready-made currencies, made once on first use;
// shared by every thread, whatever the mix of cases and genders. Nothing else
// is made or allocated when a text is spelled.
inline constexpr std::size_t kMemoriaDeLetras = 61 * 1024;

// Gender: 0 masculine before a noun, 1 feminine, 2 masculine standing alone.
// Case: 0 capitals, 1 small letters, any other as built. Every word begins
// with one blank. Any thread may call.
// The words of the magnitude, no sign word: 21 with gender 0 gives " Veintiun",
// and as built the counts before " Mil" and " Millones" stay small (" dos Mil").
MONEDA_API CString NumeroALetras(long long numero, int genero, int caso);
// The form for long, widened with its sign.
MONEDA_API CString NumeroALetras(long numero, int genero, int caso);
// The 32-bit form, widened with its sign.
MONEDA_API CString NumeroALetras(int numero, int genero, int caso);
// The amount rounded to cents half away from zero, in small words:
// " un Euros con un céntimos"; "cero Euros" for an amount that rounds to zero.
MONEDA_API CString ImporteEnLetras(COleCurrency importe);
// The words appended to salida, for spelling many numbers and amounts into
// one reused string. Nothing is allocated while salida's capacity holds the
// words; with kHolguraEnLetras bytes to spare, they are written in place.
MONEDA_API void NumeroALetras(long long numero, int genero, int caso, std::string& salida);
MONEDA_API void ImporteEnLetras(COleCurrency importe, std::string& salida);

// The month of the date in small letters ("marzo"), or "--- ERROR EN MES ---".
MONEDA_API CString MesEnLetras(COleDateTime fecha);
// The date in digits: "05/03/2004".
MONEDA_API CString FechaEnCifras(COleDateTime fecha);
// The date in words, two blanks before the year: "uno de enero del  dos mil cinco".
MONEDA_API CString FechaEnLetras(COleDateTime fecha);
// What completes a preceding "de": " 1985" or "l 2005" (years 1900 to 2099).
MONEDA_API CString AnioEnCifras(COleDateTime fecha);
// The capital name of month 1 to 12 ("MARZO"), or "ERROR".
MONEDA_API CString MesEnMayusculas(int mes);
// The month of a capital name, compared exactly ("SEPTIEMBRE" gives 9); 0 for any other text.
MONEDA_API int NumeroDeMes(CString mes);

// ---- The text scrambler ---------------------------------------------------

// The text scrambled into printable ASCII, three characters for each one; the
// same text always gives the same result. Every character but 0 comes back.
MONEDA_API CString CodificarTexto(CString texto);
// The plain text of a scrambled one, one character for each group of three.
MONEDA_API CString DecodificarTexto(CString texto);

// ---- Spanish identifier checks ------------------------------------------

// The two control digits of a bank account (CCC), the parts zero-filled to 4,
// 4 and 10 digits: "2100", "0813", "0123456789" give "61".
MONEDA_API CString DigitosControlCCC(CString entidad, CString oficina, CString cuenta);
// 1 when the control digits match entity, office and account, 0 otherwise.
MONEDA_API int ValidarCCC(CString entidad, CString oficina, CString control, CString cuenta);
// The DNI control letter of a number: 12345678 gives 'Z' (a negative number,
// that of its magnitude).
MONEDA_API char LetraNIF(int numero);
// LetraNIF of the number NumeroANumero reads: "12345678Z" gives 'Z'.
MONEDA_API char LetraNIFDeTexto(CString texto);
// 1 for a company tax code (CIF) with the right control character, separators
// "-/_,. " removed ("A-1234567.4"), 0 otherwise. The first letter is not checked.
MONEDA_API int ValidarCIF(CString cif);
// The kind of entity a CIF's first letter stands for, in either case:
// 'B' gives "Sociedad de Responsabiliad Limitada"; "Error en primera letra" outside the table.
MONEDA_API CString TipoEntidadCIF(char letra);
// 1 for a Social Security number of 11 or 12 digits whose last two are the
// rest of its body modulo 97, separators removed; 0 otherwise.
MONEDA_API int ValidarSeguridadSocial(CString numero);
// The text without any character of the set, which comes first; exact bytes.
MONEDA_API CString EliminarCaracteres(CString conjunto, CString texto);
// A whole NIF: DNI and letter, K/L/M + 7 digits + letter, a NIE or a CIF: "12345678Z".
MONEDA_API int ValidarNIF(CString nif);
// X, Y or Z (0, 1, 2), seven digits and the DNI letter of all eight: "X1234567L".
MONEDA_API int ValidarNIE(CString nie);
// The letter of a NIE given without it, read as LetraNIFDeTexto reads: "X1234567" -> 'L'.
MONEDA_API char LetraNIE(CString nie);
// Any country's IBAN: its registered length, mod 97, and for "ES" a valid CCC.
MONEDA_API int ValidarIBAN(CString iban);
// ValidarNIF, ValidarNIE, ValidarCIF and ValidarIBAN for a code already
// without separators, read byte for byte as it is and without a CString:
// for a text holding none of "-/_,. " each answers what its CString form
// answers. For callers that have cleaned many codes themselves.
MONEDA_API int ValidarNIFCompacto(std::string_view nif);
MONEDA_API int ValidarNIECompacto(std::string_view nie);
MONEDA_API int ValidarCIFCompacto(std::string_view cif);
MONEDA_API int ValidarIBANCompacto(std::string_view iban);
// The "ES" IBAN of a valid CCC without blanks, or the empty text when the parts are no valid CCC.
MONEDA_API CString IBANDesdeCCC(CString entidad, CString oficina, CString control, CString cuenta);
// The IBAN in capitals and groups of four for print: "ES91 2100 0418 4502 0005 1332".
MONEDA_API CString FormatearIBAN(CString iban);

// ---- Text field helpers -------------------------------------------------

// Fields are exactly n characters wide, "" for n of 0 or less; a space is
// code 32 only and a digit '0' to '9' only.
// The text followed by spaces, or its first n characters.
MONEDA_API CString AjustarIzquierda(CString texto, int n);
// Spaces followed by the text, or its last n characters.
MONEDA_API CString AjustarDerecha(CString texto, int n);
// The text centred, the odd space on the right, or its first n characters.
MONEDA_API CString AjustarCentro(CString texto, int n);
// n spaces.
MONEDA_API CString Espacios(int n);
// n spaces, as AjustarIzquierda of "" gives them.
MONEDA_API CString Blancos(int n);
// The text with the first occurrence of buscado replaced; an empty buscado puts
// reemplazo in front.
MONEDA_API CString ReemplazarTexto(CString texto, CString buscado, CString reemplazo);
// The text with the first occurrence of a character replaced; the character 0
// stands for the empty text.
MONEDA_API CString ReemplazarCaracter(CString texto, char buscado, char reemplazo);
// The text without any space.
MONEDA_API CString QuitarEspacios(CString texto);
// Every run of spaces before another character made one space; spaces at the end dropped.
MONEDA_API CString QuitarEspaciosDobles(CString texto);
// Only the digits and spaces of the text.
MONEDA_API CString SoloDigitosYEspacios(CString texto);
// The text without its digits and spaces.
MONEDA_API CString QuitarDigitosYEspacios(CString texto);
// The first character in capitals if it is a-z: "españa" gives "España".
MONEDA_API CString PrimeraMayuscula(CString texto);
