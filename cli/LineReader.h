// Lines of a file descriptor, read in blocks of 64 KiB.
//
// A line ends at "\n"; a "\r" before it is dropped (files written on Windows),
// and the last line needs no end. Memory is bounded whatever the input: a line
// longer than kMaxLine bytes (not counting that "\r") is skipped to its end,
// its bytes never held, and reported as too long. Zero bytes are ordinary
// bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class LineReader {
public:
    static constexpr std::size_t kMaxLine = 1 << 20;

    explicit LineReader(int fd);

    enum class Result { line, tooLong, end, error };
    // The next line, valid until the next call. `error` carries errno.
    Result Next(std::string_view& line);
    int Errno() const { return m_errno; }

private:
    bool Fill();
    void Keep(const char* bytes, std::size_t count, bool& tooLong);

    int m_fd;
    std::vector<char> m_block;
    std::size_t m_begin = 0, m_end = 0;
    std::string m_long;  // a line that spans blocks
    bool m_eof = false;
    int m_errno = 0;
};
