#include <gtest/gtest.h>

#include <limits>
#include <new>

#include <moneda/CString.h>

TEST(CString, EmbeddedZeroAndHighBytesAreCharacters) {
    const char bytes[] = {'a', '\0', '\xF1', '\xFF'};
    CString text(bytes, 4);
    EXPECT_EQ(text.GetLength(), 4);
    EXPECT_EQ(text.GetAt(1), '\0');
    EXPECT_EQ(text.GetAt(2), '\xF1');
    EXPECT_EQ(text.Find('\xFF'), 3);
    EXPECT_FALSE(text == CString("a"));
}

TEST(CString, AccessorsClampToTheText) {
    CString text("abcdef");
    EXPECT_EQ(text.Left(2), "ab");
    EXPECT_EQ(text.Left(0), "");
    EXPECT_EQ(text.Left(-3), "");
    EXPECT_EQ(text.Left(99), "abcdef");
    EXPECT_EQ(text.Right(2), "ef");
    EXPECT_EQ(text.Right(-1), "");
    EXPECT_EQ(text.Right(99), "abcdef");
    EXPECT_EQ(text.Mid(4), "ef");
    EXPECT_EQ(text.Mid(-5), "abcdef");
    EXPECT_EQ(text.Mid(99), "");
    EXPECT_EQ(text.Mid(2, 2), "cd");
    EXPECT_EQ(text.Mid(4, 99), "ef");
    EXPECT_EQ(text.Mid(1, -1), "");
    EXPECT_EQ(text.GetAt(-1), '\0');
    EXPECT_EQ(text.GetAt(6), '\0');
}

TEST(CString, FindGivesFirstPositionOrMinusOne) {
    CString text("a-b-c");
    EXPECT_EQ(text.Find("-"), 1);
    EXPECT_EQ(text.Find("-", 2), 3);
    EXPECT_EQ(text.Find("x"), -1);
    EXPECT_EQ(text.Find(""), 0);
    EXPECT_EQ(text.Find('c'), 4);
    EXPECT_EQ(text.Find('-', 99), -1);
}

TEST(CString, CasingChangesOnlyAsciiLetters) {
    CString text(
        "Diecis\xE9is \xF1"
        "and\xFA 12");
    CString upper = text;
    upper.MakeUpper();
    EXPECT_EQ(upper,
              "DIECIS\xE9IS \xF1"
              "AND\xFA 12");
    CString lower = upper;
    lower.MakeLower();
    EXPECT_EQ(lower,
              "diecis\xE9is \xF1"
              "and\xFA 12");
}

TEST(CString, ConcatenationAndCharacterFormatting) {
    CString text = CString("ab") + "cd" + 'e';
    text += CString("f");
    EXPECT_EQ('>' + text, ">abcdef");
    CString ch;
    ch.Format("%c", 'x');
    EXPECT_EQ(ch, "x");
    ch.Format("%c", 0);  // the C formatter ends the text at the zero byte
    EXPECT_EQ(ch, "");
}

// A text holds at most what GetLength() can report; asking for more is
// running out of memory. Checked on the rule itself and on builders that know
// their length before they allocate, so nothing here allocates gigabytes.
TEST(CString, LengthsBeyondIntMaxRunOutOfMemory) {
    constexpr std::size_t kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(CString::kMaxLength, kMax);
    EXPECT_NO_THROW(CString::CheckLength(0));
    EXPECT_NO_THROW(CString::CheckLength(kMax));
    EXPECT_THROW(CString::CheckLength(kMax + 1), std::bad_alloc);
    EXPECT_THROW(CString::CheckLength(std::numeric_limits<std::size_t>::max()), std::bad_alloc);
}
