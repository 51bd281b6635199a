// The library behind a flat C interface, for callers that cross a costly
// boundary: the WebAssembly module's JavaScript, which reaches it without any
// binding layer, and the native program the tests check it against.
//
// One call runs one operation on a batch of rows. The caller writes the rows'
// texts, UTF-8, one after another into the input area and their byte lengths
// into the length table (each row has as many texts as its operation takes),
// calls moneda_ejecutar, and reads for each row its state, its value and its
// text (UTF-8, one after another in the output area, with their lengths).
// A batch of a hundred thousand rows crosses the boundary once.
//
// A row that cannot be answered has a state other than 0 and its details:
// which text (from 0), the byte offset in it, and the character there, as the
// library's UTF-8 face reports them; its value is 0 and its text empty.
#pragma once

#include <cstddef>
#include <cstdint>

// What a row's text means and how many texts it takes is the operation's.
enum OperacionNucleo : std::int32_t {
    // The calculator's own figures, as its window shows them: total, IVA, RE,
    // IRPF; "base\tiva\tre\tirpf". With parameter a 0 the texts are read as
    // the window reads them, and value 1 tells a result out of range (the four
    // texts are then the window's notice); with a 1, strictly, as the command
    // line reads them, and out of range is an error.
    opDesglose = 1,
    // From the base (read strictly, like the amounts below), the rates read
    // strictly: "base\tiva\tre\tirpf\ttotal".
    opDesdeBase = 2,
    // The base in cents whose amounts add up to the total: "base\tiva\tre\tirpf\tdescuadre".
    opCuadrado = 3,
    // An amount as people type it, strictly: its count of ten-thousandths in digits.
    opLeerImporte = 4,
    // An amount of ten-thousandths (decimal digits, a leading "-") written as MonedaATexto.
    opEscribirImporte = 5,
    opEscribirImporteEntero = 6,
    opEurosAPesetas = 7,
    opPesetasAEuros = 8,
    opImporteEnLetras = 9,
    // A whole number (digits) in words; parameter a the gender, b the case.
    opNumeroEnLetras = 10,
    // Euro cents (digits, 32 bits) in words, parameter a the case.
    opEurosEnLetras = 11,
    opPesetasEnLetras = 12,
    // Euro cents written with two decimals or as pesetas; a: no fill, b: width.
    opEurosATexto = 13,
    opPesetasATexto = 14,
    // A whole number (digits) with "." groups; a: no fill, b: width.
    opEnteroATexto = 15,
    // A date "AAAA-MM-DD".
    opFechaEnLetras = 16,
    opFechaEnCifras = 17,
    opMesEnLetras = 18,
    // No text: parameter a is the month.
    opMesEnMayusculas = 19,
    opNumeroDeMes = 20,
    // Checks: value 1 or 0. With parameter b other than 0 a check writes no
    // text (the CIF's entity type, the IBAN's printed form): the value alone.
    opValidarNIF = 21,
    opValidarNIE = 22,
    // The text also names the entity type of the first letter, in today's
    // spelling, or with parameter a 1 as TipoEntidadCIF writes it.
    opValidarCIF = 23,
    opValidarCCC = 24,   // entity, office, control digits, account
    opValidarIBAN = 25,  // the text is the printed form
    opValidarNSS = 26,
    // Letters and digits worked out.
    opLetraNIF = 27,
    opLetraNIE = 28,
    opDigitosCCC = 29,    // entity, office, account
    opIBANDesdeCCC = 30,  // entity, office, control digits, account
    opFormatearIBAN = 31,
    // An amount in euros with at most two decimals, as CImporte reads it: its cents.
    opLeerImporteCentimos = 32,
    // A rate, read strictly: its hundredths of a percent as the calculator rounds them.
    opLeerTipo = 33,
    // No text: the calculator's texts for the page (textos.cpp), where linked.
    opTextosCalculadora = 34,
    // The calculator's model, as the window feeds it: the four texts typed in
    // total, IVA, RE and IRPF set in turn; its four results as opDesglose
    // writes them, value 1 when out of range.
    opModelo = 35,
    // Words by today's rules (<moneda/palabras.h>), UTF-8. Parameter b is the
    // case: 0 small letters, 1 capitals, 2 first letter in capitals.
    // A whole number; a: 0 standing alone ("uno"), 1 feminine, 2 before a noun ("un").
    opNumeroEnPalabras = 36,
    // An amount of ten-thousandths; a: 0 euros, 1 pesetas.
    opImporteEnPalabras = 37,
    opFechaEnPalabras = 38,
    // Words read back: the amount's count of ten-thousandths, the number. A
    // text not read fails with estadoPalabras, the byte offset of the word,
    // and the reason (ErrorDePalabras) in place of the character.
    opLeerImporteEnPalabras = 39,
    opLeerNumeroEnPalabras = 40,
    // No text: the short Spanish name of reading error a.
    opDescribirErrorDePalabras = 41,
};

// Why a row has no answer.
enum EstadoNucleo : std::int32_t {
    estadoCorrecto = 0,
    estadoNoUtf8 = 1,        // the bytes at the offset are not UTF-8
    estadoSinLugar = 2,      // the character there has no place in code page 1252
    estadoIlegible = 3,      // the text is no value of the kind the operation takes
    estadoFueraDeRango = 4,  // a result does not fit
    estadoOperacion = 5,     // no such operation
    estadoPalabras = 6,      // words not read (opLeerImporteEnPalabras, opLeerNumeroEnPalabras)
};

// Where the caller and the module exchange rows; every pointer stays valid
// until the next call of moneda_preparar or moneda_ejecutar, which may move
// the areas and then update this.
struct AreasNucleo {
    char* entrada;                     // input texts
    std::int32_t* largos;              // their byte lengths
    std::uint32_t capacidadEntrada;    // bytes the input area holds
    std::uint32_t capacidadLargos;     // entries the length table holds
    const char* salida;                // output texts
    const std::int32_t* largosSalida;  // their lengths, one per row
    const std::int32_t* estados;       // one per row
    const std::int32_t* valores;       // one per row
    const std::int32_t* detalles;      // three per row: text, byte offset, character
};

extern "C" {
// The areas, updated by the calls below.
const AreasNucleo* moneda_areas();
// Makes room for `bytes` of input texts and `textos` lengths.
void moneda_preparar(std::uint32_t bytes, std::uint32_t textos);
// Runs the operation on `filas` rows; a and b are its parameters. Returns the
// number of rows answered without error.
std::int32_t moneda_ejecutar(std::int32_t operacion, std::int32_t filas, std::int32_t a,
                             std::int32_t b);
// How many texts a row of the operation takes; -1 for no such operation.
std::int32_t moneda_aridad(std::int32_t operacion);
// The check `operacion` (opValidarNIF, NIE, CIF, IBAN, NSS) of the one text
// of `largo` bytes at the start of the input area, the path a form takes on
// every keystroke: 1 valid, 0 not, with nothing written to the output areas;
// -1 for any other operation or a length past the area.
std::int32_t moneda_comprobar(std::int32_t operacion, std::uint32_t largo);
}
