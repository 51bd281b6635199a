#include "TerminalSession.h"

#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "Texts.h"

namespace {

// What the signal handlers restore; written once, before they are installed.
termios g_savedModes;
bool g_haveModes = false;
char g_reset[256];
std::size_t g_resetLength = 0;

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                            SIGBUS, SIGFPE,  SIGILL, SIGABRT};
constexpr std::size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];

// The handlers found when the session opened (the default ones, or a
// sanitizer's), put back when it closes and taken by a signal after the
// terminal is restored, so their own report and exit still happen.
struct sigaction g_previous[kSignalCount];

void AppendCapability(const char* name) {
    const char* value = tigetstr(const_cast<char*>(name));
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
    const std::size_t length = std::strlen(value);
    if (g_resetLength + length >= sizeof g_reset) return;
    std::memcpy(g_reset + g_resetLength, value, length);
    g_resetLength += length;
}

// Only async-signal-safe calls: the saved modes, the reset sequences, then
// the signal's own course under the handler that was there before. The
// signal is blocked while this runs, so the one raised here is taken by that
// handler as soon as this returns; a fault that was not sent (a real SIGSEGV)
// happens again on return and goes to it too.
void RestoreTerminal(int signal) {
    if (g_haveModes) tcsetattr(STDIN_FILENO, TCSANOW, &g_savedModes);
    if (g_resetLength > 0) {
        const ssize_t written = write(STDOUT_FILENO, g_reset, g_resetLength);
        (void)written;
    }
    if (signal == SIGINT) _exit(0);
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == signal) sigaction(signal, &g_previous[i], nullptr);
    raise(signal);
}

void InstallHandlers() {
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction action {};
        action.sa_handler = RestoreTerminal;
        sigemptyset(&action.sa_mask);
        sigaction(kSignals[i], &action, &g_previous[i]);
    }
}

void RestoreHandlers() {
    for (std::size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
}

std::string Naming(const char* pattern, const std::string& value) {
    std::string text(pattern);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// Whether the terminal of that kind can put the cursor anywhere (terminfo's
// "cup"); one that cannot, such as "dumb", would show only the last line.
// True when the kind is unknown: newterm then says so.
bool CanAddressCursor(const char* term) {
    int status = 0;
    if (setupterm(term, STDOUT_FILENO, &status) != OK) return true;
    const char* cup = tigetstr(const_cast<char*>("cup"));
    const bool can = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
    del_curterm(cur_term);
    return can;
}

Palette ColourPalette() {
    enum Pair : short { kFrame = 1, kTitle, kField, kFocus, kResult, kButton, kIcon, kWarning };
    start_color();
    use_default_colors();
    init_pair(kFrame, COLOR_CYAN, -1);
    init_pair(kTitle, COLOR_YELLOW, -1);
    init_pair(kField, COLOR_WHITE, COLOR_BLUE);
    init_pair(kFocus, COLOR_BLACK, COLOR_CYAN);
    init_pair(kResult, COLOR_GREEN, -1);
    init_pair(kButton, COLOR_BLACK, COLOR_WHITE);
    init_pair(kIcon, COLOR_GREEN, -1);
    init_pair(kWarning, COLOR_RED, -1);
    Palette p;
    p.frame = COLOR_PAIR(kFrame);
    p.title = COLOR_PAIR(kTitle) | A_BOLD;
    p.field = COLOR_PAIR(kField);
    p.focus = COLOR_PAIR(kFocus) | A_BOLD;
    p.result = COLOR_PAIR(kResult) | A_BOLD;
    p.button = COLOR_PAIR(kButton);
    p.icon = COLOR_PAIR(kIcon) | A_BOLD;
    p.warning = COLOR_PAIR(kWarning) | A_BOLD;
    return p;
}

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::Open(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = kNoTerminal;
        return nullptr;
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        error = kNoTermVariable;
        return nullptr;
    }
    if (!CanAddressCursor(term)) {
        error = Naming(kNoCursorAddressing, term);
        return nullptr;
    }
    g_haveModes = tcgetattr(STDIN_FILENO, &g_savedModes) == 0;
    // Installed before ncurses starts, so that the handlers saved are the
    // program's own (the defaults, or a sanitizer's), not the ones ncurses
    // puts where it finds the defaults.
    InstallHandlers();
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        RestoreHandlers();
        error = Naming(kUnknownTerminal, term);
        return nullptr;
    }
    std::unique_ptr<TerminalSession> session(new TerminalSession(screen));
    return session;
}

TerminalSession::TerminalSession(SCREEN* screen) : m_screen(screen) {
    AppendCapability("sgr0");
    AppendCapability("cnorm");
    AppendCapability("rmkx");
    AppendCapability("rmcup");

    raw();
    noecho();
    nonl();
    // The keys are decoded from the raw bytes (KeyReader), so that a
    // sequence ncurses does not know is never taken for Escape. Meta mode is
    // left as it is: switching it on (xterm's smm) would make Alt set the
    // eighth bit, and Alt+x would type a letter.
    keypad(stdscr, FALSE);
    const char* noColour = std::getenv("NO_COLOR");
    if (has_colors() && (noColour == nullptr || *noColour == '\0')) m_palette = ColourPalette();
}

TerminalSession::~TerminalSession() {
    endwin();
    RestoreHandlers();
    delscreen(m_screen);
}
