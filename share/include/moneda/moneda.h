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
//   identificadores.cpp  CCC, NIF, CIF and Social Security checks
//   campos.cpp           text field helpers
#pragma once

#include <cstdint>
#include <string>

#include <moneda/COleCurrency.h>
#include <moneda/COleDateTime.h>
#include <moneda/CString.h>
#include <moneda/export.h>
#include <moneda/version.h>

// ---- Currency amounts as text -------------------------------------------

// Reads an amount typed under the user's locale (see CurrencyParser.h for the
// syntax). Always valid: an empty, unreadable or out-of-range text gives zero.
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
MONEDA_API CString EnteroATexto(int valor, int sinRelleno, int ancho);
MONEDA_API CString EnteroATexto(long valor, int sinRelleno, int ancho);
MONEDA_API CString EnteroATexto(long long valor, int sinRelleno, int ancho);
// The plain decimal digits of a value (a negative value keeps its "-").
MONEDA_API CString EnteroACifras(int valor);
// The text padded on the left with "0" to exactly n characters, or its last n.
MONEDA_API CString RellenarCeros(CString texto, int n);

// ---- Numbers read from text ---------------------------------------------

// The whole part of a number: digits accumulate, "," stops the reading, every
// other character is skipped, and a leading "-" negates. The integer readers
// wrap silently modulo 2^32 and 2^64.
MONEDA_API int NumeroANumero(CString texto);
MONEDA_API double NumeroANumeroDouble(CString texto);
MONEDA_API long long NumeroANumeroInt64(CString texto);
// A number with decimals, or a chain of "+", "-", "*" and "/" evaluated from
// the right with no precedence ("2*3+4" is 14). Callers pass 0.0 and 0.
MONEDA_API double NumeroANumeroDoubleEx(CString texto, double acumulado, int decimales);
// base multiplied by itself exponente times, from 1.0.
MONEDA_API double Potencia(double base, int exponente);

// ---- Doubles and integers as text, integer division ------------------------

MONEDA_API CString DoubleATexto(double valor, int sinRelleno, int ancho);
MONEDA_API CString EnteroATextoCeros(int valor, int n);
MONEDA_API int CocienteEntero(int a, int b);
MONEDA_API int RestoEntero(int a, int b);
MONEDA_API int CocienteRedondeado(int a, int b);
// Every decimal of the binary value: 1.1 gives "1,100000000000000088817841970012523233890533447265625".
MONEDA_API CString DoubleACifras(double valor);

// ---- Money value in euros and pesetas -----------------------------------

// An amount in whole euro cents, converted to pesetas at 166.386 per euro.
class MONEDA_API CImporte {
public:
    CImporte() = default;
    CImporte(std::int32_t centimos) : m_centimos(centimos) {}
    CImporte(const CImporte&) = default;
    CImporte& operator=(const CImporte&) = default;
    virtual ~CImporte() = default;

    std::int32_t Centimos() const { return m_centimos; }
    void AsignarCentimos(std::int32_t centimos) { m_centimos = centimos; }
    double Euros() const;
    std::int32_t Pesetas() const;
    void AsignarPesetas(std::int32_t pesetas);
    void AsignarTexto(const CString& texto);
    CString EurosATexto(int sinRelleno, int ancho) const;
    CString PesetasATexto(int sinRelleno, int ancho) const;
    CImporte operator+(const CImporte& otro) const;
    CImporte Iva16() const;
    CImporte Irpf15() const;
    CString EurosEnLetras(int caso) const;
    CString PesetasEnLetras(int caso) const;
    // The words appended to salida.
    void EurosEnLetras(int caso, std::string& salida) const;
    void PesetasEnLetras(int caso, std::string& salida) const;

    std::int32_t m_centimos = 0;
};

// ---- Numbers, amounts and dates in words --------------------------------

// Gender: 0 masculine before a noun, 1 feminine, 2 masculine standing alone.
// Case: 0 capitals, 1 small letters, any other as built. Every word begins
// with one blank.
MONEDA_API CString NumeroALetras(long long numero, int genero, int caso);
MONEDA_API CString NumeroALetras(long numero, int genero, int caso);
MONEDA_API CString NumeroALetras(int numero, int genero, int caso);
MONEDA_API CString ImporteEnLetras(COleCurrency importe);
// The words appended to salida, for spelling many numbers and amounts into
// one reused string.
MONEDA_API void NumeroALetras(long long numero, int genero, int caso, std::string& salida);
MONEDA_API void ImporteEnLetras(COleCurrency importe, std::string& salida);

MONEDA_API CString MesEnLetras(COleDateTime fecha);
MONEDA_API CString FechaEnCifras(COleDateTime fecha);
MONEDA_API CString FechaEnLetras(COleDateTime fecha);
MONEDA_API CString AnioEnCifras(COleDateTime fecha);
MONEDA_API CString MesEnMayusculas(int mes);
MONEDA_API int NumeroDeMes(CString mes);

// ---- The text scrambler ---------------------------------------------------

MONEDA_API CString CodificarTexto(CString texto);
MONEDA_API CString DecodificarTexto(CString texto);

// ---- Spanish identifier checks ------------------------------------------

MONEDA_API CString DigitosControlCCC(CString entidad, CString oficina, CString cuenta);
MONEDA_API int ValidarCCC(CString entidad, CString oficina, CString control, CString cuenta);
MONEDA_API char LetraNIF(int numero);
MONEDA_API char LetraNIFDeTexto(CString texto);
MONEDA_API int ValidarCIF(CString cif);
MONEDA_API CString TipoEntidadCIF(char letra);
MONEDA_API int ValidarSeguridadSocial(CString numero);
MONEDA_API CString EliminarCaracteres(CString conjunto, CString texto);

// ---- Text field helpers -------------------------------------------------

MONEDA_API CString AjustarIzquierda(CString texto, int n);
MONEDA_API CString AjustarDerecha(CString texto, int n);
MONEDA_API CString AjustarCentro(CString texto, int n);
MONEDA_API CString Espacios(int n);
MONEDA_API CString Blancos(int n);
MONEDA_API CString ReemplazarTexto(CString texto, CString buscado, CString reemplazo);
MONEDA_API CString ReemplazarCaracter(CString texto, char buscado, char reemplazo);
MONEDA_API CString QuitarEspacios(CString texto);
MONEDA_API CString QuitarEspaciosDobles(CString texto);
MONEDA_API CString SoloDigitosYEspacios(CString texto);
MONEDA_API CString QuitarDigitosYEspacios(CString texto);
MONEDA_API CString PrimeraMayuscula(CString texto);
