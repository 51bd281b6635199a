// A user's program: its own Windows-shaped names, declared before the
// library's headers, must meet none of the library's; then a few routines
// must give their documented answers, in code page 1252 and in UTF-8.
typedef long HRESULT;
typedef unsigned short LCID;
#define S_OK 0
#define E_INVALIDARG 1
#define DISP_E_TYPEMISMATCH 2
#define DISP_E_OVERFLOW 3
#define MB_OK 4
#define IDOK 5
#define IDCANCEL 6
#define LOCALE_USER_DEFAULT 7

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include <moneda/moneda.h>
#include <moneda/utf8.h>

static_assert(__cplusplus >= 202002L, "the library's targets ask for C++20");
static_assert(std::is_same_v<HRESULT, long> && std::is_same_v<LCID, unsigned short>);
static_assert(MONEDA_VERSION_MAJOR == 1 && MONEDA_VERSION >= 10000);

namespace {

int fallos = 0;

void Comprobar(bool bien, const char* que) {
    if (!bien) {
        std::fprintf(stderr, "consumer: %s\n", que);
        ++fallos;
    }
}

}  // namespace

int main() {
    // The amount reader takes the user's separators from the locale's name.
#ifdef _WIN32
    _putenv_s("LC_ALL", "es_ES.UTF-8");
#else
    setenv("LC_ALL", "es_ES.UTF-8", 1);
#endif

    Comprobar(MonedaATexto(TextoAMoneda("1.234,565")) == "1.234,57", "MonedaATexto(TextoAMoneda)");
    Comprobar(NumeroALetras(16, 2, 1) == " diecis\xE9is", "NumeroALetras in code page 1252");
    Comprobar(ValidarCIF("A12345674") == 1 && ValidarCIF("A12345675") == 0, "ValidarCIF");
    Comprobar(LetraNIF(12345678) == 'Z', "LetraNIF");
    Comprobar(DecodificarTexto(CodificarTexto("a\xF1o")) == "a\xF1o", "the scrambler");

    namespace utf8 = moneda::utf8;
    Comprobar(utf8::NumeroALetras(16, 2, 1) == " dieciséis", "utf8::NumeroALetras");
    Comprobar(utf8::TextoAMoneda("1.234,56 €").valor.m_cur == 12345600, "utf8::TextoAMoneda");
    const auto rupia = utf8::TextoAMoneda("1,5 ₹");
    Comprobar(!rupia && rupia.estado == LecturaUtf8::sinLugar && rupia.posicion == 4,
              "utf8::TextoAMoneda of a character outside the code page");
    Comprobar(TextoAUtf8(CString("\x80")) == "€", "TextoAUtf8");

    if (fallos == 0) std::puts("consumer: moneda " MONEDA_VERSION_STRING " answers as documented");
    return fallos == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
