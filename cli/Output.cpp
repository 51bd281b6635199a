#include "Output.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>

#include <moneda/Codepage1252.h>

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

}  // namespace

Output::Output(int fd, bool flushEachLine) : m_fd(fd), m_flushAt(flushEachLine ? 1 : kBlock) {
    m_buffer.resize(2 * kBlock);
}

Output::~Output() { Flush(); }

void Output::AppendConverted(std::string_view cp1252) {
    // Eight bytes are copied at a time; the ASCII ones among them stand as
    // they are, up to the first byte above them, which is the code page's
    // character, written in UTF-8 (two bytes below U+0800, three above).
    // Writing eight bytes where fewer are kept stays within the room taken,
    // three bytes for each byte still to come and eight more.
    const char* in = cp1252.data();
    const char* const end = in + cp1252.size();
    char* out = Room(3 * cp1252.size() + 8);
    for (;;) {
        unsigned char byte;
        if (end - in >= 8) {
            std::uint64_t word;
            std::memcpy(&word, in, 8);
            std::memcpy(out, in, 8);
            const std::uint64_t high = word & kHighBits;
            if (high == 0) {
                in += 8, out += 8;
                continue;
            }
            const int ascii =
                (std::endian::native == std::endian::little ? std::countr_zero(high)
                                                            : std::countl_zero(high)) /
                8;
            in += ascii, out += ascii;
            byte = static_cast<unsigned char>(*in++);
        } else {
            if (in == end) break;
            // The last eight bytes of a text that has them, when ASCII, as one
            // word: those of them already written are the same bytes, and the
            // word is written over them.
            const std::ptrdiff_t left = end - in;
            if (cp1252.size() >= 8) {
                std::uint64_t word;
                std::memcpy(&word, end - 8, 8);
                if ((word & kHighBits) == 0) {
                    std::memcpy(out + left - 8, end - 8, 8);
                    out += left;
                    break;
                }
            }
            byte = static_cast<unsigned char>(*in++);
            if (byte < 0x80) {
                *out++ = static_cast<char>(byte);
                continue;
            }
        }
        const char32_t c = Cp1252AUnicode(byte);
        if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
        } else {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    m_used = static_cast<std::size_t>(out - m_buffer.data());
}

void Output::AppendJsonString(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    char* out = Room(6 * utf8.size() + 2);
    *out++ = '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            *out++ = '\\';
            *out++ = c;
        } else if (c == '\t') {
            *out++ = '\\';
            *out++ = 't';
        } else if (byte < 0x20 || byte == 0x7F) {
            std::memcpy(out, "\\u00", 4);
            out[4] = kHex[byte >> 4];
            out[5] = kHex[byte & 0xF];
            out += 6;
        } else {
            *out++ = c;
        }
    }
    *out++ = '"';
    m_used = static_cast<std::size_t>(out - m_buffer.data());
}

void Output::AppendJsonText(std::string_view cp1252) {
    if (IsAscii(cp1252)) return AppendJsonString(cp1252);
    m_scratch.clear();
    TextoAUtf8(CString(cp1252), m_scratch);
    AppendJsonString(m_scratch);
}

bool Output::Flush() {
    std::size_t written = 0;
    while (!m_failed && written < m_used) {
        const ssize_t n = ::write(m_fd, m_buffer.data() + written, m_used - written);
        if (n >= 0)
            written += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            m_failed = true, m_errno = errno;
    }
    m_used = 0;
    return !m_failed;
}
