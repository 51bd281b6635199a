// The calculator's help: what "?" shows, in the window's message box and in
// the terminal form alike. Code page 1252 ("\xE1" is á).
#pragma once

#include <moneda/CString.h>

inline constexpr const char* kHelpLines[] = {
    "Introduzca el importe total de un recibo factura.",
    "Elija el tipo de IVA, RE y/o IRPF.",
    "Obtendr\xE1 la base y el desglose.",
};

// The three lines joined by "\r\n", as the message box takes them.
inline CString HelpText() {
    CString text;
    for (const char* line : kHelpLines) {
        if (!text.IsEmpty()) text += "\r\n";
        text += line;
    }
    return text;
}
