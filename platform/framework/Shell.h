// ShellExecuteA: hands a document or address to the desktop's default handler.
//
// "open" (or no verb) hands the target to the desktop through the toolkit's
// opener (QDesktopServices: the freedesktop opener, or the desktop portal
// inside a sandbox): an address with a scheme as it is, anything else as a
// file. No shell reads the target, so no character of it has a meaning of its
// own, and a target that begins with "-" is refused, so it can never pass for
// an option of the opener. The opener picks the program, so the show command
// is the desktop's to decide. The answer follows the platform: above 32 when
// the opener started, else an error number (2 file not found: no target, one
// that begins with "-", or no opener; 31 no association: another verb, or
// parameters, which a document does not take).
#pragma once

#include <functional>

#include "WinDefs.h"

inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_NOASSOC = 31;

using ShellExecuteHandler =
    std::function<HINSTANCE(HWND window, const char* verb, const char* file, const char* parameters,
                            const char* directory, int showCommand)>;

// Installs a handler in place of the desktop opener (tests record the calls);
// returns the previous one. An empty handler restores the desktop opener.
ShellExecuteHandler SetShellExecuteHandler(ShellExecuteHandler handler);

HINSTANCE ShellExecuteA(HWND window, const char* verb, const char* file, const char* parameters,
                        const char* directory, int showCommand);
