// The terminal in full-screen mode for the life of one object: ncurses over
// standard input and output, raw keys (Ctrl+C arrives as a key), no echo,
// eight-bit input left undecoded for KeyReader, colours where the terminal
// has them (and NO_COLOR is not set). A terminal that cannot address the
// cursor (TERM=dumb) is refused, as an unknown one is.
//
// The terminal is given back on every way out: the destructor ends the
// full-screen mode, and from the moment the session opens, SIGINT, SIGTERM,
// SIGHUP, SIGQUIT and the crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT) restore the saved terminal settings and the normal screen before
// anything else happens. SIGINT then ends the program with status 0, as
// Ctrl+C does; every other signal takes its default course.
#pragma once

#include <memory>
#include <string>

#include "Curses.h"

// The attributes the painters use; plain video attributes without colours.
struct Palette {
    chtype frame = A_NORMAL;
    chtype title = A_BOLD;
    chtype field = A_UNDERLINE;
    chtype focus = A_REVERSE;
    chtype result = A_BOLD;
    chtype button = A_REVERSE;
    chtype disabled = A_DIM;
    chtype icon = A_BOLD;
    chtype hint = A_DIM;
    chtype warning = A_BOLD;
};

class TerminalSession {
public:
    // nullptr, with the reason in `error` (code page 1252), when standard
    // input and output are not a terminal, ncurses knows no terminal of that
    // TERM, or that terminal cannot address the cursor.
    static std::unique_ptr<TerminalSession> Open(std::string& error);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    const Palette& Colours() const { return m_palette; }

private:
    TerminalSession(SCREEN* screen);

    SCREEN* m_screen;
    Palette m_palette;
};
