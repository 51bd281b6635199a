// Every text the calculator shows its user, in Spanish, for the window and
// the terminal form alike: the help, the buttons and the system menu (through
// the string table, CorvelloResources.cpp), the terminal form's hints and its
// messages. Code page 1252 ("\xE1" is á); "%s" and "%d" are filled in by the
// face that shows the text.
#pragma once

// The help: what "?" shows, in the window's message box and in the terminal
// form alike, one line each.
inline constexpr const char* kHelpLines[] = {
    "Introduzca el importe total de un recibo factura.",
    "Elija el tipo de IVA, RE y/o IRPF.",
    "Obtendr\xE1 la base y el desglose.",
};

// The string table's texts; "&" marks an access key.
inline constexpr const char* kTextAboutMenu = "Acerca de Corvello";
inline constexpr const char* kTextOk = "Aceptar";
inline constexpr const char* kTextCancel = "Cancelar";
inline constexpr const char* kTextAbort = "&Anular";
inline constexpr const char* kTextRetry = "&Reintentar";
inline constexpr const char* kTextIgnore = "&Omitir";
inline constexpr const char* kTextYes = "&S\xED";
inline constexpr const char* kTextNo = "&No";
inline constexpr const char* kTextRestore = "&Restaurar";
inline constexpr const char* kTextMove = "&Mover";
inline constexpr const char* kTextSize = "&Tama\xF1o";
inline constexpr const char* kTextMinimize = "Mi&nimizar";
inline constexpr const char* kTextMaximize = "Ma&ximizar";
inline constexpr const char* kTextClose = "&Cerrar\tAlt+F4";

// The terminal form's hints on its last line, and its warning when the
// terminal is too small (columns x rows it has, then those it needs).
inline constexpr const char* kCalculatorHint =
    "Tab: campo  Flechas: tipo  ?/F1: ayuda  F2: %s  Intro/Esc: salir";
inline constexpr const char* kAboutHint = "Flechas: desplazar  Intro/Esc: volver";
inline constexpr const char* kHelpHint = "Intro/Esc: volver";
inline constexpr const char* kTooSmall =
    "El terminal es demasiado peque\xF1o: %dx%d; hacen falta %dx%d.";

// The terminal form's messages on standard error, after the program's name.
inline constexpr const char* kTerminalUsage =
    "%s: no admite argumentos\n"
    "La calculadora de facturas espa\xF1olas, en el terminal: escriba el total,\n"
    "pase con Tab a los tipos de IVA, RE e IRPF y elija cada uno con las flechas.\n"
    "Ejemplo: %s\n";
inline constexpr const char* kNoTerminal =
    "la entrada y la salida est\xE1ndar deben ser un terminal";
inline constexpr const char* kNoTermVariable =
    "TERM no est\xE1 definida, as\xED que no se sabe qu\xE9 terminal es";
inline constexpr const char* kUnknownTerminal = "ncurses no conoce ning\xFAn terminal de tipo '%s'";
inline constexpr const char* kNoCursorAddressing =
    "el terminal '%s' no puede mover el cursor, y la calculadora lo necesita "
    "(pruebe con TERM=xterm o TERM=vt100)";
