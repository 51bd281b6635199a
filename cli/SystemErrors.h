// The system's errors in the command's own Spanish words, for the messages
// "moneda: no se pudo escribir la salida: ...". The C library's own texts
// (strerror) follow the machine's locale and are English under C.
#pragma once

// A short Spanish text for an errno value; one that is not in the table is
// named by its number.
const char* SystemErrorText(int errnum);
