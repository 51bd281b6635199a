// The platform's order for the items of a sorted list (CBS_SORT): texts
// compared character by character after simple Unicode case folding, then
// the shorter first; a new item goes after the items equal to it. Both the
// window's lists and the engine's rate lists place items by it, so every face
// shows them in one order.
//
// Texts are code page 1252; each byte is compared as its Unicode character
// (the euro sign, 0x80, is U+20AC and sorts after every letter). Folding
// changes A-Z, the accented capitals of Latin-1, Š, Œ, Ž and Ÿ into their
// small letters, and µ into the Greek small mu, as Unicode's simple folding
// does; ß and every other character stay as they are.
#pragma once

#include <algorithm>

#include <moneda/CString.h>
#include <moneda/Codepage1252.h>

inline char32_t FoldListCase(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
        case 0xB5:
            return 0x3BC;
        case 0x152:
        case 0x160:
        case 0x17D:
            return c + 1;
        case 0x178:
            return 0xFF;
        default:
            return c;
    }
}

// <0, 0 or >0, as for strcmp.
inline int CompareListItems(const CString& a, const CString& b) {
    const int n = std::min(a.GetLength(), b.GetLength());
    for (int i = 0; i < n; ++i) {
        const char32_t ca = FoldListCase(Cp1252AUnicode(static_cast<unsigned char>(a[i])));
        const char32_t cb = FoldListCase(Cp1252AUnicode(static_cast<unsigned char>(b[i])));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.GetLength() - b.GetLength();
}

// Whether `item` starts with `prefix`, compared as above: how typing picks
// an item of a list without an edit field.
inline bool ListItemStartsWith(const CString& item, const CString& prefix) {
    return prefix.GetLength() <= item.GetLength() &&
           CompareListItems(item.Left(prefix.GetLength()), prefix) == 0;
}
