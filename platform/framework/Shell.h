// ShellExecuteA: hands a document or address to the desktop's default handler.
//
// "open" (or no verb) starts the freedesktop opener, xdg-open, with the target
// as its one argument: no shell reads the target, so no character of it has a
// meaning of its own. The opener picks the program, so the show command is
// the desktop's to decide. The answer follows the platform: above 32 when the
// opener started, else an error number (2 file not found: no target or no
// opener; 31 no association: another verb, or parameters, which a document
// does not take).
#pragma once

#include <functional>

#include "WinDefs.h"

inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_NOASSOC = 31;

using ShellExecuteHandler = std::function<HINSTANCE(HWND window, const char* verb, const char* file,
                                                    const char* parameters, const char* directory,
                                                    int showCommand)>;

// Installs a handler in place of the desktop opener (tests record the calls);
// returns the previous one. An empty handler restores the desktop opener.
ShellExecuteHandler SetShellExecuteHandler(ShellExecuteHandler handler);

HINSTANCE ShellExecuteA(HWND window, const char* verb, const char* file, const char* parameters,
                        const char* directory, int showCommand);
