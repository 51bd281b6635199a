// The bytes a terminal sends for keys, turned into the form's key events.
//
// A key arrives as a character in the locale's encoding, a control byte, or an
// escape sequence (CSI "ESC [ ... final", SS3 "ESC O x", the Linux console's
// "ESC [ [ x"). The decoder knows the sequences of the terminal's own
// description (given by the caller) and, beside them, the common ones of
// VT100/VT220/xterm-like terminals, so that Shift+Tab, Home, End and the
// keypad work under a TERM whose description lacks them.
//
// Contract:
// - Every byte is consumed; nothing makes the decoder stop or throw. What it
//   cannot decode (bytes outside the encoding, a cut UTF-8 character) or does
//   not know (Alt+key, modified keys, Insert, F3 and up, sequences of any
//   length) is dropped whole and yields no event.
// - Escape is only an Escape key when nothing follows it within the wait
//   (the caller reports that with Timeout()); ESC followed by any byte starts a
//   sequence or is Alt with that key, and is dropped if unknown.
// - A sequence broken by a byte it cannot hold is dropped and that byte is
//   read afresh, so a key after a cut sequence is not lost.
// - The keypad in application mode types what its keys show: digits, ".",
//   ",", "+", "-", "*", "/", "=" as characters; its Enter is Enter.
#pragma once

#include <cstddef>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

// The form's key event, in ncurses' terms: `kind` is OK for a character
// (`key` its Unicode code point, or a control byte) and KEY_CODE_YES for a
// key code (`key` a KEY_* value).
struct KeyEvent {
    int kind;
    wint_t key;
    bool operator==(const KeyEvent&) const = default;
};

class KeyDecoder {
public:
    // A sequence the terminal's description gives for a key, and its KEY_*.
    using KnownSequence = std::pair<std::string, int>;

    // `utf8`: the characters come in UTF-8; otherwise in the locale's own
    // multibyte encoding, read with mbrtowc.
    explicit KeyDecoder(bool utf8, std::vector<KnownSequence> known = {});

    // One byte from the terminal; the keys it completes are appended.
    void Feed(unsigned char byte, std::vector<KeyEvent>& keys);
    // No byte came within the wait: a lone ESC is the Escape key, anything
    // else half-read is dropped.
    void Timeout(std::vector<KeyEvent>& keys);
    // Whether bytes are waiting for the rest of their key.
    bool Pending() const { return m_state != State::ground; }
    // Whether what is pending is a lone ESC (which waits less than the rest
    // of a sequence).
    bool AfterEscape() const { return m_state == State::escape; }

private:
    enum class State { ground, escape, csi, ss3, linuxKey, character };
    static constexpr std::size_t kMaxSequence = 64;

    void Ground(unsigned char byte, std::vector<KeyEvent>& keys);
    void StartCharacter(unsigned char byte, std::vector<KeyEvent>& keys);
    void ContinueCharacter(unsigned char byte, std::vector<KeyEvent>& keys);
    void Character(char32_t c, std::vector<KeyEvent>& keys);
    void Finish(std::vector<KeyEvent>& keys);
    void Reset();

    bool m_utf8;
    std::vector<KnownSequence> m_known;
    State m_state = State::ground;
    std::string m_sequence;  // the escape sequence so far, from its ESC
    bool m_alt = false;      // the key being read came after an ESC: Alt+key, dropped
    bool m_overflow = false;
    // A multibyte character being read.
    char32_t m_code = 0;
    int m_missing = 0;  // UTF-8: continuation bytes to come; else: bytes read so far
    char32_t m_least = 0;
    std::mbstate_t m_mbstate{};
};
