// Text field helpers: fitting texts into fixed-width fields and filtering
// their characters.
//
// A space is the byte 32 only, a digit one of '0'-'9' only; every other byte,
// the zero byte and the code page 1252 letters included, is a plain
// character. A fitted text always has exactly n characters (none for n <= 0):
// a short one gains spaces, a long one is cut, on the right for
// AjustarIzquierda and AjustarCentro and on the left for AjustarDerecha. A
// huge n asks for that many characters of memory. The filters run as loops,
// so a text of any length is handled in one pass.
#include <cstddef>
#include <string>
#include <string_view>

#include "aritmetica.h"
#include <moneda/moneda.h>

using moneda_detail::EsDigito;

namespace {

bool EsEspacio(char c) { return c == ' '; }

// The text between `izquierda` and `derecha` spaces. The counts are sizes,
// so no sum of widths can overflow an int.
CString Rodear(std::size_t izquierda, std::string_view texto, std::size_t derecha) {
    CString::CheckLength(izquierda + texto.size() + derecha);
    std::string resultado;
    resultado.reserve(izquierda + texto.size() + derecha);
    resultado.append(izquierda, ' ');
    resultado.append(texto);
    resultado.append(derecha, ' ');
    return CString(std::move(resultado));
}

// The spaces a text of length `largo` lacks to fill `ancho`, 0 when it lacks
// none.
std::size_t Faltan(std::size_t largo, int ancho) {
    if (ancho <= 0) return 0;
    const auto n = static_cast<std::size_t>(ancho);
    return n > largo ? n - largo : 0;
}

template <typename Conservar>
CString Filtrar(const CString& texto, Conservar conservar) {
    const std::string_view t = texto.View();
    std::string resultado;
    resultado.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        if (conservar(t, i)) resultado += t[i];
    return CString(std::move(resultado));
}

}  // namespace

CString AjustarIzquierda(CString texto, int n) {
    const std::size_t faltan = Faltan(texto.View().size(), n);
    if (faltan == 0) return texto.Left(n);
    return Rodear(0, texto.View(), faltan);
}

CString AjustarDerecha(CString texto, int n) {
    const std::size_t faltan = Faltan(texto.View().size(), n);
    if (faltan == 0) return texto.Right(n);
    return Rodear(faltan, texto.View(), 0);
}

// An odd space goes to the right.
CString AjustarCentro(CString texto, int n) {
    const std::size_t faltan = Faltan(texto.View().size(), n);
    if (faltan == 0) return texto.Left(n);
    return Rodear(faltan / 2, texto.View(), faltan / 2 + faltan % 2);
}

CString Espacios(int n) { return CString(' ', n); }

CString Blancos(int n) { return AjustarIzquierda(CString(), n); }

// Only the first occurrence changes; an empty search text is found at 0, so
// the replacement goes in front.
CString ReemplazarTexto(CString texto, CString buscado, CString reemplazo) {
    const int p = texto.Find(buscado);
    if (p < 0) return texto;
    const std::string_view t = texto.View();
    const auto inicio = static_cast<std::size_t>(p);
    const std::size_t largo = t.size() - buscado.View().size() + reemplazo.View().size();
    CString::CheckLength(largo);
    std::string resultado;
    resultado.reserve(largo);
    resultado.append(t.substr(0, inicio));
    resultado.append(reemplazo.View());
    resultado.append(t.substr(inicio + buscado.View().size()));
    return CString(std::move(resultado));
}

// Each character as the one-character text that "%c" writes: the zero byte
// ends that text at once, so it stands for the empty text.
CString ReemplazarCaracter(CString texto, char buscado, char reemplazo) {
    auto comoTexto = [](char c) { return c == '\0' ? CString() : CString(c, 1); };
    return ReemplazarTexto(texto, comoTexto(buscado), comoTexto(reemplazo));
}

CString QuitarEspacios(CString texto) {
    return Filtrar(texto, [](std::string_view t, std::size_t i) { return !EsEspacio(t[i]); });
}

// A space stays only when a character other than a space follows it: a run
// of spaces before a character keeps its last one, and a run at the end of
// the text goes entirely.
CString QuitarEspaciosDobles(CString texto) {
    return Filtrar(texto, [](std::string_view t, std::size_t i) {
        return !EsEspacio(t[i]) || (i + 1 < t.size() && !EsEspacio(t[i + 1]));
    });
}

CString SoloDigitosYEspacios(CString texto) {
    return Filtrar(
        texto, [](std::string_view t, std::size_t i) { return EsDigito(t[i]) || EsEspacio(t[i]); });
}

CString QuitarDigitosYEspacios(CString texto) {
    return Filtrar(texto, [](std::string_view t, std::size_t i) {
        return !EsDigito(t[i]) && !EsEspacio(t[i]);
    });
}

// Only a-z change; the accented letters of code page 1252 keep their case.
CString PrimeraMayuscula(CString texto) {
    texto.SetAt(0, moneda_detail::MayusculaAscii(texto.GetAt(0)));
    return texto;
}
