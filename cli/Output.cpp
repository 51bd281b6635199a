#include "Output.h"

#include <cerrno>

#include <unistd.h>

#include <moneda/Codepage1252.h>

namespace {

constexpr std::size_t kBlock = 1 << 16;

}  // namespace

Output::Output(int fd, bool flushEachLine) : m_fd(fd), m_flushEachLine(flushEachLine) {
    m_buffer.reserve(kBlock + 4096);
}

Output::~Output() { Flush(); }

void Output::AppendText(const CString& text) { TextoAUtf8(text, m_buffer); }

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

void Output::AppendJsonText(const CString& text) {
    m_scratch.clear();
    TextoAUtf8(text, m_scratch);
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
