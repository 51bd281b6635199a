#include "KeyDecoder.h"

#include <optional>
#include <string_view>

#include "Curses.h"

namespace {

constexpr unsigned char kEscape = 0x1B;

KeyEvent Code(int key) { return {KEY_CODE_YES, static_cast<wint_t>(key)}; }
KeyEvent Typed(char c) { return {OK, static_cast<wint_t>(static_cast<unsigned char>(c))}; }

// clang-format off
// The final byte of an unmodified CSI or SS3 key ("ESC [ A", "ESC O A").
struct FinalKey { char final; int key; };
constexpr FinalKey kCursorKeys[] = {
    {'A', KEY_UP}, {'B', KEY_DOWN}, {'C', KEY_RIGHT}, {'D', KEY_LEFT},
    {'H', KEY_HOME}, {'F', KEY_END},
    {'P', KEY_F(1)}, {'Q', KEY_F(2)}, {'R', KEY_F(3)}, {'S', KEY_F(4)},
};

// The VT220 numbered keys, "ESC [ n ~" (1 and 7 are Home in different
// terminals, 4 and 8 End).
struct NumberedKey { int number; int key; };
constexpr NumberedKey kNumberedKeys[] = {
    {1, KEY_HOME}, {7, KEY_HOME}, {4, KEY_END}, {8, KEY_END},
    {2, KEY_IC}, {3, KEY_DC}, {5, KEY_PPAGE}, {6, KEY_NPAGE},
    {11, KEY_F(1)}, {12, KEY_F(2)}, {13, KEY_F(3)}, {14, KEY_F(4)}, {15, KEY_F(5)},
    {17, KEY_F(6)}, {18, KEY_F(7)}, {19, KEY_F(8)}, {20, KEY_F(9)}, {21, KEY_F(10)},
    {23, KEY_F(11)}, {24, KEY_F(12)},
};

// The keypad in application mode, "ESC O p" for its 0: what each key shows.
constexpr std::string_view kKeypadFinals = "pqrstuvwxynlkmjoX";
constexpr std::string_view kKeypadShows  = "0123456789.,+-*/=";
// clang-format on

std::optional<KeyEvent> CursorKey(char final) {
    for (const FinalKey& k : kCursorKeys)
        if (k.final == final) return Code(k.key);
    return std::nullopt;
}

std::optional<KeyEvent> NumberedKey(std::string_view digits) {
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    for (const auto& k : kNumberedKeys)
        if (k.number == number) return Code(k.key);
    return std::nullopt;
}

// The keys of the common terminals, for a complete sequence; nothing for a
// modified key or one the form has no use for.
std::optional<KeyEvent> CommonKey(std::string_view sequence) {
    const char intro = sequence[1], final = sequence.back();
    const std::string_view params = sequence.substr(2, sequence.size() - 3);
    if (intro == '[' && params == "[") {  // the Linux console's F1 to F5
        if (final >= 'A' && final <= 'E') return Code(KEY_F(1 + (final - 'A')));
        return std::nullopt;
    }
    if (intro == 'O') {
        if (!params.empty()) return std::nullopt;
        if (final == 'M') return Code(KEY_ENTER);
        const std::size_t at = kKeypadFinals.find(final);
        if (at != std::string_view::npos) return Typed(kKeypadShows[at]);
        return CursorKey(final);
    }
    if (final == '~') return NumberedKey(params);
    if (final == 'Z' && params.empty()) return Code(KEY_BTAB);
    if (params.empty() || params == "1") return CursorKey(final);
    return std::nullopt;
}

bool IsFinal(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }
bool IsParameter(unsigned char byte) { return byte >= 0x20 && byte <= 0x3F; }

}  // namespace

KeyDecoder::KeyDecoder(bool utf8, std::vector<KnownSequence> known)
    : m_utf8(utf8), m_known(std::move(known)) {}

void KeyDecoder::Reset() {
    m_state = State::ground;
    m_sequence.clear();
    m_alt = m_overflow = false;
    m_missing = 0;
    m_mbstate = std::mbstate_t{};
}

void KeyDecoder::Feed(unsigned char byte, std::vector<KeyEvent>& keys) {
    switch (m_state) {
        case State::ground:
            return Ground(byte, keys);
        case State::escape:
            if (byte == '[' || byte == 'O') {
                m_sequence += static_cast<char>(byte);
                m_state = byte == '[' ? State::csi : State::ss3;
            } else if (byte == kEscape) {
                m_alt = true;  // Alt with whatever the second ESC begins
            } else if (byte < 0x80) {
                Reset();  // Alt with a letter, a digit, a blank or a control key
            } else {
                m_alt = true;  // Alt with a character beyond ASCII
                StartCharacter(byte, keys);
            }
            return;
        case State::csi:
            if (byte == '[' && m_sequence.size() == 2) {
                m_sequence += '[';
                m_state = State::linuxKey;
                return;
            }
            [[fallthrough]];
        case State::ss3:
            if (IsParameter(byte)) {
                if (m_sequence.size() < kMaxSequence)
                    m_sequence += static_cast<char>(byte);
                else
                    m_overflow = true;
                return;
            }
            [[fallthrough]];
        case State::linuxKey:
            if (IsFinal(byte)) {
                m_sequence += static_cast<char>(byte);
                return Finish(keys);
            }
            Reset();
            return Ground(byte, keys);
        case State::character:
            return ContinueCharacter(byte, keys);
    }
}

void KeyDecoder::Timeout(std::vector<KeyEvent>& keys) {
    if (m_state == State::escape && !m_alt) keys.push_back({OK, kEscape});
    Reset();
}

void KeyDecoder::Ground(unsigned char byte, std::vector<KeyEvent>& keys) {
    if (byte == kEscape) {
        m_state = State::escape;
        m_sequence.assign(1, static_cast<char>(kEscape));
    } else if (byte < 0x80) {
        keys.push_back({OK, byte});
    } else {
        StartCharacter(byte, keys);
    }
}

void KeyDecoder::StartCharacter(unsigned char byte, std::vector<KeyEvent>& keys) {
    m_state = State::character;
    if (!m_utf8) return ContinueCharacter(byte, keys);
    if (byte >= 0xC2 && byte <= 0xDF)
        m_code = byte & 0x1F, m_missing = 1, m_least = 0x80;
    else if (byte >= 0xE0 && byte <= 0xEF)
        m_code = byte & 0x0F, m_missing = 2, m_least = 0x800;
    else if (byte >= 0xF0 && byte <= 0xF4)
        m_code = byte & 0x07, m_missing = 3, m_least = 0x10000;
    else
        Reset();  // a continuation byte alone, or a byte UTF-8 never has
}

void KeyDecoder::ContinueCharacter(unsigned char byte, std::vector<KeyEvent>& keys) {
    if (!m_utf8) {
        wchar_t wide = 0;
        const char c = static_cast<char>(byte);
        const std::size_t n = std::mbrtowc(&wide, &c, 1, &m_mbstate);
        if (n == static_cast<std::size_t>(-2)) {
            ++m_missing;  // here: the bytes of the character so far
            return;
        }
        if (n == static_cast<std::size_t>(-1)) {
            // A byte the encoding cannot place is dropped; an ASCII one that
            // broke a character begun before it is still a key.
            const bool begun = m_missing > 0;
            Reset();
            if (begun && byte < 0x80) Ground(byte, keys);
            return;
        }
        return Character(static_cast<char32_t>(wide), keys);
    }
    if ((byte & 0xC0) != 0x80) {
        Reset();
        return Ground(byte, keys);
    }
    m_code = (m_code << 6) | (byte & 0x3F);
    if (--m_missing > 0) return;
    const bool surrogate = m_code >= 0xD800 && m_code <= 0xDFFF;
    if (m_code < m_least || surrogate || m_code > 0x10FFFF) return Reset();
    Character(m_code, keys);
}

void KeyDecoder::Character(char32_t c, std::vector<KeyEvent>& keys) {
    if (!m_alt) keys.push_back({OK, static_cast<wint_t>(c)});
    Reset();
}

void KeyDecoder::Finish(std::vector<KeyEvent>& keys) {
    if (!m_alt && !m_overflow) {
        bool found = false;
        for (const auto& [sequence, key] : m_known) {
            if (sequence != m_sequence) continue;
            keys.push_back(Code(key));
            found = true;
            break;
        }
        if (!found)
            if (const std::optional<KeyEvent> key = CommonKey(m_sequence)) keys.push_back(*key);
    }
    Reset();
}
