// Exact conversion between the library's code page 1252 texts and the
// toolkit's Unicode, at the boundary of every control.
//
// Bytes 0x00-0x7F and 0xA0-0xFF are the Unicode characters of the same value;
// 0x80-0x9F hold the euro sign (0x80 is U+20AC), typographic quotes, dashes
// and a few letters. The five bytes the code page leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value, as
// the platform does, so every byte comes back unchanged. A Unicode character
// with no place in the code page becomes '?', one for each character (a pair
// of surrogates is one character).
#pragma once

#include <QString>

#include "CString.h"

QString ToUnicode(const CString& text);
CString FromUnicode(const QString& text);
