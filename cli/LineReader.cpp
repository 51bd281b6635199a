#include "LineReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t kBlock = 1 << 16;

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

LineReader::LineReader(int fd) : m_fd(fd), m_block(kBlock) {}

bool LineReader::Fill() {
    m_begin = m_end = 0;
    while (!m_eof) {
        const ssize_t n = ::read(m_fd, m_block.data(), m_block.size());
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

LineReader::Result LineReader::Next(std::string_view& line) {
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
            return line.size() > kMaxLine ? Result::tooLong : Result::line;
        }
        Keep(from, length, tooLong);
        break;
    }
    if (tooLong) return Result::tooLong;
    line = WithoutCarriageReturn(m_long);
    return line.size() > kMaxLine ? Result::tooLong : Result::line;
}
