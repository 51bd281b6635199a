#include "TerminalEncoding.h"

#include <langinfo.h>

#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>

#include <moneda/Codepage1252.h>

namespace {

// clang-format off
// Plain ASCII stand-ins for the letters 0xC0-0xFF of the code page.
constexpr std::string_view kLatinStandIns =
    "AAAAAAACEEEEIIII" "DNOOOOOxOUUUUYPs" "aaaaaaaceeeeiiii" "dnooooo/ouuuuypy";

char StandIn(unsigned char byte) {
    if (byte >= 0xC0) return kLatinStandIns[byte - 0xC0];
    switch (byte) {
        case 0x80: return 'E';                       // euro sign
        case 0x82: case 0x91: case 0x92: return '\'';
        case 0x84: case 0x93: case 0x94: case 0xAB: case 0xBB: return '"';
        case 0x85: return '.';                       // ellipsis
        case 0x96: case 0x97: case 0xAD: return '-';
        case 0xA0: return ' ';
        case 0xA9: return 'c';
        case 0xAA: return 'a';
        case 0xBA: return 'o';
        case 0x8A: return 'S';
        case 0x9A: return 's';
        case 0x8E: return 'Z';
        case 0x9E: return 'z';
        case 0x9F: return 'Y';
        default: return '?';
    }
}
// clang-format on

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

TerminalEncoding::TerminalEncoding() {
    const char* codeset = nl_langinfo(CODESET);
    m_utf8 = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const char32_t u = Cp1252AUnicode(byte);
        std::string& out = m_bytes[byte];
        if (IsControl(u)) {
            out.assign(1, '?');
        } else if (m_utf8) {
            out = TextoAUtf8(CString(static_cast<char>(byte)));
            m_exact[byte] = true;
        } else {
            char buffer[MB_LEN_MAX];
            std::mbstate_t state{};
            const std::size_t n = std::wcrtomb(buffer, static_cast<wchar_t>(u), &state);
            if (n != static_cast<std::size_t>(-1) && n > 0) {
                out.assign(buffer, n);
                m_exact[byte] = true;
            } else {
                out = std::string(1, StandIn(byte));
            }
        }
    }
}

std::string TerminalEncoding::Encode(std::string_view cp1252) const {
    std::string out;
    out.reserve(cp1252.size() * (m_utf8 ? 2 : 1));
    for (char c : cp1252) out += m_bytes[static_cast<unsigned char>(c)];
    return out;
}

bool TerminalEncoding::Decode(char32_t typed, char& byte) {
    if (IsControl(typed)) return false;
    return UnicodeACp1252(typed, byte);
}
