// Lines of a file descriptor, read in blocks of 64 KiB.
//
// A line ends at "\n"; a "\r" before it is dropped (files written on Windows),
// and the last line needs no end. Memory is bounded whatever the input: a line
// longer than kMaxLine bytes (not counting that "\r") is skipped to its end,
// its bytes never held, and reported as too long. Zero bytes are ordinary
// bytes.
//
// The search for the end of a line looks at 16 or 8 bytes at a time, and tells
// in the same pass whether the line is all ASCII and whether it holds a tab:
// what the batch needs to know of it before anything else.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// What the batch asks of a line's bytes.
struct LineBytes {
    bool ascii;  // every byte below 0x80: the same text in UTF-8 and in code page 1252
    bool tab;    // a "\t" somewhere: more than one field
};

// Eight bytes at a time, the first byte in the lowest bits whatever the machine.
namespace line_words {

inline constexpr std::uint64_t kOnes = 0x0101010101010101u;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;

inline std::uint64_t Load(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i) swapped |= ((word >> (8 * i)) & 0xFF) << (8 * (7 - i));
        word = swapped;
    }
    return word;
}

// The high bit of each byte of `word` equal to `byte`, exact up to the first
// such byte; above it a byte may be flagged that is not (the borrow of the
// subtraction), so only the lowest flag and whether any is set below a point
// that is exact can be trusted.
inline std::uint64_t BytesEqual(std::uint64_t word, char byte) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(byte));
    return (x - kOnes) & ~x & kHighBits;
}

// The marks of a step of bytes: a bit for each newline, tab and byte above
// 0x7F, the first byte's the lowest. Sixteen bytes a step where the machine
// compares them at once (SSE2, on every x86-64), else eight in a word.
#if defined(__SSE2__)
inline constexpr std::size_t kStep = 16;
inline constexpr int kBitsPerByte = 1;
#else
inline constexpr std::size_t kStep = 8;
inline constexpr int kBitsPerByte = 8;
#endif

struct Marks {
    std::uint64_t newline, tab, high;
};

inline Marks MarksAt(const char* at) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const auto mask = [](__m128i v) { return static_cast<std::uint64_t>(_mm_movemask_epi8(v)); };
    return {mask(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
            mask(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))), mask(bytes)};
#else
    const std::uint64_t word = Load(at);
    return {BytesEqual(word, '\n'), BytesEqual(word, '\t'), word & kHighBits};
#endif
}

}  // namespace line_words

// The same answer for any bytes, looked at in place.
LineBytes ScanLine(std::string_view line);

class LineReader {
public:
    static constexpr std::size_t kMaxLine = 1 << 20;

    explicit LineReader(int fd);

    enum class Result { line, tooLong, end, error };
    // The next line, valid until the next call, and what its bytes are.
    // `error` carries errno.
    Result Next(std::string_view& line, LineBytes& bytes) {
        // The usual line lies whole in the block: its end is looked for, and
        // its bytes told, a step at a time. A step may reach past the bytes
        // read, into the block's slack; what it finds there is not taken.
        using namespace line_words;
        const char* const from = m_block.data() + m_begin;
        const char* const end = m_block.data() + m_end;
        std::uint64_t high = 0, tabs = 0;
        for (const char* at = from; at < end; at += kStep) {
            const Marks marks = MarksAt(at);
            if (marks.newline == 0) {
                high |= marks.high, tabs |= marks.tab;
                continue;
            }
            // The lowest mark is exact, and so is any mark below it.
            const char* const found = at + std::countr_zero(marks.newline) / kBitsPerByte;
            if (found >= end) break;
            const std::uint64_t before = (marks.newline & -marks.newline) - 1;
            high |= marks.high & before, tabs |= marks.tab & before;
            std::size_t length = static_cast<std::size_t>(found - from);
            m_begin += length + 1;
            if (length > 0 && from[length - 1] == '\r') --length;
            line = {from, length};
            bytes = {high == 0, tabs != 0};
            return Result::line;
        }
        return NextAcrossBlocks(line, bytes);
    }
    int Errno() const { return m_errno; }

private:
    Result NextAcrossBlocks(std::string_view& line, LineBytes& bytes);
    bool Fill();
    void Keep(const char* bytes, std::size_t count, bool& tooLong);

    int m_fd;
    std::vector<char> m_block;  // 64 KiB read, and a step of slack after them
    std::size_t m_begin = 0, m_end = 0;
    std::string m_long;  // a line that spans blocks
    bool m_eof = false;
    int m_errno = 0;
};
