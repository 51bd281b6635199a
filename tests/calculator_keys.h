// Key sequences for the calculator and the results they must give, shared by
// the model's own test and by the test that drives the same keys into every
// face (the model, the window and the terminal form).
//
// A sequence is text typed as it stands, with keys in braces: {Tab}, {BTab}
// (Shift+Tab), {Up}, {Down} and {BS} (Backspace). Only keys every face treats
// alike are used here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CalculatorModel.h"

struct KeyCase {
    const char* name;
    const char* keys;
    const char *base, *iva, *re, *irpf;
};

// clang-format off
inline const KeyCase kKeyCases[] = {
    {"typed_rate",          "1210{Tab}21",                        "1.000,00", "210,00", "0,00", "0,00"},
    // Tab back into the total selects its text: typing replaces it.
    {"tab_into_total",      "1210{Tab}{Tab}{Tab}{Tab}1.234,56",   "1.234,56", "0,00", "0,00", "0,00"},
    {"backtab_into_total",  "999{Tab}{Down}{Down}{Down}{BTab}1160", "1.000,00", "160,00", "0,00", "0,00"},
    // Tab into a rate selects its text too.
    {"tab_into_rate",       "{Tab}16{Tab}{BTab}21{BTab}1210",     "1.000,00", "210,00", "0,00", "0,00"},
    {"backspace_clears_selected", "5{Tab}21{BTab}{BS}1210",       "1.000,00", "210,00", "0,00", "0,00"},
    {"backspace_erases_last",     "12100{BS}{Tab}21",             "1.000,00", "210,00", "0,00", "0,00"},
    {"list_steps",          "1000{Tab}{Down}{Down}{Up}",          "1.000,00", "0,00", "0,00", "0,00"},
    {"all_three_rates",     "1150{Tab}21{Tab}5,2{Tab}15",         "1.034,17", "217,18", "53,78", "-155,13"},
};
// clang-format on

struct KeyToken {
    std::optional<CalculatorModel::Key> key;  // nothing: `text` is typed
    std::string text;
};

inline std::vector<KeyToken> ParseKeys(const std::string& keys) {
    static const std::pair<const char*, CalculatorModel::Key> kNames[] = {
        {"Tab", CalculatorModel::Key::Tab},
        {"BTab", CalculatorModel::Key::BackTab},
        {"Up", CalculatorModel::Key::Up},
        {"Down", CalculatorModel::Key::Down},
        {"BS", CalculatorModel::Key::Backspace}};
    std::vector<KeyToken> tokens;
    for (std::size_t i = 0; i < keys.size();) {
        if (keys[i] == '{') {
            const std::size_t close = keys.find('}', i);
            const std::string name = keys.substr(i + 1, close - i - 1);
            for (const auto& [spelled, key] : kNames)
                if (name == spelled) tokens.push_back({key, name});
            i = close + 1;
        } else {
            const std::size_t next = keys.find('{', i);
            tokens.push_back({std::nullopt, keys.substr(i, next - i)});
            i = next == std::string::npos ? keys.size() : next;
        }
    }
    return tokens;
}

inline void Feed(CalculatorModel& model, const std::string& keys) {
    for (const KeyToken& token : ParseKeys(keys)) {
        if (token.key)
            model.Press(*token.key);
        else
            for (char c : token.text) model.Type(c);
    }
}
