// The terminal's encoding, from the codeset of the current LC_CTYPE
// (nl_langinfo(CODESET); the program sets only that category): how a code page 1252 text is written
// to the terminal and how a typed character is read back into the code page.
//
// Every code page byte takes one column. A UTF-8 terminal gets the byte's
// character in UTF-8; any other codeset gets the character where the codeset
// has it, else a plain ASCII stand-in of one column ("á" becomes "a", "€"
// "E"), so that the columns never shift. Control bytes are shown as "?".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <moneda/CString.h>

class TerminalEncoding {
public:
    // Reads the codeset of the current LC_CTYPE.
    TerminalEncoding();

    bool IsUtf8() const { return m_utf8; }
    // The bytes to write for a code page 1252 text, one column per input byte.
    std::string Encode(std::string_view cp1252) const;
    std::string Encode(const CString& cp1252) const {
        return Encode(std::string_view(cp1252.GetString(), cp1252.GetLength()));
    }
    // Whether the byte's own character shows (rather than a stand-in).
    bool Shows(unsigned char byte) const { return m_exact[byte]; }
    // The code page byte of a typed character; false when it has none or is a
    // control character.
    static bool Decode(char32_t typed, char& byte);

private:
    bool m_utf8 = false;
    std::array<std::string, 256> m_bytes;
    std::array<bool, 256> m_exact{};
};
