/*
 * Runs batches of text operations behind a C interface. The caller sizes the input area with
 * moneda_preparar, fetches pointers with moneda_areas, writes the rows' UTF-8 texts back to back
 * with one byte length per text, then calls moneda_ejecutar with an operation and two parameters,
 * a and b. Each row takes as many texts as moneda_aridad gives. Responder converts them to code
 * page 1252 through Fila, calls a library routine and appends the UTF-8 answer to one shared
 * output string. Per row it records a state, a value, an output length and three details: text
 * index, byte offset and character. Every buffer lives in one static Almacen and is republished
 * after each call that may resize it, so callers must fetch the pointers again after each call.
 */
#include "nucleo.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Breakdown.h"
#include "CalculatorModel.h"
#include "Readers.h"
#include "Resources.h"
#include "RoundedBreakdown.h"
#include "resource.h"
#include "textos.h"
#include <moneda/Codepage1252.h>
#include <moneda/moneda.h>
#include <moneda/palabras.h>
#include <moneda/utf8.h>

namespace {

// Holds every area the interface exposes. The vectors own the storage, and areas holds raw
// pointers into it.
struct Almacen {
    // The input texts, back to back, with no separators.
    std::string entrada;
    // One byte length per text, in row order, with moneda_aridad texts per row.
    std::vector<std::int32_t> largos;
    // The output of every row, concatenated. largosSalida gives each row's share in order.
    std::string salida;
    // Per row there is a state, a value and an output length, plus three details per row in
    // detalles.
    std::vector<std::int32_t> largosSalida, estados, valores, detalles;
    // Every output length and detail is 0: a batch of checks that writes
    // neither then sizes them without filling them again.
    bool sinTextos = true;
    // The raw pointers stay valid only until the next resize, which is why Publicar follows every
    // resize.
    AreasNucleo areas{};

    // Resizing a string or vector may move its data, so the pointers are taken again. The
    // capacities published are the sizes, which is the room the caller may write into.
    void Publicar() {
        areas.entrada = entrada.data();
        areas.largos = largos.data();
        areas.capacidadEntrada = static_cast<std::uint32_t>(entrada.size());
        areas.capacidadLargos = static_cast<std::uint32_t>(largos.size());
        areas.salida = salida.data();
        areas.largosSalida = largosSalida.data();
        areas.estados = estados.data();
        areas.valores = valores.data();
        areas.detalles = detalles.data();
    }
};

Almacen& Datos() {
    // Built once, on the first call through any entry point, so the locale is set before any
    // amount is read. The input starts at 4096 bytes and 256 lengths, and only grows.
    static Almacen almacen = [] {
        // Amounts are read in Spanish notation whatever the host says: a
        // browser's loader names the browser's language as the locale, and
        // "1.234" must not read as one and a quarter for a visitor in English.
        setenv("LC_ALL", "es_ES.UTF-8", 1);
        Almacen a;
        a.entrada.resize(4096);
        a.largos.resize(256);
        a.Publicar();
        return a;
    }();
    return almacen;
}

// One row's answer: its texts in, its state, value and text out.
class Fila {
public:
    // textos points at the row's views into the input area. salida is the shared output, which
    // this row appends to and which the caller trims back if the row fails.
    Fila(const std::string_view* textos, std::string& salida)
        : m_textos(textos), m_salida(salida) {}

    // Text i in code page 1252; false, with the row failed, when it has no such form.
    bool Texto(int i, CString& texto) {
        // A failure records which text it was and where, in UTF-8 bytes, the read stopped.
        LecturaUtf8 leida = Utf8ATexto(m_textos[i]);
        if (!leida) {
            // The converter's two ways of failing map onto the interface's two states.
            Fallar(leida.estado == LecturaUtf8::noUtf8 ? estadoNoUtf8 : estadoSinLugar, i,
                   leida.posicion, leida.caracter);
            return false;
        }
        // Takes the converted text only after a successful read.
        texto = std::move(leida.texto);
        return true;
    }

    // Text i as a whole decimal number of the caller's own writing ("-1234"):
    // an optional "-" and digits, in the range of 64 bits. Read by hand, as
    // std::from_chars checks each step's overflow in 128-bit arithmetic, which
    // wasm32 does in a library call.
    std::optional<std::int64_t> Entero(int i) {
        // For example, "-9223372036854775808" has 19 digits and a magnitude of 2^63, which is
        // allowed only with the minus sign.
        const std::string_view t = m_textos[i];
        const bool negativo = !t.empty() && t[0] == '-';
        std::string_view cifras = t.substr(negativo ? 1 : 0);
        // A lone "-" or an empty text leaves no digits and fails.
        bool leido = !cifras.empty();
        while (cifras.size() > 1 && cifras[0] == '0') cifras.remove_prefix(1);
        std::uint64_t magnitud = 0;
        leido = leido && cifras.size() <= 19;
        for (std::size_t k = 0; leido && k < cifras.size(); ++k) {
            // The unsigned subtraction wraps for bytes below '0', so the single test against 10
            // rejects bytes on both sides of the digits.
            const unsigned cifra = static_cast<unsigned char>(cifras[k]) - unsigned{'0'};
            leido = cifra < 10;
            magnitud = magnitud * 10 + cifra;  // 19 digits stay below 2^64
        }
        constexpr std::uint64_t kMaximo = std::uint64_t{INT64_MAX};
        // The whole text fails at offset 0, whatever digit broke the reading.
        if (!leido || magnitud > kMaximo + (negativo ? 1 : 0)) {
            Fallar(estadoIlegible, i, 0, 0);
            return std::nullopt;
        }
        // Two's complement negation, exact for 2^63.
        return negativo ? static_cast<std::int64_t>(0 - magnitud)
                        : static_cast<std::int64_t>(magnitud);
    }

    // Text i as given, UTF-8.
    std::string_view Crudo(int i) const { return m_textos[i]; }

    // Converts the code page text back to UTF-8 and appends it to the row's output.
    void Escribir(const CString& texto) { TextoAUtf8(texto, m_salida); }
    // The output, for the routines that append their UTF-8 (or ASCII) text
    // to a string themselves, with no string of their own to allocate.
    std::string& Salida() { return m_salida; }
    void EscribirAscii(std::string_view texto) { m_salida.append(texto); }
    void Separar() { m_salida.push_back('\t'); }
    // The value is published only if the row ends in the correct state.
    void Valor(std::int32_t valor) { m_valor = valor; }

    // The details are, in order, text index, byte offset and character. moneda_ejecutar copies
    // them out only for a row whose state is not correct.
    void Fallar(EstadoNucleo estado, int texto = 0, std::size_t posicion = 0,
                char32_t caracter = 0) {
        m_estado = estado;
        m_detalles[0] = texto;
        m_detalles[1] = static_cast<std::int32_t>(posicion);
        m_detalles[2] = static_cast<std::int32_t>(caracter);
    }

    EstadoNucleo estado() const { return m_estado; }
    std::int32_t valor() const { return m_valor; }
    const std::int32_t* detalles() const { return m_detalles; }

private:
    const std::string_view* m_textos;
    std::string& m_salida;
    // A row stays correct unless something calls Fallar with another state.
    EstadoNucleo m_estado = estadoCorrecto;
    std::int32_t m_valor = 0;
    std::int32_t m_detalles[3] = {0, 0, 0};
};

// a == 1 gives feminine, 2 the shortened masculine, and any other value masculine.
moneda::Genero GeneroDe(std::int32_t a) {
    return a == 1   ? moneda::Genero::femenino
           : a == 2 ? moneda::Genero::masculinoApocopado
                    : moneda::Genero::masculino;
}

// b == 1 gives capitals, 2 a first capital, and any other value lower case.
moneda::Caja CajaDe(std::int32_t b) {
    return b == 1   ? moneda::Caja::mayusculas
           : b == 2 ? moneda::Caja::primeraMayuscula
                    : moneda::Caja::minusculas;
}

// These five checks take one text each and have the fast path in Comprobar. The four-text account
// check does not.
bool EsComprobacion(std::int32_t operacion) {
    return operacion == opValidarNIF || operacion == opValidarNIE || operacion == opValidarCIF ||
           operacion == opValidarIBAN || operacion == opValidarNSS;
}

// A check's answer for a UTF-8 text, -1 when the operation is no check. A
// character outside the code page is in no identifier: not valid. The
// library's UTF-8 face takes a code already compact, the usual one, as it
// stands.
std::int32_t Comprobacion(std::int32_t operacion, std::string_view texto) {
    switch (operacion) {
        case opValidarNIF:
            return moneda::utf8::ValidarNIF(texto);
        case opValidarNIE:
            return moneda::utf8::ValidarNIE(texto);
        case opValidarCIF:
            return moneda::utf8::ValidarCIF(texto);
        case opValidarIBAN:
            return moneda::utf8::ValidarIBAN(texto);
        case opValidarNSS:
            return moneda::utf8::ValidarSeguridadSocial(texto);
        default:
            return -1;
    }
}

// The count is in ten-thousandths: -123456 is -12.3456, written as "-12,35" by MonedaATexto.
COleCurrency Importe(std::int64_t diezmilesimas) { return COleCurrency::FromCount(diezmilesimas); }

// The four texts of a breakdown's total (or base) and rates, read strictly as
// the command line reads them; false with the row failed otherwise.
bool LeerDesglose(Fila& fila, CString (&textos)[4]) {
    // All four texts are converted first, so a text that is not in the code page fails before any
    // of them is read.
    for (int i = 0; i < 4; ++i)
        if (!fila.Texto(i, textos[i])) return false;
    // The amount read is discarded, since this is only a gate: the total goes on as text.
    if (!ReadAmount(textos[0])) {
        fila.Fallar(estadoIlegible, 0);
        return false;
    }
    for (int i = 1; i < 4; ++i) {
        // A rate is accepted only if it reads and also gives hundredths. Its normalised text
        // replaces the one given.
        std::optional<CString> tipo = ReadRate(textos[i]);
        if (!tipo || !RateHundredths(*tipo)) {
            fila.Fallar(estadoIlegible, i);
            return false;
        }
        textos[i] = std::move(*tipo);
    }
    return true;
}

// Writes the fields separated by tabs, with no tab after the last one. An empty list writes
// nothing.
void EscribirCampos(Fila& fila, std::initializer_list<const CString*> campos) {
    bool primero = true;
    for (const CString* campo : campos) {
        if (!primero) fila.Separar();
        fila.Escribir(*campo);
        primero = false;
    }
}

std::optional<COleDateTime> Fecha(Fila& fila) {
    CString texto;
    if (!fila.Texto(0, texto)) return std::nullopt;
    // A date that does not read fails text 0 at offset 0.
    std::optional<COleDateTime> fecha = ReadDate(texto.View());
    if (!fecha) fila.Fallar(estadoIlegible);
    return fecha;
}

// A count of euro cents the library's 32-bit amounts hold.
std::optional<std::int32_t> Centimos(Fila& fila) {
    const auto n = fila.Entero(0);
    if (!n) return std::nullopt;
    // A number that reads in 64 bits but not in 32 is out of range rather than unreadable: for
    // example, 2147483648.
    if (*n < INT32_MIN || *n > INT32_MAX) {
        fila.Fallar(estadoFueraDeRango);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*n);
}

// Each case either writes the answer or fails the row. Any output written before a failure is
// trimmed by moneda_ejecutar.
void Responder(std::int32_t operacion, Fila& fila, std::int32_t a, std::int32_t b) {
    CString t[4];
    switch (operacion) {
        case opDesglose: {
            // With a != 0 the texts are read strictly, and an out-of-range base fails the row.
            // With a == 0 they are passed as converted, and an out-of-range base is answered with
            // value 1 and the breakdown's texts.
            if (a != 0) {
                if (!LeerDesglose(fila, t)) return;
            } else {
                for (int i = 0; i < 4; ++i)
                    if (!fila.Texto(i, t[i])) return;
            }
            const Breakdown d = ComputeBreakdown(t[0], t[1], t[2], t[3]);
            if (a != 0 && d.base == kOutOfRangeText) return fila.Fallar(estadoFueraDeRango);
            fila.Valor(d.base == kOutOfRangeText ? 1 : 0);
            return EscribirCampos(fila, {&d.base, &d.iva, &d.re, &d.irpf});
        }
        case opDesdeBase: {
            if (!LeerDesglose(fila, t)) return;
            const auto d = ComputeFromBase(t[0], t[1], t[2], t[3]);
            if (!d) return fila.Fallar(estadoFueraDeRango);
            return EscribirCampos(fila, {&d->base, &d->iva, &d->re, &d->irpf, &d->total});
        }
        case opCuadrado: {
            if (!LeerDesglose(fila, t)) return;
            const auto d = ComputeBalanced(t[0], t[1], t[2], t[3]);
            if (!d) return fila.Fallar(estadoFueraDeRango);
            return EscribirCampos(fila, {&d->base, &d->iva, &d->re, &d->irpf, &d->miss});
        }
        case opLeerImporte: {
            if (!fila.Texto(0, t[0])) return;
            const auto importe = ReadAmount(t[0]);
            if (!importe) return fila.Fallar(estadoIlegible);
            char cifras[24];
            // Writes the amount in ten-thousandths as a plain decimal integer. 24 characters hold
            // any 64-bit value with its sign.
            const auto r = std::to_chars(cifras, cifras + sizeof cifras, importe->m_cur);
            return fila.EscribirAscii({cifras, static_cast<std::size_t>(r.ptr - cifras)});
        }
        case opLeerImporteCentimos: {
            if (!fila.Texto(0, t[0])) return;
            // ReadAmount is only a gate here: CImporte reads the text itself, to whole cents.
            if (!ReadAmount(t[0])) return fila.Fallar(estadoIlegible);
            CImporte importe;
            importe.AsignarTexto(t[0]);
            char cifras[16];
            const auto r = std::to_chars(cifras, cifras + sizeof cifras, importe.Centimos());
            return fila.EscribirAscii({cifras, static_cast<std::size_t>(r.ptr - cifras)});
        }
        case opLeerTipo: {
            if (!fila.Texto(0, t[0])) return;
            const auto tipo = ReadRate(t[0]);
            // A rate that does not read and a rate without hundredths both fail as unreadable.
            const auto centesimas = tipo ? RateHundredths(*tipo) : std::nullopt;
            if (!centesimas) return fila.Fallar(estadoIlegible);
            return fila.Valor(*centesimas);
        }
        case opEscribirImporte:
        case opEscribirImporteEntero:
        case opEurosAPesetas:
        case opPesetasAEuros:
        case opImporteEnLetras: {
            // The text is a whole count of ten-thousandths for all five operations.
            const auto n = fila.Entero(0);
            if (!n) return;
            const COleCurrency importe = Importe(*n);
            switch (operacion) {
                case opEscribirImporte:
                    return MonedaATexto(importe, fila.Salida());  // ASCII
                case opEscribirImporteEntero:
                    return fila.Escribir(MonedaATextoEntero(importe));
                case opEurosAPesetas:
                    return fila.Escribir(EurosAPesetasTexto(importe));
                case opPesetasAEuros:
                    return fila.Escribir(PesetasAEurosTexto(importe));
                default:
                    return fila.Escribir(ImporteEnLetras(importe));
            }
        }
        case opNumeroEnLetras: {
            const auto n = fila.Entero(0);
            if (!n) return;
            // a and b go to the routine as given.
            return fila.Escribir(NumeroALetras(static_cast<long long>(*n), a, b));
        }
        case opEnteroATexto: {
            const auto n = fila.Entero(0);
            if (!n) return;
            return fila.Escribir(EnteroATexto(static_cast<long long>(*n), a, b));
        }
        case opEurosEnLetras:
        case opPesetasEnLetras:
        case opEurosATexto:
        case opPesetasATexto: {
            // The text is a whole count of cents that must fit in 32 bits.
            const auto centimos = Centimos(fila);
            if (!centimos) return;
            const CImporte importe(*centimos);
            switch (operacion) {
                case opEurosEnLetras:
                    return fila.Escribir(importe.EurosEnLetras(a));
                case opPesetasEnLetras:
                    return fila.Escribir(importe.PesetasEnLetras(a));
                case opEurosATexto:
                    return fila.Escribir(importe.EurosATexto(a, b));
                default:
                    return fila.Escribir(importe.PesetasATexto(a, b));
            }
        }
        case opFechaEnLetras:
        case opFechaEnCifras:
        case opMesEnLetras: {
            const auto fecha = Fecha(fila);
            if (!fecha) return;
            if (operacion == opFechaEnLetras) return fila.Escribir(FechaEnLetras(*fecha));
            if (operacion == opFechaEnCifras) return fila.Escribir(FechaEnCifras(*fecha));
            return fila.Escribir(MesEnLetras(*fecha));
        }
        case opMesEnMayusculas:
            // The month number is parameter a, and the row has no texts.
            return fila.Escribir(MesEnMayusculas(a));
        case opNumeroDeMes:
            // A name with a character outside the code page is no month name.
            return fila.Valor(fila.Texto(0, t[0]) ? NumeroDeMes(t[0]) : 0);
        case opValidarNIF:
        case opValidarNIE:
        case opValidarNSS:
            // These checks read the raw UTF-8 text, whatever the values of a and b.
            return fila.Valor(Comprobacion(operacion, fila.Crudo(0)));
        case opValidarIBAN:
        case opValidarCIF: {
            // With b != 0 only the check's value is answered, as on the fast path.
            if (b != 0) return fila.Valor(Comprobacion(operacion, fila.Crudo(0)));
            // A character outside the code page is in no identifier: not valid.
            if (!fila.Texto(0, t[0])) {
                // Resetting the state makes the row a correct answer of 0. The details Texto
                // recorded are dropped, since only failed rows copy them.
                fila.Fallar(estadoCorrecto);
                return fila.Valor(0);
            }
            if (operacion == opValidarIBAN) {
                // The check's value goes with the IBAN written in its printed form.
                fila.Valor(ValidarIBAN(t[0]));
                return fila.Escribir(FormatearIBAN(t[0]));
            }
            fila.Valor(ValidarCIF(t[0]));
            // The entity of the first letter, past the separators the check drops.
            const CString limpio = EliminarCaracteres("-/_,. ", t[0]);
            const char letra = limpio.IsEmpty() ? '\0' : limpio[0];
            // With a != 0 the code page table's text is converted. Otherwise the current routine,
            // given the letter's code point, writes ASCII directly.
            if (a != 0) return fila.Escribir(TipoEntidadCIF(letra));
            return fila.EscribirAscii(
                moneda::TipoEntidadCIFActual(Cp1252AUnicode(static_cast<unsigned char>(letra))));
        }
        case opValidarCCC: {
            // Any text that does not convert makes the row a correct answer of 0, as for the other
            // checks.
            for (int i = 0; i < 4; ++i)
                if (!fila.Texto(i, t[i])) {
                    fila.Fallar(estadoCorrecto);
                    return fila.Valor(0);
                }
            return fila.Valor(ValidarCCC(t[0], t[1], t[2], t[3]));
        }
        case opLetraNIF:
        case opLetraNIE: {
            if (!fila.Texto(0, t[0])) return;
            const char letra = operacion == opLetraNIF ? LetraNIFDeTexto(t[0]) : LetraNIE(t[0]);
            // The answer is the single letter as text.
            return fila.Escribir(CString(letra));
        }
        case opDigitosCCC: {
            for (int i = 0; i < 3; ++i)
                if (!fila.Texto(i, t[i])) return;
            return fila.Escribir(DigitosControlCCC(t[0], t[1], t[2]));
        }
        case opIBANDesdeCCC: {
            for (int i = 0; i < 4; ++i)
                if (!fila.Texto(i, t[i])) return;
            return fila.Escribir(IBANDesdeCCC(t[0], t[1], t[2], t[3]));
        }
        case opFormatearIBAN:
            if (!fila.Texto(0, t[0])) return;
            return fila.Escribir(FormatearIBAN(t[0]));
        case opModelo: {
            for (int i = 0; i < 4; ++i)
                if (!fila.Texto(i, t[i])) return;
            // The model is built once and shared by every row and batch. Each row sets all four
            // fields before reading the results.
            static CalculatorModel modelo(AfxGetResourceTable());
            for (int i = 0; i < 4; ++i)
                modelo.SetText(static_cast<CalculatorModel::Field>(CalculatorModel::kTotal + i),
                               t[i]);
            // The results are read by reference, before the next row changes the model.
            const Breakdown& d = *modelo.Results();
            fila.Valor(d.base == kOutOfRangeText ? 1 : 0);
            return EscribirCampos(fila, {&d.base, &d.iva, &d.re, &d.irpf});
        }
        case opNumeroEnPalabras: {
            const auto n = fila.Entero(0);
            if (!n) return;
            // The words are appended straight to the shared output.
            return moneda::NumeroEnPalabras(*n, GeneroDe(a), CajaDe(b), fila.Salida());
        }
        case opImporteEnPalabras: {
            const auto n = fila.Entero(0);
            if (!n) return;
            // a == 1 gives pesetas, and any other value euros.
            return moneda::ImporteEnPalabras(
                Importe(*n), a == 1 ? moneda::kPesetas : moneda::kEuros, CajaDe(b), fila.Salida());
        }
        case opFechaEnPalabras: {
            const auto fecha = Fecha(fila);
            if (!fecha) return;
            return fila.EscribirAscii(moneda::FechaEnPalabras(*fecha, CajaDe(b)));
        }
        case opLeerImporteEnPalabras:
        case opLeerNumeroEnPalabras: {
            // The words are read from the raw UTF-8 by the library's own reader. A failure gives
            // the offset and puts the error code in the character slot.
            const std::string_view texto = fila.Crudo(0);
            std::int64_t valor = 0;
            if (operacion == opLeerImporteEnPalabras) {
                const auto leido = moneda::LeerImporteEnPalabras(texto);
                if (!leido)
                    return fila.Fallar(estadoPalabras, 0, leido.posicion,
                                       static_cast<char32_t>(leido.error));
                valor = leido.valor.m_cur;
            } else {
                const auto leido = moneda::LeerNumeroEnPalabras(texto);
                if (!leido)
                    return fila.Fallar(estadoPalabras, 0, leido.posicion,
                                       static_cast<char32_t>(leido.error));
                valor = leido.valor;
            }
            char cifras[24];
            // 24 characters hold any 64-bit value with its sign.
            const auto r = std::to_chars(cifras, cifras + sizeof cifras, valor);
            return fila.EscribirAscii({cifras, static_cast<std::size_t>(r.ptr - cifras)});
        }
        case opDescribirErrorDePalabras:
            // Parameter a is the error code to describe.
            return fila.EscribirAscii(
                moneda::DescribirError(static_cast<moneda::ErrorDePalabras>(a)));
        case opTextosCalculadora: {
            std::string textos;
            EscribirTextosCalculadora(textos);
            return fila.EscribirAscii(textos);
        }
        default:
            // An unknown operation fails every row.
            return fila.Fallar(estadoOperacion);
    }
}

// Checks asked for their values alone (parameter b not 0): each row answered
// as moneda_ejecutar's loop answers it, its state and value written and its
// text empty, with the areas held in locals.
std::int32_t Comprobar(Almacen& d, std::int32_t operacion, std::size_t n) {
    // After a batch that wrote texts, the lengths and details are zeroed. Otherwise they are still
    // zero, and resize fills any new tail with zeros.
    if (!d.sinTextos) {
        d.largosSalida.assign(n, 0);
        d.detalles.assign(3 * n, 0);
        d.sinTextos = true;
    } else {
        d.largosSalida.resize(n);
        d.detalles.resize(3 * n);
    }
    // Every row's state and value is overwritten below, so resizing is enough.
    d.estados.resize(n);
    d.valores.resize(n);
    const char* const entrada = d.entrada.data();
    const std::size_t capacidad = d.entrada.size();
    const std::int32_t* const largos = d.largos.data();
    // Rows with no length in the area fail as operation errors.
    const std::size_t conLargo = std::min(n, d.largos.size());
    std::int32_t* const estados = d.estados.data();
    std::int32_t* const valores = d.valores.data();
    std::int32_t correctas = 0;
    std::size_t desde = 0;
    for (std::size_t fila = 0; fila < n; ++fila) {
        const std::int32_t largo = fila < conLargo ? largos[fila] : -1;
        // Written as capacidad - desde, which cannot wrap because desde never passes capacidad.
        // For example, at offset 4090 in 4096 bytes, a length of 10 exceeds 6 and fails.
        if (largo < 0 || static_cast<std::size_t>(largo) > capacidad - desde) {
            estados[fila] = estadoOperacion;
            valores[fila] = 0;
            continue;
        }
        estados[fila] = estadoCorrecto;
        valores[fila] = Comprobacion(operacion, {entrada + desde, static_cast<std::size_t>(largo)});
        // Only a row that fits advances the offset, so a failed row consumes no input.
        desde += static_cast<std::size_t>(largo);
        ++correctas;
    }
    // The vectors may have grown, so the pointers are taken again.
    d.Publicar();
    return correctas;
}

}  // namespace

extern "C" {

// The struct's address stays the same, but its pointers change after calls that resize the areas.
const AreasNucleo* moneda_areas() { return &Datos().areas; }

// The areas only grow: asking for less than they already hold keeps the larger size.
void moneda_preparar(std::uint32_t bytes, std::uint32_t textos) {
    Almacen& d = Datos();
    if (bytes > d.entrada.size()) d.entrada.resize(bytes);
    if (textos > d.largos.size()) d.largos.resize(textos);
    d.Publicar();
}

// Gives the number of texts per row. Any other operation between opDesglose and
// opDescribirErrorDePalabras takes one text, and values outside that range give -1.
std::int32_t moneda_aridad(std::int32_t operacion) {
    switch (operacion) {
        case opDesglose:
        case opDesdeBase:
        case opCuadrado:
        case opModelo:
        case opValidarCCC:
        case opIBANDesdeCCC:
            return 4;
        case opDigitosCCC:
            return 3;
        case opMesEnMayusculas:
        case opTextosCalculadora:
        case opDescribirErrorDePalabras:
            return 0;
        default:
            return operacion >= opDesglose && operacion <= opDescribirErrorDePalabras ? 1 : -1;
    }
}

// Runs one check on the first largo bytes of the input, without touching the output areas. It
// answers -1 when largo passes the area or the operation is not a check.
std::int32_t moneda_comprobar(std::int32_t operacion, std::uint32_t largo) {
    const Almacen& d = Datos();
    if (largo > d.entrada.size()) return -1;
    return Comprobacion(operacion, std::string_view(d.entrada.data(), largo));
}

// Returns the number of rows answered in the correct state. A count of zero or less means no rows.
std::int32_t moneda_ejecutar(std::int32_t operacion, std::int32_t filas, std::int32_t a,
                             std::int32_t b) {
    Almacen& d = Datos();
    const std::int32_t aridad = moneda_aridad(operacion);
    const std::size_t n = filas > 0 ? static_cast<std::size_t>(filas) : 0;
    // The output is cleared on both paths, so the fast path leaves every text empty.
    d.salida.clear();
    if (b != 0 && EsComprobacion(operacion)) return Comprobar(d, operacion, n);
    // Every per-row array starts at zero, so a failed row keeps value 0 and a correct row keeps
    // zero details.
    d.largosSalida.assign(n, 0);
    d.estados.assign(n, 0);
    d.valores.assign(n, 0);
    d.detalles.assign(3 * n, 0);
    d.sinTextos = false;
    std::int32_t correctas = 0;
    std::size_t desde = 0;
    // The views are reused row after row. A row reads only its first aridad entries.
    std::string_view textos[4];
    for (std::size_t fila = 0; fila < n; ++fila) {
        Fila respuesta(textos, d.salida);
        const std::size_t antes = d.salida.size();
        // The row needs lengths up to (fila+1)*aridad. For example, with four texts a row and 10
        // lengths, rows 0 and 1 fit and row 2 fails.
        if (aridad < 0 || (fila + 1) * static_cast<std::size_t>(aridad) > d.largos.size()) {
            respuesta.Fallar(estadoOperacion);
        } else {
            bool caben = true;
            for (std::int32_t i = 0; i < aridad; ++i) {
                const std::int32_t largo = d.largos[fila * aridad + i];
                // A negative length, or one that runs past the input, fails the row. Texts taken
                // before it from this row stay consumed, so later rows continue after them.
                if (largo < 0 || desde + static_cast<std::size_t>(largo) > d.entrada.size()) {
                    caben = false;
                    break;
                }
                // The views point into the input area, which nothing resizes during the loop.
                textos[i] = std::string_view(d.entrada.data() + desde, largo);
                desde += static_cast<std::size_t>(largo);
            }
            if (caben)
                Responder(operacion, respuesta, a, b);
            else
                respuesta.Fallar(estadoOperacion);
        }
        // A failed row's output is trimmed back to where it started, and its details are copied
        // out.
        if (respuesta.estado() != estadoCorrecto) {
            d.salida.resize(antes);
            std::memcpy(&d.detalles[3 * fila], respuesta.detalles(), 3 * sizeof(std::int32_t));
        } else {
            d.valores[fila] = respuesta.valor();
            ++correctas;
        }
        d.estados[fila] = respuesta.estado();
        // The row's share of the output, which is 0 after a failure.
        d.largosSalida[fila] = static_cast<std::int32_t>(d.salida.size() - antes);
    }
    // The output string and vectors may have reallocated, so the pointers are published again.
    d.Publicar();
    return correctas;
}

}  // extern "C"
