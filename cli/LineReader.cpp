#include "LineReader.h"

#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::size_t kBlock = 1 << 16;
constexpr std::size_t kSlack = line_words::kStep;

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

LineBytes ScanLine(std::string_view line) {
    using namespace line_words;
    std::uint64_t high = 0, tabs = 0;
    const char* at = line.data();
    std::size_t left = line.size();
    for (; left >= 8; at += 8, left -= 8) {
        const std::uint64_t word = Load(at);
        high |= word, tabs |= BytesEqual(word, '\t');
    }
    if (left > 0) {
        // The last bytes in a word of their own, the rest of it bytes that
        // are neither high nor tabs.
        char last[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        std::memcpy(last, at, left);
        const std::uint64_t word = Load(last);
        high |= word, tabs |= BytesEqual(word, '\t');
    }
    return {(high & kHighBits) == 0, tabs != 0};
}

LineReader::LineReader(int fd) : m_fd(fd), m_block(kBlock + kSlack) {}

bool LineReader::Fill() {
    m_begin = m_end = 0;
    while (!m_eof) {
        const ssize_t n = ::read(m_fd, m_block.data(), kBlock);
        if (n > 0) {
            m_end = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0)
            m_eof = true;
        else if (errno != EINTR)
            m_errno = errno, m_eof = true;
    }
    return false;
}

void LineReader::Keep(const char* bytes, std::size_t count, bool& tooLong) {
    if (tooLong) return;
    // One byte more than a line may hold: the "\r" that may end it.
    if (m_long.size() + count > kMaxLine + 1) {
        tooLong = true;
        std::string().swap(m_long);  // give the memory back at once
        return;
    }
    m_long.append(bytes, count);
}

LineReader::Result LineReader::NextAcrossBlocks(std::string_view& line, LineBytes& bytes) {
    m_long.clear();
    bool tooLong = false, started = false;
    for (;;) {
        if (m_begin == m_end && !Fill()) {
            if (m_errno != 0) return Result::error;
            if (!started) return Result::end;
            break;  // the last line, with no "\n" after it
        }
        started = true;
        const char* from = m_block.data() + m_begin;
        const std::size_t available = m_end - m_begin;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', available));
        if (newline == nullptr) {
            Keep(from, available, tooLong);
            m_begin = m_end;
            continue;
        }
        const auto length = static_cast<std::size_t>(newline - from);
        m_begin += length + 1;
        if (m_long.empty() && !tooLong) {  // the whole line lies in the block: no copy
            line = WithoutCarriageReturn({from, length});
            if (line.size() > kMaxLine) return Result::tooLong;
            bytes = ScanLine(line);
            return Result::line;
        }
        Keep(from, length, tooLong);
        break;
    }
    if (tooLong) return Result::tooLong;
    line = WithoutCarriageReturn(m_long);
    if (line.size() > kMaxLine) return Result::tooLong;
    bytes = ScanLine(line);
    return Result::line;
}
