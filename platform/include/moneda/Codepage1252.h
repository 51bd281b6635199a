// Exact conversion between the library's code page 1252 texts and Unicode.
//
// Bytes 0x00-0x7F and 0xA0-0xFF are the Unicode characters of the same value;
// 0x80-0x9F hold the euro sign (0x80 is U+20AC), typographic quotes, dashes
// and a few letters. The five bytes the code page leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value, so
// every byte goes to Unicode and comes back unchanged.
//
// Going the other way can fail: most Unicode characters have no place in the
// code page. The UTF-8 reader reports the first such character, or the first
// byte that is not UTF-8, instead of writing some other character in its place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <moneda/CString.h>
#include <moneda/export.h>

// The Unicode character of a code page byte.
MONEDA_API char32_t Cp1252AUnicode(unsigned char byte);
// The code page byte of a Unicode character; false when the code page has none.
MONEDA_API bool UnicodeACp1252(char32_t caracter, char& byte);

// The text in UTF-8; every byte has its character, so this never fails.
MONEDA_API std::string TextoAUtf8(const CString& texto);
// The same, converted in the text's own storage: a text in ASCII is taken
// over as it is, with no copy.
MONEDA_API std::string TextoAUtf8(CString&& texto);
// Appends the UTF-8 of the text to `salida`, without any other allocation.
MONEDA_API void TextoAUtf8(const CString& texto, std::string& salida);

// The outcome of reading UTF-8 into a code page 1252 text.
struct LecturaUtf8 {
    enum Estado {
        correcta = 0,  // `texto` holds the whole input
        noUtf8 = 1,    // the bytes at `posicion` are not well-formed UTF-8
        sinLugar = 2,  // `caracter`, at `posicion`, has no place in code page 1252
    };
    CString texto;  // empty unless the reading is correct
    Estado estado = correcta;
    std::size_t posicion = 0;  // byte offset of the first offending character
    char32_t caracter = 0;     // that character, when it is well formed

    // True when the whole input was read.
    explicit operator bool() const { return estado == correcta; }
};

// Reads UTF-8 (overlong forms, surrogates and values past U+10FFFF are not
// UTF-8) into a code page 1252 text.
MONEDA_API LecturaUtf8 Utf8ATexto(std::string_view utf8);
