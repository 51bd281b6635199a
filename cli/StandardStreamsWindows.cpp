// The Windows side of StandardStreams.h. This file alone in the command
// includes <windows.h>, and it includes none of the library's headers, whose
// names (CString, LCID, HRESULT) the system's headers also declare.
#include "StandardStreams.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
// clang-format off
#include <windows.h>  // first: <shellapi.h> needs it
#include <shellapi.h>
// clang-format on
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {

std::string Utf8(const wchar_t* wide) {
    const int length = static_cast<int>(std::wcslen(wide));
    if (length == 0) return {};
    // A lone surrogate has no UTF-8 form; it becomes U+FFFD, which the
    // command then reports as a character code page 1252 cannot hold.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

bool IsConsole(DWORD which) {
    DWORD mode;
    return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

UINT g_outputCodePage = 0, g_inputCodePage = 0;

void GiveBackCodePages() {
    if (g_outputCodePage != 0) SetConsoleOutputCP(g_outputCodePage);
    if (g_inputCodePage != 0) SetConsoleCP(g_inputCodePage);
}

}  // namespace

std::vector<std::string> ArgumentsInUtf8(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void PrepareStandardStreams() {
    const bool consoleIn = IsConsole(STD_INPUT_HANDLE);
    const bool consoleOut = IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE);
    if (consoleOut) {
        g_outputCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
    if (consoleIn) {
        g_inputCodePage = GetConsoleCP();
        SetConsoleCP(CP_UTF8);
    }
    if (consoleIn || consoleOut) std::atexit(GiveBackCodePages);

    // A console's input stays in text mode: there Ctrl-Z at the start of a
    // line is how a user ends the input, as Ctrl-D is on a POSIX terminal.
    if (!consoleIn) _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
