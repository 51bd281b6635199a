#include "KeyReader.h"

#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "Curses.h"

namespace {

// How long to wait for the rest of a key once its first byte has come: after
// a lone ESC, as ncurses does by default for its own decoding; inside a
// sequence, longer, since a sequence cut by a slow link would otherwise be
// read as keys of its own.
constexpr int kEscapeWaitMs = 25;
constexpr int kSequenceWaitMs = 100;
// Reads that fail in a row before the terminal counts as gone though poll
// does not say so: a guard against spinning, far above any transient failure.
constexpr int kMaxFailures = 100;

struct Capability {
    const char* name;
    int key;
};
constexpr Capability kKeyCapabilities[] = {
    {"kcuu1", KEY_UP},   {"kcud1", KEY_DOWN}, {"kcub1", KEY_LEFT}, {"kcuf1", KEY_RIGHT},
    {"khome", KEY_HOME}, {"kend", KEY_END},   {"kpp", KEY_PPAGE},  {"knp", KEY_NPAGE},
    {"kcbt", KEY_BTAB},  {"kent", KEY_ENTER}, {"kich1", KEY_IC},   {"kdch1", KEY_DC},
    {"kf1", KEY_F(1)},   {"kf2", KEY_F(2)},   {"kf3", KEY_F(3)},   {"kf4", KEY_F(4)},
    {"kf5", KEY_F(5)},   {"kf6", KEY_F(6)},   {"kf7", KEY_F(7)},   {"kf8", KEY_F(8)},
    {"kf9", KEY_F(9)},   {"kf10", KEY_F(10)}, {"kf11", KEY_F(11)}, {"kf12", KEY_F(12)},
};

// The escape sequences the terminal's description gives for the keys.
std::vector<KeyDecoder::KnownSequence> DescribedSequences() {
    std::vector<KeyDecoder::KnownSequence> known;
    for (const Capability& c : kKeyCapabilities) {
        const char* value = tigetstr(const_cast<char*>(c.name));
        if (value == nullptr || value == reinterpret_cast<const char*>(-1)) continue;
        if (value[0] != '\x1B' || value[1] == '\0') continue;
        known.emplace_back(value, c.key);
    }
    return known;
}

bool LocaleIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

bool TerminalGone() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

KeyReader::KeyReader() : m_decoder(LocaleIsUtf8(), DescribedSequences()) {}

bool KeyReader::Next(KeyEvent& key) {
    while (m_ready.empty()) {
        const bool pending = m_decoder.Pending();
        wtimeout(stdscr, !pending ? -1 : m_decoder.AfterEscape() ? kEscapeWaitMs : kSequenceWaitMs);
        const int c = wgetch(stdscr);
        m_decoded.clear();
        if (c == ERR) {
            if (pending) {
                m_decoder.Timeout(m_decoded);
            } else if (TerminalGone() || ++m_failures >= kMaxFailures) {
                return false;
            }
        } else if (c >= KEY_MIN) {
            m_decoded.push_back({KEY_CODE_YES, static_cast<wint_t>(c)});
        } else {
            m_decoder.Feed(static_cast<unsigned char>(c), m_decoded);
        }
        if (c != ERR) m_failures = 0;
        m_ready.insert(m_ready.end(), m_decoded.begin(), m_decoded.end());
    }
    key = m_ready.front();
    m_ready.pop_front();
    return true;
}
