// The terminal form's layout of the dialog templates in cells and its
// decoding of the bytes keys send; the form itself is driven in tmux by
// terminal_check.sh.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "Curses.h"
#include "KeyDecoder.h"
#include "Layout.h"
#include "resource.h"

namespace {

std::string Describe(const ControlTemplate& c, const CellRect& r) {
    return std::string("control ") + std::to_string(c.id) + " \"" + (c.text ? c.text : "") +
           "\" at row " + std::to_string(r.row) + " col " + std::to_string(r.col) + " " +
           std::to_string(r.rows) + "x" + std::to_string(r.cols);
}

void ExpectNoOverlapInside(const DialogTemplate& dialog) {
    const CellLayout layout = LayOutInCells(dialog);
    ASSERT_EQ(layout.cells.size(), dialog.controls.size());
    for (std::size_t i = 0; i < layout.cells.size(); ++i) {
        const CellRect& r = layout.cells[i];
        EXPECT_TRUE(r.row >= 0 && r.col >= 0 && r.Bottom() <= layout.rows &&
                    r.Right() <= layout.cols)
            << Describe(dialog.controls[i], r) << " outside " << layout.rows << "x" << layout.cols;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(CellsMeet(dialog.controls[i], r, dialog.controls[j], layout.cells[j]))
                << Describe(dialog.controls[i], r) << " meets "
                << Describe(dialog.controls[j], layout.cells[j]);
    }
}

const CellRect& CellOf(const DialogTemplate& dialog, const CellLayout& layout, int id,
                       const char* text = nullptr) {
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlTemplate& c = dialog.controls[i];
        if (c.id == id && (text == nullptr || (c.text && std::string(c.text) == text)))
            return layout.cells[i];
    }
    ADD_FAILURE() << "no control " << id << (text ? text : "");
    static const CellRect none;
    return none;
}

}  // namespace

TEST(TerminalLayout, NoTwoControlsShareACellInEitherDialog) {
    for (UINT id : {IDD_MAIN, IDD_ABOUTBOX}) {
        SCOPED_TRACE("dialog " + std::to_string(id));
        const DialogTemplate* dialog = AfxFindDialogTemplate(id);
        ASSERT_NE(dialog, nullptr);
        ExpectNoOverlapInside(*dialog);
    }
}

TEST(TerminalLayout, CalculatorKeepsItsProportionsAndRows) {
    const DialogTemplate& main = *AfxFindDialogTemplate(IDD_MAIN);
    const CellLayout layout = LayOutInCells(main);
    // 142 x 134 dialog units: 35,5 columns and 16,75 rows, rounded up.
    EXPECT_EQ(layout.cols, 36);
    EXPECT_EQ(layout.rows, 17);
    // Each label shares its row with its list and its amount, top to bottom.
    struct Line {
        const char* label;
        int list;
        int amount;
    };
    const Line lines[] = {{"BASE", 0, IDC_BASE_AMOUNT},
                          {"+ IVA", IDC_IVA, IDC_IVA_AMOUNT},
                          {"+ RE", IDC_RE, IDC_RE_AMOUNT},
                          {"- IRPF", IDC_IRPF, IDC_IRPF_AMOUNT},
                          {"TOTAL", 0, IDC_TOTAL}};
    int previous = -1;
    for (const Line& line : lines) {
        const int row = CellOf(main, layout, IDC_STATIC, line.label).row;
        EXPECT_EQ(CellOf(main, layout, line.amount).row, row) << line.label;
        if (line.list) {
            EXPECT_EQ(CellOf(main, layout, line.list).row, row) << line.label;
        }
        EXPECT_GT(row, previous) << line.label;
        previous = row;
    }
}

TEST(TerminalLayout, SeparatesControlsThatRoundIntoTheSameCells) {
    using K = ControlKind;
    // Two labels a unit apart round to one row; a label on a group box's
    // lower edge would sit on its frame.
    const DialogTemplate dialog{900,
                                "t",
                                0,
                                0,
                                100,
                                80,
                                0,
                                0,
                                "MS Sans Serif",
                                8,
                                {
                                    {IDC_STATIC, K::Static, "uno", 4, 4, 40, 8},
                                    {IDC_STATIC, K::Static, "dos", 4, 5, 40, 8},
                                    {IDC_STATIC, K::GroupBox, "caja", 0, 24, 100, 40, BS_GROUPBOX},
                                    {IDC_STATIC, K::Static, "dentro", 8, 53, 40, 8},
                                    {IDC_STATIC, K::Static, "debajo", 8, 65, 40, 8},
                                }};
    ExpectNoOverlapInside(dialog);
    const CellLayout layout = LayOutInCells(dialog);
    EXPECT_NE(layout.cells[0].row, layout.cells[1].row);
    EXPECT_LT(layout.cells[3].Bottom(), layout.cells[2].Bottom())
        << "the group box encloses its label";
}

TEST(TerminalLayout, AFieldShowsTheStretchOfItsTextThatHoldsTheCursor) {
    struct Case {
        const char* text;
        int width;
        bool right;
        int cursor;
        const char* shown;
        int cursorCol;
    };
    // clang-format off
    const Case cases[] = {
        {"1210",      6, true,  4,  "  1210", 5},  // after a text at the right edge: its last cell
        {"1210",      6, true,  0,  "  1210", 2},
        {"1210",      6, false, 4,  "1210  ", 4},
        {"123456789", 5, true,  -1, "<6789",  4},  // no cursor: the end
        {"123456789", 5, true,  9,  "<6789",  4},
        {"123456789", 5, true,  6,  "<6789",  2},
        {"123456789", 5, true,  0,  "1234>",  0},  // before the end's stretch: from the start
        {"123456789", 5, true,  2,  "1234>",  2},
        {"123456789", 5, true,  3,  "<234>",  3},  // then scrolled, the cursor before the mark
        {"123456789", 5, false, 4,  "<345>",  3},
        {"123",       2, true,  0,  "<3",     0},  // too narrow for two marks: the end
        {"123",       0, true,  0,  "",       0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const FieldView view = ViewField(c.text, c.width, c.right, c.cursor, '<', '>');
        EXPECT_STREQ(view.shown.GetString(), c.shown)
            << c.text << " in " << c.width << ", cursor " << c.cursor;
        EXPECT_EQ(view.cursorCol, c.cursorCol)
            << c.text << " in " << c.width << ", cursor " << c.cursor;
    }
}

// What a terminal sends, one key's bytes per chunk with a pause after each
// (the decoder's Timeout), and the keys the form gets.
struct KeyCase {
    const char* what;
    std::vector<std::string> chunks;
    std::vector<KeyEvent> keys;
    bool utf8 = true;
};

KeyEvent Char(wint_t c) { return {OK, c}; }
KeyEvent Code(int key) { return {KEY_CODE_YES, static_cast<wint_t>(key)}; }

std::string Describe(const std::vector<KeyEvent>& keys) {
    std::string text;
    for (const KeyEvent& k : keys)
        text += (k.kind == OK ? " char " : " code ") + std::to_string(k.key);
    return text.empty() ? " (none)" : text;
}

TEST(KeyDecoder, KnownKeysPassAndEverythingElseIsDroppedWithoutLosingTheNext) {
    const std::string digits(200, '1');
    const std::vector<KeyCase> cases = {
        {"plain keys",
         {"a", "1", "\t", "\r", "\x7f", "\x03"},
         {Char('a'), Char('1'), Char('\t'), Char('\r'), Char(0x7F), Char(3)}},
        {"a lone Escape", {"\x1b"}, {Char(0x1B)}},
        {"Alt+letter, Alt+digit, Alt+Space",
         {"\x1bx",
          "\x1b"
          "5",
          "\x1b ", "7"},
         {Char('7')}},
        {"Alt+Escape and Alt+arrow", {"\x1b\x1b", "\x1b\x1b[A", "7"}, {Char('7')}},
        {"Alt+n with a tilde", {"\x1b\xc3\xb1", "7"}, {Char('7')}},
        {"arrows, both modes",
         {"\x1b[A", "\x1bOB", "\x1b[C", "\x1bOD"},
         {Code(KEY_UP), Code(KEY_DOWN), Code(KEY_RIGHT), Code(KEY_LEFT)}},
        {"Home and End, every form",
         {"\x1b[1~", "\x1b[4~", "\x1b[H", "\x1bOF", "\x1b[7~", "\x1b[8~"},
         {Code(KEY_HOME), Code(KEY_END), Code(KEY_HOME), Code(KEY_END), Code(KEY_HOME),
          Code(KEY_END)}},
        {"Shift+Tab without kcbt", {"\x1b[Z"}, {Code(KEY_BTAB)}},
        {"page keys, Insert, Delete, F1, F2, F5, F12",
         {"\x1b[5~", "\x1b[6~", "\x1b[2~", "\x1b[3~", "\x1bOP", "\x1b[12~", "\x1b[15~", "\x1b[24~"},
         {Code(KEY_PPAGE), Code(KEY_NPAGE), Code(KEY_IC), Code(KEY_DC), Code(KEY_F(1)),
          Code(KEY_F(2)), Code(KEY_F(5)), Code(KEY_F(12))}},
        {"the Linux console's F1", {"\x1b[[A"}, {Code(KEY_F(1))}},
        {"modified keys are unknown",
         {"\x1b[1;5A", "\x1b[3;2~", "\x1b[99~", "\x1b[?1u", "7"},
         {Char('7')}},
        {"the keypad in application mode",
         {"\x1bOq", "\x1bOp", "\x1bOn", "\x1bOl", "\x1bOk", "\x1bOM"},
         {Char('1'), Char('0'), Char('.'), Char(','), Char('+'), Code(KEY_ENTER)}},
        {"UTF-8 characters",
         {"\xc3\xb1", "\xe2\x82\xac", "\xf0\x9f\x98\x80"},
         {Char(0xF1), Char(0x20AC), Char(0x1F600)}},
        {"stray bytes", {"\xf1", "\x80", "\xff", "\xc0\xaf", "\xed\xa0\x80", "7"}, {Char('7')}},
        {"a character cut by a key",
         {"\xe2\x82"
          "8",
          "\xc3\x1b[A"},
         {Char('8'), Code(KEY_UP)}},
        {"a sequence cut by a key", {"\x1b[12\x1b[B", "\x1bO\x7f"}, {Code(KEY_DOWN), Char(0x7F)}},
        {"a sequence cut by a pause", {"\x1b[1", ";5", "x"}, {Char(';'), Char('5'), Char('x')}},
        {"a sequence of any length", {"\x1b[" + digits + "A", "b"}, {Char('b')}},
        {"non-ASCII bytes under the C locale",
         {"\xc3\xb1", "\xe2\x82\xac", "a"},
         {Char('a')},
         false},
    };
    std::setlocale(LC_CTYPE, "C");
    for (const KeyCase& c : cases) {
        KeyDecoder decoder(c.utf8);
        std::vector<KeyEvent> keys;
        for (const std::string& chunk : c.chunks) {
            for (const char byte : chunk) decoder.Feed(static_cast<unsigned char>(byte), keys);
            decoder.Timeout(keys);
        }
        EXPECT_EQ(keys, c.keys) << c.what << ": got" << Describe(keys) << ", expected"
                                << Describe(c.keys);
        EXPECT_FALSE(decoder.Pending()) << c.what;
    }
}

TEST(KeyDecoder, TheTerminalsOwnSequencesComeFirst) {
    KeyDecoder decoder(true, {{"\x1bOw", KEY_F(9)}, {"\x1b[25~", KEY_F(13)}});
    std::vector<KeyEvent> keys;
    for (const char byte : std::string("\x1bOw\x1b[25~\x1bOx"))
        decoder.Feed(static_cast<unsigned char>(byte), keys);
    EXPECT_EQ(keys, (std::vector<KeyEvent>{Code(KEY_F(9)), Code(KEY_F(13)), Char('8')}))
        << Describe(keys);
}
