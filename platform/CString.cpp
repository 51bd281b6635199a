#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ostream>
#include <vector>

#include "aritmetica.h"
#include <moneda/CString.h>

namespace {

// Clamps a caller's position to [0, length].
std::size_t Clamp(int value, std::size_t length) {
    if (value <= 0) return 0;
    return std::min(static_cast<std::size_t>(value), length);
}

}  // namespace

CString::CString(const char* text, int length)
    : m_text(text && length > 0 ? std::string(text, static_cast<std::size_t>(length)) : "") {}

CString::CString(char ch, int count)
    : m_text(count > 0 ? static_cast<std::size_t>(count) : 0, ch) {}

char CString::GetAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_text.size()) return '\0';
    return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_text.size()) return;
    m_text[static_cast<std::size_t>(index)] = ch;
}

CString CString::Left(int count) const {
    return CString(m_text.substr(0, Clamp(count, m_text.size())));
}

CString CString::Right(int count) const {
    std::size_t n = Clamp(count, m_text.size());
    return CString(m_text.substr(m_text.size() - n));
}

CString CString::Mid(int first) const {
    return CString(m_text.substr(Clamp(first, m_text.size())));
}

CString CString::Mid(int first, int count) const {
    std::size_t from = Clamp(first, m_text.size());
    return CString(m_text.substr(from, Clamp(count, m_text.size() - from)));
}

int CString::Find(const CString& sub, int start) const {
    std::size_t from = Clamp(start, m_text.size());
    std::size_t at = m_text.find(sub.m_text, from);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(char ch, int start) const {
    std::size_t from = Clamp(start, m_text.size());
    std::size_t at = m_text.find(ch, from);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString& CString::MakeUpper() {
    for (char& c : m_text) c = moneda_detail::MayusculaAscii(c);
    return *this;
}

CString& CString::MakeLower() {
    for (char& c : m_text) c = moneda_detail::MinusculaAscii(c);
    return *this;
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (needed < 0) {
        va_end(again);
        m_text.clear();
        return;
    }
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, again);
    va_end(again);
    m_text = buffer.data();  // stops at the first zero, as a C string would
}

CString& CString::operator+=(const CString& other) { return Append(other.m_text); }

CString& CString::operator+=(const char* other) { return Append(other ? other : ""); }

CString& CString::operator+=(char ch) { return Append(std::string_view(&ch, 1)); }

CString& CString::Append(std::string_view other) {
    CheckLength(m_text.size() + other.size());
    m_text += other;
    return *this;
}

CString operator+(const char* left, const CString& right) {
    CString result(left);
    return result += right;
}

CString operator+(char ch, const CString& right) {
    CString result(ch, 1);
    return result += right;
}

std::ostream& operator<<(std::ostream& out, const CString& text) { return out << text.Str(); }
