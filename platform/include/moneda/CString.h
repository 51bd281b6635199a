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
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include <moneda/export.h>

class MONEDA_API CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(const char* text, int length);
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    CString(char ch, int count = 1);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    // The zero-terminated bytes; an embedded zero ends the text for C readers.
    const char* GetString() const { return m_text.c_str(); }
    const std::string& Str() const { return m_text; }
    std::string_view View() const { return m_text; }

    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch);

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    // First position of the substring or character at or after start, -1 when absent.
    int Find(const CString& sub, int start = 0) const;
    int Find(char ch, int start = 0) const;

    CString& MakeUpper();
    CString& MakeLower();

    // printf-style formatting into this text. Only our own code passes format
    // strings; like the C formatter, a "%c" of the zero byte ends the text.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    CString& operator+=(const CString& other);
    CString& operator+=(const char* other);
    CString& operator+=(char ch);

    friend CString operator+(CString left, const CString& right) { return left += right; }
    friend CString operator+(CString left, const char* right) { return left += right; }
    friend MONEDA_API CString operator+(const char* left, const CString& right);
    friend CString operator+(CString left, char ch) { return left += ch; }
    friend MONEDA_API CString operator+(char ch, const CString& right);

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend auto operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }

private:
    std::string m_text;
};

// Writes the bytes as they are; tests use it to print a text that differs.
MONEDA_API std::ostream& operator<<(std::ostream& out, const CString& text);
