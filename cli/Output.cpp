#include "Output.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <unistd.h>

#include <moneda/Codepage1252.h>

namespace {

constexpr std::size_t kBlock = 1 << 16;

// How many bytes at the front are ASCII, eight at a time.
std::size_t AsciiPrefix(std::string_view s) {
    std::size_t i = 0;
    for (std::uint64_t word; i + 8 <= s.size(); i += 8) {
        std::memcpy(&word, s.data() + i, 8);
        if (word & 0x8080808080808080u) break;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

}  // namespace

Output::Output(int fd, bool flushEachLine) : m_fd(fd), m_flushEachLine(flushEachLine) {
    m_buffer.reserve(kBlock + 4096);
}

Output::~Output() { Flush(); }

void Output::AppendText(std::string_view cp1252) {
    // Runs of ASCII go in whole; each byte above them is the code page's
    // character, written in UTF-8 (two bytes below U+0800, three above).
    while (!cp1252.empty()) {
        const std::size_t run = AsciiPrefix(cp1252);
        m_buffer.append(cp1252.substr(0, run));
        if (run == cp1252.size()) break;
        const char32_t c = Cp1252AUnicode(static_cast<unsigned char>(cp1252[run]));
        if (c < 0x800) {
            m_buffer.push_back(static_cast<char>(0xC0 | (c >> 6)));
        } else {
            m_buffer.push_back(static_cast<char>(0xE0 | (c >> 12)));
            m_buffer.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        }
        m_buffer.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        cp1252.remove_prefix(run + 1);
    }
}

void Output::AppendJsonString(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    m_buffer.push_back('"');
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_buffer.push_back('\\');
            m_buffer.push_back(c);
        } else if (c == '\t') {
            m_buffer.append("\\t");
        } else if (byte < 0x20 || byte == 0x7F) {
            m_buffer.append("\\u00");
            m_buffer.push_back(kHex[byte >> 4]);
            m_buffer.push_back(kHex[byte & 0xF]);
        } else {
            m_buffer.push_back(c);
        }
    }
    m_buffer.push_back('"');
}

void Output::AppendJsonText(std::string_view cp1252) {
    if (IsAscii(cp1252)) return AppendJsonString(cp1252);
    m_scratch.clear();
    TextoAUtf8(CString(cp1252), m_scratch);
    AppendJsonString(m_scratch);
}

void Output::EndLine() {
    m_buffer.push_back('\n');
    if (m_flushEachLine || m_buffer.size() >= kBlock) Flush();
}

bool Output::Flush() {
    std::size_t written = 0;
    while (!m_failed && written < m_buffer.size()) {
        const ssize_t n = ::write(m_fd, m_buffer.data() + written, m_buffer.size() - written);
        if (n >= 0) written += static_cast<std::size_t>(n);
        else if (errno != EINTR) m_failed = true;
    }
    m_buffer.clear();
    return !m_failed;
}
