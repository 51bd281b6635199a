// CString: a text value of 8-bit characters in code page 1252.
//
// Every byte 0-255 is a plain character, the zero byte included: length and
// comparisons never stop at an embedded zero. Positions and counts are int, as
// callers of the library pass them; every accessor clamps them to the text
// instead of failing, so no call reads outside the text:
//   Left(n), Right(n)   n <= 0 gives "", n beyond the length gives the whole text
//   Mid(first[, count]) first < 0 counts as 0, count is cut at the end of the text
//   GetAt(i)            '\0' for an index outside the text
// MakeUpper and MakeLower change only the ASCII letters a-z and A-Z, so the
// accented letters of code page 1252 ("é" 0xE9, "ñ" 0xF1) keep their case.
//
// A text never holds more than kMaxLength characters, the most GetLength()
// can report. Building a longer one is treated as running out of memory: it
// throws std::bad_alloc, before anything is allocated where the length is
// known in advance.
#pragma once

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <limits>
#include <new>
#include <string>
#include <string_view>

#include <moneda/export.h>

class MONEDA_API CString {
public:
    // The most characters a text holds: what GetLength() can report.
    static constexpr std::size_t kMaxLength = std::numeric_limits<int>::max();

    // Throws std::bad_alloc when a text of `length` characters cannot be held.
    static void CheckLength(std::size_t length) {
        if (length > kMaxLength) throw std::bad_alloc();
    }

    // The empty text.
    CString() = default;
    // The bytes up to the first zero; a null pointer gives the empty text.
    CString(const char* text) : CString(std::string_view(text ? text : "")) {}
    // The first `length` bytes, zeros included; a length of 0 or less gives "".
    CString(const char* text, int length);
    // The bytes of the string, taken over.
    CString(std::string text) : m_text(std::move(text)) { CheckLength(m_text.size()); }
    // The bytes of the view, zeros included.
    CString(std::string_view text) : m_text(Checked(text)) {}
    // `count` copies of the character; "" for a count of 0 or less.
    CString(char ch, int count = 1);

    // The number of bytes.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    // True for the text of no bytes.
    bool IsEmpty() const { return m_text.empty(); }
    // Makes the text empty.
    void Empty() { m_text.clear(); }

    // The zero-terminated bytes; an embedded zero ends the text for C readers.
    const char* GetString() const { return m_text.c_str(); }
    // The bytes as a string, valid while the text lives unchanged.
    const std::string& Str() const { return m_text; }
    // The bytes as a view, valid while the text lives unchanged.
    std::string_view View() const { return m_text; }
    // The bytes as a string, taken over; the text is left empty.
    std::string Release() && { return std::move(m_text); }

    // The byte at `index`, or '\0' outside the text.
    char GetAt(int index) const;
    // GetAt(index).
    char operator[](int index) const { return GetAt(index); }
    // Replaces the byte at `index`; an index outside the text changes nothing.
    void SetAt(int index, char ch);

    // The first `count` bytes.
    CString Left(int count) const;
    // The last `count` bytes.
    CString Right(int count) const;
    // The bytes from `first` to the end.
    CString Mid(int first) const;
    // `count` bytes from `first`, cut at the end of the text.
    CString Mid(int first, int count) const;

    // First position of the substring or character at or after start, -1 when absent.
    int Find(const CString& sub, int start = 0) const;
    int Find(char ch, int start = 0) const;

    // a-z to A-Z in place; other bytes unchanged.
    CString& MakeUpper();
    // A-Z to a-z in place; other bytes unchanged.
    CString& MakeLower();

    // printf-style formatting into this text. Only our own code passes format
    // strings; like the C formatter, a "%c" of the zero byte ends the text.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Appends the other text, zeros included.
    CString& operator+=(const CString& other);
    // Appends the bytes up to the first zero; a null pointer appends nothing.
    CString& operator+=(const char* other);
    // Appends one byte, the zero byte included.
    CString& operator+=(char ch);

    // The two texts joined.
    friend CString operator+(CString left, const CString& right) { return left += right; }
    // The text and the bytes of a C string joined.
    friend CString operator+(CString left, const char* right) { return left += right; }
    // The bytes of a C string and the text joined.
    friend MONEDA_API CString operator+(const char* left, const CString& right);
    // The text and one byte joined.
    friend CString operator+(CString left, char ch) { return left += ch; }
    // One byte and the text joined.
    friend MONEDA_API CString operator+(char ch, const CString& right);

    // Byte for byte equality, embedded zeros included.
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    // Equality with the bytes of a C string; a null pointer equals "".
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    // Order of the bytes taken as unsigned values (char_traits<char>::compare
    // compares as unsigned char); through compare, which every standard
    // library has, where std::string's own <=> is not in all of them yet.
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        return a.m_text.compare(b.m_text) <=> 0;
    }

private:
    CString& Append(std::string_view other);

    static std::string_view Checked(std::string_view text) {
        CheckLength(text.size());
        return text;
    }

    std::string m_text;
};

// Writes the bytes as they are; tests use it to print a text that differs.
MONEDA_API std::ostream& operator<<(std::ostream& out, const CString& text);
