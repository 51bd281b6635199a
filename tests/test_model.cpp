// The calculator model, the one home of the calculator's rules: key sequences
// and the texts and results they leave.
#include <gtest/gtest.h>

#include "CalculatorModel.h"
#include "Resources.h"
#include "calculator_keys.h"
#include "resource.h"

namespace {

CalculatorModel NewModel() { return CalculatorModel(*AfxFindDialogTemplate(IDD_MAIN)); }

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
    bool totalSelected;
};

TEST(CalculatorModel, KeysLeaveTheFieldsTextsFocusAndSelection) {
    using M = CalculatorModel;
    // clang-format off
    const TextCase cases[] = {
        {"",                          "",      "",   M::kTotal, false},
        {"1210{Tab}{Tab}{Tab}{Tab}",  "1210",  "",   M::kTotal, true},
        {"1210{BTab}",                "1210",  "",   M::kIrpf,  false},
        {"1210{BTab}{Tab}",           "1210",  "",   M::kTotal, true},
        {"1210{BTab}{Tab}9",          "9",     "",   M::kTotal, false},
        {"1210{BTab}{Tab}{BS}",       "",      "",   M::kTotal, false},
        {"{Tab}{Down}",               "",      "0",  M::kIva,   false},
        {"{Tab}{Down}{Down}{Down}",   "",      "16", M::kIva,   false},
        {"{Tab}{Down}{Down}7",        "",      "7",  M::kIva,   false},
        {"{Tab}2{Up}",                "",      "0",  M::kIva,   false},
        {"{Tab}{Up}{Up}",             "",      "0",  M::kIva,   false},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        CalculatorModel model = NewModel();
        Feed(model, c.keys);
        EXPECT_STREQ(model.Text(M::kTotal).GetString(), c.total) << c.keys;
        EXPECT_STREQ(model.Text(M::kIva).GetString(), c.iva) << c.keys;
        EXPECT_EQ(model.Focus(), c.focus) << c.keys;
        EXPECT_EQ(model.Selected(M::kTotal), c.totalSelected) << c.keys;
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

TEST(CalculatorModel, HelpHasItsThreeLines) {
    const auto lines = CalculatorModel::HelpLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_STREQ(lines[0].GetString(), "Introduzca el importe total de un recibo factura.");
}

}  // namespace
