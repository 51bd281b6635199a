// The terminal form's messages on standard error, in code page 1252 like
// every text of the form; they are written in the terminal's encoding
// (TerminalEncoding). "%s" stands for the one value a message names.
#pragma once

inline constexpr const char* kUsageText =
    "%s: no admite argumentos\n"
    "La calculadora de facturas espa\xF1olas en el terminal: escriba el total, pase con\n"
    "Tab a los tipos de IVA, RE e IRPF y el\xEDjalos con las flechas.\n"
    "Ejemplo: %s\n";
inline constexpr const char* kNotATerminal =
    "la entrada y la salida est\xE1ndar han de ser un terminal";
inline constexpr const char* kNoTermVariable =
    "TERM no est\xE1 definida, as\xED que no se sabe qu\xE9 terminal es";
inline constexpr const char* kUnknownTerminal = "ncurses no conoce el terminal \xAB%s\xBB";
inline constexpr const char* kNoCursorAddressing =
    "el terminal \xAB%s\xBB no puede mover el cursor, y la calculadora lo necesita "
    "(pruebe con TERM=xterm o TERM=vt100)";
