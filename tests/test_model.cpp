// The calculator model, the one home of the calculator's rules: key sequences
// and the texts and results they leave, the edit fields and rate lists it is
// made of, and the help and About texts it hands every face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalculatorModel.h"
#include "EditLine.h"
#include "RateList.h"
#include "Resources.h"
#include "calculator_keys.h"
#include "resource.h"

namespace {

CalculatorModel NewModel() { return CalculatorModel(AfxGetResourceTable()); }

class KeySequences : public testing::TestWithParam<KeyCase> {};

TEST_P(KeySequences, GiveTheirResults) {
    const KeyCase& c = GetParam();
    CalculatorModel model = NewModel();
    Feed(model, c.keys);
    ASSERT_TRUE(model.Results().has_value()) << c.keys;
    const Breakdown& r = *model.Results();
    EXPECT_STREQ(r.base.GetString(), c.base) << c.keys;
    EXPECT_STREQ(r.iva.GetString(), c.iva) << c.keys;
    EXPECT_STREQ(r.re.GetString(), c.re) << c.keys;
    EXPECT_STREQ(r.irpf.GetString(), c.irpf) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(Model, KeySequences, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* keys;
    const char *total, *iva;
    CalculatorModel::Field focus;
    int cursor;  // in the focused field
    bool selected;
};

TEST(CalculatorModel, KeysLeaveTheFieldsTextsFocusCursorAndSelection) {
    using M = CalculatorModel;
    // IVA's items, in the list's order: 0, 10, 16, 21, 4, 7.
    // clang-format off
    const TextCase cases[] = {
        {"",                          "",      "",    M::kTotal, 0, false},
        {"1210{Tab}{Tab}{Tab}{Tab}",  "1210",  "",    M::kTotal, 4, true},
        {"1210{BTab}",                "1210",  "",    M::kIrpf,  0, false},
        {"1210{BTab}{Tab}",           "1210",  "",    M::kTotal, 4, true},
        {"1210{BTab}{Tab}9",          "9",     "",    M::kTotal, 1, false},
        {"1210{BTab}{Tab}{BS}",       "",      "",    M::kTotal, 0, false},
        {"1210{Home}",                "1210",  "",    M::kTotal, 0, false},
        {"1210{Home}{BS}",            "1210",  "",    M::kTotal, 0, false},
        {"1210{Left}{Left}{Right}5",  "12150", "",    M::kTotal, 4, false},
        {"1210{Tab}{BTab}{Right}",    "1210",  "",    M::kTotal, 4, false},
        {"1210{Tab}{BTab}{Home}{End}","1210",  "",    M::kTotal, 4, false},
        {"1210{Up}{PgDn}",            "1210",  "",    M::kTotal, 4, false},
        {"{Tab}{Down}",               "",      "0",   M::kIva,   1, false},
        {"{Tab}{Down}{Down}{Down}",   "",      "16",  M::kIva,   2, false},
        {"{Tab}{Down}{Down}7",        "",      "107", M::kIva,   3, false},
        {"{Tab}{Down}{Down}{Home}5",  "",      "510", M::kIva,   1, false},
        {"{Tab}{Down}{Down}{Tab}{BTab}", "",   "10",  M::kIva,   2, true},
        {"{Tab}{Down}{Down}{Tab}{BTab}{Down}", "", "16", M::kIva, 2, false},
        {"{Tab}{Home}{End}{Left}{Right}", "",  "",    M::kIva,   0, false},
        {"{Tab}2{Up}",                "",      "2",   M::kIva,   1, false},
        {"{Tab}2{Down}",              "",      "0",   M::kIva,   1, false},
        {"{Tab}{Up}{PgUp}",           "",      "",    M::kIva,   0, false},
        {"{Tab}{Down}{Down}{Down}{Down}{Down}{Down}{Down}", "", "7", M::kIva, 1, false},
        // A typed text that is no item leaves the selected item as it was.
        {"{Tab}{Down}{Down}{Down}2{Tab}{BTab}{Down}", "", "21", M::kIva, 2, false},
        {"{Tab}{Down}{Down}{Down}{BS}{BS}{Tab}{BTab}{Up}", "", "10", M::kIva, 2, false},
        // Stepping onto an item with the text already there moves nothing.
        {"{Tab}{Down}{BS}10{Home}{Down}", "",  "10",  M::kIva,   0, false},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        CalculatorModel model = NewModel();
        Feed(model, c.keys);
        EXPECT_STREQ(model.Text(M::kTotal).GetString(), c.total) << c.keys;
        EXPECT_STREQ(model.Text(M::kIva).GetString(), c.iva) << c.keys;
        EXPECT_EQ(model.Focus(), c.focus) << c.keys;
        EXPECT_EQ(model.Cursor(model.Focus()), c.cursor) << c.keys;
        EXPECT_EQ(model.Selected(model.Focus()), c.selected) << c.keys;
    }
}

TEST(CalculatorModel, ResultsAreBlankUntilTheFirstChange) {
    CalculatorModel model = NewModel();
    Feed(model, "{Tab}{Tab}{BTab}{BS}");
    EXPECT_FALSE(model.Results().has_value());
    Feed(model, "{Tab}{Tab}{Tab}1");
    EXPECT_TRUE(model.Results().has_value());
}

TEST(CalculatorModel, AFaceThatEditsHandsInTextsAndGetsResultsEvenWhenUnchanged) {
    using M = CalculatorModel;
    CalculatorModel model = NewModel();
    // A list closed on its own (empty) text still shows results, as the
    // window always did.
    EXPECT_FALSE(model.SetText(M::kIva, ""));
    ASSERT_TRUE(model.Results().has_value());
    EXPECT_STREQ(model.Results()->base.GetString(), "0,00");
    EXPECT_TRUE(model.SetText(M::kTotal, "1210"));
    EXPECT_TRUE(model.SetText(M::kIva, "21"));
    EXPECT_STREQ(model.Results()->base.GetString(), "1.000,00");
}

TEST(CalculatorModel, TheTotalTakesAtMostTheWindowsLength) {
    CalculatorModel model = NewModel();
    const std::string full(CalculatorModel::kMaxTotal - 1, '0');
    model.SetText(CalculatorModel::kTotal, CString(full.c_str()));
    EXPECT_TRUE(model.Type('1'));
    EXPECT_FALSE(model.Type('2'));
    EXPECT_EQ(model.Text(CalculatorModel::kTotal).GetLength(), CalculatorModel::kMaxTotal);
    EXPECT_STREQ(model.Results()->base.GetString(), "1,00");
}

TEST(CalculatorModel, HoldsTheHelpAndAboutTextsEveryFaceShows) {
    const CalculatorModel model = NewModel();
    const std::vector<CString> lines = CalculatorModel::HelpLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_STREQ(lines[0].GetString(), "Introduzca el importe total de un recibo factura.");
    EXPECT_STREQ(CalculatorModel::HelpText().GetString(),
                 "Introduzca el importe total de un recibo factura.\r\n"
                 "Elija el tipo de IVA, RE y/o IRPF.\r\n"
                 "Obtendr\xE1 la base y el desglose.");
    EXPECT_STREQ(model.AboutCommand().GetString(), "Acerca de Corvello");
    EXPECT_EQ(model.AboutBox().id, IDD_ABOUTBOX);
    EXPECT_STREQ(model.AboutBox().caption, "Acerca de Morvane");
    EXPECT_EQ(model.Dialog().id, IDD_MAIN);
}

// ---- The edit fields: the total, and a rate list's text -----------------------

// Keys: "[" enters the field (Tab), "<" is Backspace, "H", "E", "L" and "R"
// are Home, End, Left and Right; anything else is typed.
struct LineCase {
    const char* keys;
    const char* text;
    int cursor;
    bool selected;
};

TEST(EditLine, EditsAtTheCursorAsTheWindowsFieldsDo) {
    // clang-format off
    const LineCase cases[] = {
        {"",          "",      0, false},
        {"12",        "12",    2, false},
        {"12[",       "12",    2, true},
        {"12[3",      "3",     1, false},   // typing replaces the selected text
        {"12[<",      "",      0, false},   // Backspace clears it
        {"[",         "",      0, false},   // an empty text shows no selection
        {"12[L",      "12",    1, false},   // Left moves from the end, not to the start
        {"12[R",      "12",    2, false},
        {"12[H",      "12",    0, false},
        {"123H4",     "4123",  1, false},
        {"123LL4",    "1423",  2, false},
        {"123LLLLL",  "123",   0, false},   // stopping at the start
        {"123HRRRRR", "123",   3, false},   // and at the end
        {"123L<",     "13",    1, false},
        {"123H<",     "123",   0, false},   // nothing before the cursor
        {"123HE4",    "1234",  4, false},
    };
    // clang-format on
    for (const LineCase& c : cases) {
        EditLine line(100);
        for (const char* k = c.keys; *k; ++k) {
            switch (*k) {
                case '[':
                    line.SelectAll();
                    break;
                case '<':
                    line.Erase();
                    break;
                case 'H':
                    line.Home();
                    break;
                case 'E':
                    line.End();
                    break;
                case 'L':
                    line.Left();
                    break;
                case 'R':
                    line.Right();
                    break;
                default:
                    line.Type(*k);
            }
        }
        EXPECT_STREQ(line.Text().GetString(), c.text) << c.keys;
        EXPECT_EQ(line.Cursor(), c.cursor) << c.keys;
        EXPECT_EQ(line.Selected(), c.selected) << c.keys;
    }
}

TEST(EditLine, KeepsToItsLengthButReplacesASelectedText) {
    EditLine line(3);
    for (char c : std::string("12345")) line.Type(c);
    EXPECT_STREQ(line.Text().GetString(), "123");
    line.Home();
    EXPECT_FALSE(line.Type('0'));
    line.SelectAll();
    EXPECT_TRUE(line.Type('9'));
    EXPECT_STREQ(line.Text().GetString(), "9");
}

TEST(EditLine, TheSameTextAgainKeepsCursorAndSelection) {
    EditLine line(100);
    line.SetText("16");
    line.Home();
    EXPECT_FALSE(line.SetText("16"));
    EXPECT_EQ(line.Cursor(), 0);
    EXPECT_TRUE(line.SetText("21"));
    EXPECT_EQ(line.Cursor(), 2);
}

// ---- The rate lists ----------------------------------------------------------

ControlTemplate Combo(DWORD style, std::vector<const char*> items) {
    return {IDC_IVA,     ControlKind::ComboBox, "", 31, 73, 33, 56, style,
            WS_EX_RIGHT, std::move(items)};
}

// Keys: "v" and "^" are Down and Up, "<" is Backspace, "[" and "]" the list
// gaining and losing the focus; anything else is typed.
CString Work(RateList& list, const std::string& keys) {
    for (char key : keys) {
        if (key == 'v')
            list.Step(+1);
        else if (key == '^')
            list.Step(-1);
        else if (key == '<')
            list.Erase();
        else if (key == '[')
            list.Enter();
        else if (key == ']')
            list.Leave();
        else
            list.Type(key);
    }
    return list.Text();
}

}  // namespace

TEST(RateList, KeepsThePlatformsOrderForSortedLists) {
    const RateList sorted(
        Combo(CBS_DROPDOWNLIST | CBS_SORT, {"0", "4", "7", "16", "21", "5,2", "1,4"}));
    std::vector<std::string> shown;
    for (const CString& item : sorted.Items()) shown.push_back(item.GetString());
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1,4", "16", "21", "4", "5,2", "7"}));
    const RateList unsorted(Combo(CBS_DROPDOWNLIST, {"0", "4", "16"}));
    EXPECT_EQ(unsorted.Items().back(), "16");
}

TEST(RateList, ArrowsAndTypingPickItemsOrTypeRates) {
    struct Case {
        DWORD style;
        std::vector<const char*> items;
        std::string keys;
        const char* text;
    };
    const DWORD list = CBS_DROPDOWNLIST | CBS_SORT, edit = CBS_DROPDOWN | CBS_SORT;
    const std::vector<const char*> iva = {"0", "4", "7", "16"};
    const std::vector<const char*> re = {"0", "0,5", "1", "1,75", "4"};
    // clang-format off
    const Case cases[] = {
        {list, iva, "",        ""},     // nothing selected at start
        {list, iva, "v",       "0"},    // Down picks the first item from none
        {list, iva, "^",       ""},     // and Up, nothing
        {list, iva, "vv",      "16"},   // in the list's order: 0, 16, 4, 7
        {list, iva, "vvvvvvv", "7"},    // stops at the end
        {list, iva, "vvv^^^^", "0"},    // and at the start
        {list, iva, "16",      "16"},   // "1" picks 16, "6" continues it
        {list, iva, "7",       "7"},
        {list, iva, "164",     "4"},    // "164" is no item: "4" starts afresh
        {list, iva, "9",       ""},     // no item starts with 9
        {list, iva, "7<",      "7"},    // nothing to erase in a list
        {list, re,  "1,",      "1,75"},
        {list, re,  "1",       "1"},
        {list, re,  "0,",      "0,5"},
        {edit, re,  "5,2",     "5,2"},  // a list with an edit field takes any rate
        {edit, re,  "21<",     "2"},
        {edit, re,  "<<",      ""},
        {edit, re,  "vv",      "0,5"},
        {edit, re,  "9v",      "0"},    // from no item, Down picks the first
        {edit, re,  "1,75^",   "1,75"}, // typing picks nothing, so Up has nothing to leave
        {edit, re,  "1,75]^",  "1"},    // until the list is left
        {edit, re,  "vvv4v",   "1,75"}, // Down steps from the item picked, not from "14"
        {edit, re,  "v4",      "04"},   // typing goes on after a picked item
        {edit, re,  "v[4",     "4"},    // but replaces the text selected on entering
        {edit, re,  "vv<",     "0,"},
        {edit, re,  "vv[<5",   "5"},
    };
    // clang-format on
    for (const Case& c : cases) {
        RateList rates(Combo(c.style, c.items));
        EXPECT_EQ(Work(rates, c.keys), c.text)
            << "keys \"" << c.keys << "\", editable " << rates.Editable();
    }
}

TEST(RateList, TypedRateHasALimit) {
    RateList rates(Combo(CBS_DROPDOWN, {"0"}));
    for (int i = 0; i < RateList::kMaxTyped + 10; ++i) rates.Type('9');
    EXPECT_EQ(rates.Text().GetLength(), RateList::kMaxTyped);
}
