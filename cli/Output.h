// Standard output in blocks: answers collect in a buffer written out when it
// passes 64 KiB, at the end, or after every line when a person is at the
// terminal. A failed write (a full disk, a closed pipe) is remembered and
// ends the writing; the caller reports it once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <moneda/CString.h>

// True when every byte is ASCII, the same in UTF-8 and in the code page.
// Looked at in words of eight bytes, the last of them overlapping the one
// before where the length is no multiple of eight.
inline bool IsAscii(std::string_view bytes) {
    const char* const p = bytes.data();
    const std::size_t n = bytes.size();
    std::uint64_t any = 0;
    const auto word = [](const char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) any |= word(p + i);
        any |= word(p + n - 8);
    } else {
        for (std::size_t i = 0; i < n; ++i) any |= static_cast<unsigned char>(p[i]);
    }
    return (any & 0x8080808080808080u) == 0;
}

// memcpy, with the short copies that most answers are done in words
// instead of through a call: the first and last bytes of the range, as
// words that may overlap.
inline void CopyBytes(char* out, const char* in, std::size_t n) {
    if (n > 32) {
        std::memcpy(out, in, n);
    } else if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) std::memcpy(out + i, in + i, 8);
        std::memcpy(out + n - 8, in + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(out, in, 4);
        std::memcpy(out + n - 4, in + n - 4, 4);
    } else if (n > 0) {
        out[0] = in[0];
        out[n / 2] = in[n / 2];
        out[n - 1] = in[n - 1];
    }
}

class Output {
public:
    // Output collects up to this many bytes before it is written.
    static constexpr std::size_t kBlock = 1 << 16;

    explicit Output(int fd, bool flushEachLine);
    ~Output();

    void Append(std::string_view bytes) {
        CopyBytes(Room(bytes.size()), bytes.data(), bytes.size());
        m_used += bytes.size();
    }
    // The first `size` bytes of a short text kept in 16: all 16 are copied
    // as one block.
    void AppendBlock(const char (&bytes)[16], std::size_t size) {
        std::memcpy(Room(16), bytes, 16);
        m_used += size;
    }
    void Append(char c) {
        *Room(1) = c;
        ++m_used;
    }
    // Code page 1252 text in UTF-8; ASCII, the usual answer, is the same bytes.
    void AppendText(std::string_view cp1252) {
        if (IsAscii(cp1252)) return Append(cp1252);
        AppendConverted(cp1252);
    }
    // A JSON string: quoted, with '"', '\\' and the control characters escaped.
    void AppendJsonString(std::string_view utf8);
    void AppendJsonText(std::string_view cp1252);

    // Ends the answer line.
    void EndLine() {
        Append('\n');
        LineEnded();
    }
    // The answer line has been written with its end.
    void LineEnded() {
        if (m_used >= m_flushAt) Flush();
    }
    bool Flush();
    bool Failed() const { return m_failed; }
    int Errno() const { return m_errno; }  // of the failed write

private:
    void AppendConverted(std::string_view cp1252);

    // Space for `count` more bytes at the end of the output.
    char* Room(std::size_t count) {
        if (m_used + count > m_buffer.size())
            m_buffer.resize(std::max(2 * m_buffer.size(), m_used + count));
        return m_buffer.data() + m_used;
    }

    int m_fd;
    std::size_t m_flushAt;  // 1 when every line is written out at once
    bool m_failed = false;
    int m_errno = 0;
    std::string m_buffer;  // its whole size is room; the first m_used bytes are output
    std::size_t m_used = 0;
    std::string m_scratch;
};
