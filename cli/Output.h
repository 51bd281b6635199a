// Standard output in blocks: answers collect in a buffer written out when it
// passes 64 KiB, at the end, or after every line when a person is at the
// terminal. A failed write (a full disk, a closed pipe) is remembered and
// ends the writing; the caller reports it once.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include <moneda/CString.h>

// True when every byte is ASCII, the same in UTF-8 and in the code page.
inline bool IsAscii(std::string_view bytes) {
    unsigned char any = 0;
    for (const char c : bytes) any |= static_cast<unsigned char>(c);  // no early exit: vectorises
    return any < 0x80;
}

class Output {
public:
    // Output collects up to this many bytes before it is written.
    static constexpr std::size_t kBlock = 1 << 16;

    explicit Output(int fd, bool flushEachLine);
    ~Output();

    void Append(std::string_view bytes) {
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        m_used += bytes.size();
    }
    void Append(char c) {
        *Room(1) = c;
        ++m_used;
    }
    // Code page 1252 text in UTF-8.
    void AppendText(std::string_view cp1252);
    // A JSON string: quoted, with '"', '\\' and the control characters escaped.
    void AppendJsonString(std::string_view utf8);
    void AppendJsonText(std::string_view cp1252);

    // Ends the answer line.
    void EndLine() {
        Append('\n');
        if (m_flushEachLine || m_used >= kBlock) Flush();
    }
    bool Flush();
    bool Failed() const { return m_failed; }
    int Errno() const { return m_errno; }  // of the failed write

private:
    // Space for `count` more bytes at the end of the output.
    char* Room(std::size_t count) {
        if (m_used + count > m_buffer.size())
            m_buffer.resize(std::max(2 * m_buffer.size(), m_used + count));
        return m_buffer.data() + m_used;
    }

    int m_fd;
    bool m_flushEachLine;
    bool m_failed = false;
    int m_errno = 0;
    std::string m_buffer;  // its whole size is room; the first m_used bytes are output
    std::size_t m_used = 0;
    std::string m_scratch;
};
