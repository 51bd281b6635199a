// The errno values reading and writing a stream can meet (a closed pipe, a
// full disk, a directory given as input, a closed descriptor...), in Spanish.
#include "SystemErrors.h"

#include <cerrno>
#include <cstdio>

namespace {

struct ErrnoText {
    int errnum;
    const char* text;
};

constexpr ErrnoText kTexts[] = {
    {EPIPE, "el otro extremo de la tubería se ha cerrado"},
    {ENOSPC, "no queda espacio en el dispositivo"},
#ifdef EDQUOT  // POSIX systems; Windows has no disk quotas in errno
    {EDQUOT, "se ha agotado la cuota de disco"},
#endif
    {EFBIG, "el archivo ha llegado a su tamaño máximo"},
    {EISDIR, "es un directorio"},
    {EIO, "error de entrada o salida del dispositivo"},
    {EBADF, "el descriptor de archivo no está abierto para esta operación"},
    {EACCES, "permiso denegado"},
    {EPERM, "operación no permitida"},
    {EROFS, "el sistema de archivos es de solo lectura"},
    {EINVAL, "el archivo no admite esta operación"},
    {EAGAIN, "la entrada o la salida no bloquea y no está lista"},
    {ENOMEM, "no queda memoria"},
    {ENXIO, "el dispositivo no existe o no responde"},
    {ENODEV, "el dispositivo no admite esta operación"},
    {ECONNRESET, "el otro extremo ha cortado la conexión"},
    {ENOTCONN, "el socket no está conectado"},
    {ETIMEDOUT, "se agotó el tiempo de espera"},
#ifdef ESTALE  // POSIX systems; Windows has no such errno
    {ESTALE, "el archivo de red ya no existe"},
#endif
};

}  // namespace

const char* SystemErrorText(int errnum) {
    for (const ErrnoText& each : kTexts)
        if (each.errnum == errnum) return each.text;
    // One buffer: a message is written before the next is asked for.
    static char unknown[48];
    std::snprintf(unknown, sizeof unknown, "error del sistema número %d", errnum);
    return unknown;
}
