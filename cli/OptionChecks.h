// Checks of option values that every subcommand shares. The values are
// checked while the options are parsed, before any value is answered; a bad
// one is a usage error naming the option and the value
// ("moneda: --iva: valor no admitido «abc»: ...").
#pragma once

#include <CLI/CLI.hpp>
#include <array>
#include <cstddef>
#include <string>

// The message of a value that is not admitted, with what was expected.
inline std::string NotAdmitted(const std::string& value, const std::string& expected) {
    return "valor no admitido «" + value + "»: " + expected;
}

// The text with its ASCII capitals made small; option names are ASCII.
inline std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// One of the names, in either case.
template <std::size_t N>
CLI::Validator NameCheck(const std::array<const char*, N>& names) {
    std::string expected = "se espera ";
    for (std::size_t i = 0; i < N; ++i)
        expected += std::string(i == 0 ? "" : i + 1 == N ? " o " : ", ") + names[i];
    return CLI::Validator(
        [names, expected](std::string& value) {
            for (const char* name : names)
                if (LowerAscii(value) == name) return std::string();
            return NotAdmitted(value, expected);
        },
        "");
}
