// The form's keys from the terminal: ncurses hands over raw bytes (its own
// key decoding is off) and KeyDecoder turns them into keys, waiting briefly
// after an ESC to tell the Escape key from the start of a sequence. The
// resize notice ncurses makes itself (KEY_RESIZE) passes through.
#pragma once

#include <deque>
#include <vector>

#include "KeyDecoder.h"

class KeyReader {
public:
    // Reads the terminal's key sequences from its description and the
    // encoding from the locale's codeset; call after the session opens.
    KeyReader();

    // The next key; false once no key can come any more (the terminal is
    // gone).
    bool Next(KeyEvent& key);

private:
    KeyDecoder m_decoder;
    std::deque<KeyEvent> m_ready;
    std::vector<KeyEvent> m_decoded;
    int m_failures = 0;  // reads in a row that gave nothing, without a wait
};
