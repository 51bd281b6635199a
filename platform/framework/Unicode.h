// The toolkit's Unicode at the boundary of every control, through the
// library's exact code page 1252 table. A character typed into a control that
// has no place in the code page becomes '?', one for each character (a pair
// of surrogates is one character): a field cannot refuse a keystroke.
#pragma once

#include <QString>

#include <moneda/CString.h>

QString ToUnicode(const CString& text);
CString FromUnicode(const QString& text);
