// Key sequences for the calculator and the results they must give, shared by
// the model's own test and by the test that drives the same keys into every
// face (the model, the window and the terminal form).
//
// A sequence is text typed as it stands, with keys in braces: {Tab}, {BTab}
// (Shift+Tab), {Up}, {Down}, {PgUp}, {PgDn}, {Home}, {End}, {Left}, {Right}
// and {BS} (Backspace). Every face must treat them alike, as the window does.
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
    // The cursor keys move in the text, and typing and Backspace work there.
    {"home_then_end",       "210{Home}1{End}0{Tab}21",            "10.000,00", "2.100,00", "0,00", "0,00"},
    {"backspace_at_cursor", "12010{Left}{Left}{BS}{Tab}21",       "1.000,00", "210,00", "0,00", "0,00"},
    // Left in a selected text moves from its end, and drops the selection.
    {"left_in_selected",    "1201{Tab}21{BTab}{Left}{BS}{Right}0", "1.000,00", "210,00", "0,00", "0,00"},
    {"arrows_in_total_do_nothing", "121{Up}{Down}{PgUp}{PgDn}0{Tab}21", "1.000,00", "210,00", "0,00", "0,00"},
    {"home_in_rate",        "1210{Tab}1{Home}2",                  "1.000,00", "210,00", "0,00", "0,00"},
    // A picked item is not selected: typing goes on after it.
    {"typing_after_a_pick", "2070{Tab}{Down}{Down}7",             "1.000,00", "1.070,00", "0,00", "0,00"},
    // Up and Down step from the item last picked, not from the typed text...
    {"down_from_picked_item", "1210{Tab}{Down}{Down}{Down}{BS}{BS}4{Down}", "1.000,00", "210,00", "0,00", "0,00"},
    {"up_from_no_item",     "1160{Tab}16{Up}",                    "1.000,00", "160,00", "0,00", "0,00"},
    // ...until the list is left: then a typed item is the one picked.
    {"typed_item_on_leaving", "1210{Tab}16{Tab}{BTab}{Down}",     "1.000,00", "210,00", "0,00", "0,00"},
    {"page_keys_step_one",  "1100{Tab}{PgDn}{PgDn}{PgUp}{PgDn}",  "1.000,00", "100,00", "0,00", "0,00"},
};
// clang-format on

struct KeyToken {
    std::optional<CalculatorModel::Key> key;  // nothing: `text` is typed
    std::string text;
};

inline std::vector<KeyToken> ParseKeys(const std::string& keys) {
    static const std::pair<const char*, CalculatorModel::Key> kNames[] = {
        {"Tab", CalculatorModel::Key::Tab},     {"BTab", CalculatorModel::Key::BackTab},
        {"Up", CalculatorModel::Key::Up},       {"Down", CalculatorModel::Key::Down},
        {"PgUp", CalculatorModel::Key::PageUp}, {"PgDn", CalculatorModel::Key::PageDown},
        {"Home", CalculatorModel::Key::Home},   {"End", CalculatorModel::Key::End},
        {"Left", CalculatorModel::Key::Left},   {"Right", CalculatorModel::Key::Right},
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
