// Checks of option values that every subcommand shares. The values are
// checked while the options are parsed, before any value is answered; a bad
// one is a usage error naming the option and the value
// ("moneda: --iva: valor no admitido «abc»: ...").
#pragma once

#include <CLI/CLI.hpp>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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

// One of the names, in either case (CLI11's ignore_case, which folds by the
// global C++ locale: the classic one, as the command never sets another, so
// only ASCII capitals fold). A name given in capitals reaches the option as
// the name itself; a value that is none is refused in the command's words.
template <std::size_t N>
CLI::Validator NameCheck(const std::array<const char*, N>& names) {
    std::string expected = "se espera ";
    std::vector<std::pair<std::string, std::string>> mapping;
    for (std::size_t i = 0; i < N; ++i) {
        expected += std::string(i == 0 ? "" : i + 1 == N ? " o " : ", ") + names[i];
        mapping.emplace_back(names[i], names[i]);
    }
    const CLI::CheckedTransformer known(std::move(mapping), CLI::ignore_case);
    return CLI::Validator(
        [known, expected](std::string& value) {
            const std::string given = value;
            return known(value).empty() ? std::string() : NotAdmitted(given, expected);
        },
        "");
}
