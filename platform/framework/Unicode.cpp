#include "Unicode.h"

#include <QList>

#include <moneda/Codepage1252.h>

QString ToUnicode(const CString& text) {
    QString out;
    out.reserve(text.GetLength());
    for (unsigned char byte : text.View()) out.append(QChar(char16_t(Cp1252AUnicode(byte))));
    return out;
}

CString FromUnicode(const QString& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t ch : text.toUcs4()) {
        char byte;
        out.push_back(UnicodeACp1252(ch, byte) ? byte : '?');
    }
    return CString(std::move(out));
}
