#include <array>

#include <moneda/Codepage1252.h>

namespace {

// Unicode of the bytes 0x80-0x9F.
constexpr std::array<char16_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

void AnadirUtf8(char32_t c, std::string& salida) {
    if (c < 0x80) {
        salida.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        salida.push_back(static_cast<char>(0xC0 | (c >> 6)));
        salida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {  // the code page reaches no further than U+FFFF
        salida.push_back(static_cast<char>(0xE0 | (c >> 12)));
        salida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        salida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 character at `i`; returns its length, or 0 when the bytes
// there are not well-formed UTF-8 (RFC 3629: no overlong form, no surrogate,
// nothing past U+10FFFF).
std::size_t DecodificarUtf8(std::string_view s, std::size_t i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    std::size_t largo;
    char32_t minimo;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        largo = 2, minimo = 0x80, c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        largo = 3, minimo = 0x800, c = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        largo = 4, minimo = 0x10000, c = b0 & 0x07;
    } else {
        return 0;
    }
    if (s.size() - i < largo) return 0;
    for (std::size_t k = 1; k < largo; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return largo;
}

}  // namespace

char32_t Cp1252AUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kAltos[byte - 0x80];
    return byte;
}

bool UnicodeACp1252(char32_t caracter, char& byte) {
    if (caracter < 0x80 || (caracter >= 0xA0 && caracter <= 0xFF)) {
        byte = static_cast<char>(caracter);
        return true;
    }
    for (std::size_t i = 0; i < kAltos.size(); ++i) {
        if (kAltos[i] == caracter) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

void TextoAUtf8(const CString& texto, std::string& salida) {
    for (unsigned char byte : texto.View()) AnadirUtf8(Cp1252AUnicode(byte), salida);
}

std::string TextoAUtf8(const CString& texto) {
    std::string salida;
    salida.reserve(static_cast<std::size_t>(texto.GetLength()));
    TextoAUtf8(texto, salida);
    return salida;
}

LecturaUtf8 Utf8ATexto(std::string_view utf8) {
    LecturaUtf8 lectura;
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t largo = DecodificarUtf8(utf8, i, c);
        char byte;
        if (largo == 0 || !UnicodeACp1252(c, byte)) {
            lectura.estado = largo == 0 ? LecturaUtf8::noUtf8 : LecturaUtf8::sinLugar;
            lectura.posicion = i;
            lectura.caracter = largo == 0 ? 0 : c;
            return lectura;
        }
        bytes.push_back(byte);
        i += largo;
    }
    lectura.texto = CString(std::move(bytes));
    return lectura;
}
