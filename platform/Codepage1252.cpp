// Conversion between code page 1252 and UTF-8 a block at a time.
//
// Texts are mostly ASCII, which both encodings write alike: eight bytes are
// looked at together, and a block with no byte above 0x7F is copied as it is.
// Only the bytes above it are converted one by one, 0xA0-0xFF by arithmetic
// (they are U+00A0-U+00FF) and 0x80-0x9F from a table of their UTF-8 forms.
// Results are written straight into the string's storage, taken once at the
// largest size the input can give and cut to what was written.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include <moneda/Codepage1252.h>

namespace {

// Unicode of the bytes 0x80-0x9F.
constexpr std::array<char16_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The UTF-8 of a byte 0x80-0x9F: up to three bytes, and their count last.
struct FormaUtf8 {
    std::array<char, 3> bytes;
    unsigned char largo;
};

constexpr std::array<FormaUtf8, 32> HacerFormas() {
    std::array<FormaUtf8, 32> formas{};
    for (std::size_t i = 0; i < formas.size(); ++i) {
        const char32_t c = kAltos[i];
        if (c < 0x800) {
            formas[i] = {
                {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
        } else {  // the code page reaches no further than U+FFFF
            formas[i] = {
                {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (c & 0x3F))},
                3};
        }
    }
    return formas;
}

constexpr std::array<FormaUtf8, 32> kFormas = HacerFormas();

// The most bytes a code page byte takes in UTF-8.
constexpr std::size_t kMaxPorByte = 3;

constexpr std::uint64_t kBitsAltos = 0x8080808080808080u;

constexpr std::size_t BytesDeMas(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) return 0;
    return byte >= 0xA0 ? 1 : kFormas[byte - 0x80].largo - 1u;
}

// The number of bytes below 0x80 before the first above it, in a block of
// eight whose high bits are `altos` (not all zero).
int AsciiDelante(std::uint64_t altos) {
    return (std::endian::native == std::endian::little ? std::countr_zero(altos)
                                                       : std::countl_zero(altos)) /
           8;
}

std::uint64_t Bloque(const char* p) {
    std::uint64_t b;
    std::memcpy(&b, p, sizeof b);
    return b;
}

// Writes the UTF-8 of one byte at `out`; returns the end of what it wrote.
char* EscribirByte(unsigned char byte, char* out) {
    if (byte < 0x80) {
        *out = static_cast<char>(byte);
        return out + 1;
    }
    if (byte >= 0xA0) {
        out[0] = static_cast<char>(0xC0 | (byte >> 6));
        out[1] = static_cast<char>(0x80 | (byte & 0x3F));
        return out + 2;
    }
    const FormaUtf8& forma = kFormas[byte - 0x80];
    std::memcpy(out, forma.bytes.data(), forma.largo);
    return out + forma.largo;
}

// Writes the UTF-8 of `texto` at `out`, which has room for all of it; returns
// the end of what it wrote. A block of sixteen or eight is copied whole only
// while as many bytes of input are left, and so at least as many of output;
// the bytes of a block past its first high byte are written again from the
// next block on.
char* EscribirUtf8(std::string_view texto, char* out) {
    const char* in = texto.data();
    const char* const fin = in + texto.size();
    while (fin - in >= 16) {  // two blocks with one test, the usual case
        const std::uint64_t a = Bloque(in), b = Bloque(in + 8);
        std::memcpy(out, in, 16);
        if (((a | b) & kBitsAltos) == 0) {
            in += 16, out += 16;
            continue;
        }
        const std::uint64_t altosA = a & kBitsAltos;
        const int ascii = altosA != 0 ? AsciiDelante(altosA) : 8 + AsciiDelante(b & kBitsAltos);
        in += ascii, out += ascii;
        out = EscribirByte(static_cast<unsigned char>(*in++), out);
    }
    while (fin - in >= 8) {
        const std::uint64_t altos = Bloque(in) & kBitsAltos;
        std::memcpy(out, in, 8);
        if (altos == 0) {
            in += 8, out += 8;
            continue;
        }
        const int ascii = AsciiDelante(altos);
        in += ascii, out += ascii;
        out = EscribirByte(static_cast<unsigned char>(*in++), out);
    }
    while (in != fin) out = EscribirByte(static_cast<unsigned char>(*in++), out);
    return out;
}

// The bytes a block of eight takes in UTF-8 beyond one each, counting only
// the bytes whose high bits are in `altos`. A byte 0xA0-0xFF takes one more;
// only 0x80-0x9F, rare in texts, are looked up one by one.
std::size_t BytesDeMasEnBloque(std::uint64_t bloque, std::uint64_t altos) {
    // The high bit of each byte 0x80-0x9F: bits 6 and 5 clear.
    const std::uint64_t c1 = altos & ~(bloque << 1) & ~(bloque << 2);
    if (c1 == 0) return static_cast<std::size_t>(std::popcount(altos));
    std::size_t demas = 0;
    for (int k = 0; k < 8; ++k) {
        char byte;
        const int desplazamiento = std::endian::native == std::endian::little ? 8 * k : 56 - 8 * k;
        byte = static_cast<char>(static_cast<unsigned char>(bloque >> desplazamiento));
        if (((altos >> desplazamiento) & 0x80) != 0) demas += BytesDeMas(byte);
    }
    return demas;
}

// The bytes the UTF-8 of `texto` takes beyond one for each of its bytes.
std::size_t BytesDeMas(std::string_view texto) {
    const std::size_t n = texto.size();
    if (n < 8) {
        std::size_t demas = 0;
        for (const char c : texto) demas += BytesDeMas(c);
        return demas;
    }
    std::size_t demas = 0, i = 0;
    for (; i + 16 <= n; i += 16) {
        const std::uint64_t a = Bloque(texto.data() + i), b = Bloque(texto.data() + i + 8);
        if (((a | b) & kBitsAltos) == 0) continue;
        if (const std::uint64_t altos = a & kBitsAltos; altos != 0)
            demas += BytesDeMasEnBloque(a, altos);
        if (const std::uint64_t altos = b & kBitsAltos; altos != 0)
            demas += BytesDeMasEnBloque(b, altos);
    }
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t bloque = Bloque(texto.data() + i);
        if (const std::uint64_t altos = bloque & kBitsAltos; altos != 0)
            demas += BytesDeMasEnBloque(bloque, altos);
    }
    if (i < n) {  // the last eight bytes, counting only those not yet counted
        const std::uint64_t bloque = Bloque(texto.data() + n - 8);
        const int nuevos = static_cast<int>(n - i);
        const std::uint64_t mascara = std::endian::native == std::endian::little
                                          ? ~std::uint64_t{0} << (64 - 8 * nuevos)
                                          : ~std::uint64_t{0} >> (64 - 8 * nuevos);
        if (const std::uint64_t altos = bloque & kBitsAltos & mascara; altos != 0)
            demas += BytesDeMasEnBloque(bloque, altos);
    }
    return demas;
}

// Converts the first `largo` bytes of `s`, whose size already holds their
// UTF-8, in place: from the end backwards, so that no byte is written over
// before it is read.
void EscribirUtf8HaciaAtras(std::string& s, std::size_t largo) {
    char* const datos = s.data();
    std::size_t in = largo, out = s.size();
    while (in != out) {  // once they meet, what is left is ASCII in its place
        if (in >= 8) {
            const std::uint64_t bloque = Bloque(datos + in - 8);
            if ((bloque & kBitsAltos) == 0) {
                std::memcpy(datos + out - 8, &bloque, 8);
                in -= 8, out -= 8;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(datos[--in]);
        if (byte < 0x80) {
            datos[--out] = static_cast<char>(byte);
        } else if (byte >= 0xA0) {
            out -= 2;
            datos[out] = static_cast<char>(0xC0 | (byte >> 6));
            datos[out + 1] = static_cast<char>(0x80 | (byte & 0x3F));
        } else {
            const FormaUtf8& forma = kFormas[byte - 0x80];
            out -= forma.largo;
            std::memcpy(datos + out, forma.bytes.data(), forma.largo);
        }
    }
}

// Gives `s` `maximo` more bytes, lets `escribir` write at the old end and
// return the end of what it wrote, and cuts `s` there.
template <typename Escribir>
void AnadirHasta(std::string& s, std::size_t maximo, Escribir escribir) {
    const std::size_t antes = s.size();
#if defined(__cpp_lib_string_resize_and_overwrite)
    s.resize_and_overwrite(antes + maximo, [&](char* datos, std::size_t) {
        return static_cast<std::size_t>(escribir(datos + antes) - datos);
    });
#else
    s.resize(antes + maximo);
    s.resize(static_cast<std::size_t>(escribir(s.data() + antes) - s.data()));
#endif
}

// The UTF-8 of `bytes`, which takes `demas` bytes beyond one for each, in a
// string of its own.
std::string Utf8Nuevo(std::string_view bytes, std::size_t demas) {
    std::string salida;
    AnadirHasta(salida, bytes.size() + demas, [&](char* out) { return EscribirUtf8(bytes, out); });
    return salida;
}

// Decodes the character of several bytes at `s[i]`, whose first byte is above
// 0x7F; returns its length, or 0 when the bytes there are not well-formed
// UTF-8 (RFC 3629: no overlong form, no surrogate, nothing past U+10FFFF).
std::size_t DecodificarUtf8(std::string_view s, std::size_t i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    std::size_t largo;
    char32_t minimo;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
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

// Reads `utf8` into code page bytes at `out` (room for one byte per input
// byte) and returns the end of what it wrote, or nullptr with the first fault
// in `lectura`.
char* LeerUtf8(std::string_view utf8, char* out, LecturaUtf8& lectura) {
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        if (n - i >= 8) {
            const std::uint64_t altos = Bloque(utf8.data() + i) & kBitsAltos;
            std::memcpy(out, utf8.data() + i, 8);
            if (altos == 0) {
                i += 8, out += 8;
                continue;
            }
            const int ascii = AsciiDelante(altos);
            i += static_cast<std::size_t>(ascii), out += ascii;
        } else if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            *out++ = utf8[i++];
            continue;
        }
        char32_t c = 0;
        const std::size_t largo = DecodificarUtf8(utf8, i, c);
        char byte;
        if (largo == 0 || !UnicodeACp1252(c, byte)) {
            lectura.estado = largo == 0 ? LecturaUtf8::noUtf8 : LecturaUtf8::sinLugar;
            lectura.posicion = i;
            lectura.caracter = largo == 0 ? 0 : c;
            return nullptr;
        }
        *out++ = byte;
        i += largo;
    }
    return out;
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
    const std::string_view bytes = texto.View();
    AnadirHasta(salida, kMaxPorByte * bytes.size(),
                [&](char* out) { return EscribirUtf8(bytes, out); });
}

std::string TextoAUtf8(const CString& texto) {
    return Utf8Nuevo(texto.View(), BytesDeMas(texto.View()));
}

std::string TextoAUtf8(CString&& texto) {
    std::string s = std::move(texto).Release();
    const std::size_t largo = s.size();
    const std::size_t demas = BytesDeMas(s);
    if (demas == 0) return s;
    if (s.capacity() < largo + demas) return Utf8Nuevo(s, demas);  // one allocation, not two
    s.resize(largo + demas);
    EscribirUtf8HaciaAtras(s, largo);
    return s;
}

LecturaUtf8 Utf8ATexto(std::string_view utf8) {
    LecturaUtf8 lectura;
    std::string bytes;
    bool leido = true;
    AnadirHasta(bytes, utf8.size(), [&](char* out) {
        char* const fin = LeerUtf8(utf8, out, lectura);
        leido = fin != nullptr;
        return leido ? fin : out;
    });
    if (leido) lectura.texto = CString(std::move(bytes));
    return lectura;
}
