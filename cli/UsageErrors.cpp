/*
 * Turns a CLI11 parse failure into one Spanish sentence by walking a table of class tests and
 * English patterns. The first entry whose class test accepts the error and whose pattern matches
 * the whole of what() wins, and its Spanish template is filled with the captured groups. Table
 * order settles overlaps, so a narrower text must stand above a broader one of the same class. A
 * failure that no entry matches gets one fixed Spanish sentence with no details.
 */
#include "UsageErrors.h"

#include <CLI/CLI.hpp>
#include <regex>

namespace {

// One instantiation per error class, so a table entry can hold the test as a plain function
// pointer; the pointer form of dynamic_cast yields null instead of throwing when the class
// differs.
template <class E>
bool Is(const CLI::Error& error) {
    return dynamic_cast<const E*>(&error) != nullptr;
}

// One English message of CLI11 2.x and its Spanish form; "$1", "$2"... are
// the pattern's groups, the names and values the message quotes. The class is
// told by its type: some errors carry the subcommand's name as theirs.
struct Translation {
    bool (*is)(const CLI::Error&);
    const char* english;
    const char* spanish;
};

// clang-format off
constexpr Translation kTranslations[] = {
    {Is<CLI::ExtrasError>, "The following argument was not expected: (.*)", "argumento inesperado: $1"},
    {Is<CLI::ExtrasError>, "The following arguments were not expected: (.*)", "argumentos inesperados: $1"},
    {Is<CLI::RequiredError>, "A subcommand is required", "falta el subcomando"},
    {Is<CLI::RequiredError>, "Requires at least (\\d+) subcommands", "faltan subcomandos (al menos $1)"},
    {Is<CLI::RequiredError>, "(.+) is required", "falta $1"},
    {Is<CLI::ArgumentMismatch>, "(.+): \\d+ required .* missing", "$1: falta su valor"},
    {Is<CLI::ArgumentMismatch>, "(.+): At Most (\\d+) required but received (\\d+)",
     "$1: admite $2 valor como mucho y se le dieron $3"},
    {Is<CLI::ArgumentMismatch>, "(.+): At least (\\d+) required but received (\\d+)",
     "$1: necesita al menos $2 valores y se le dieron $3"},
    {Is<CLI::ArgumentMismatch>, "Expected exactly (\\d+) arguments to (.+), got (\\d+)",
     "$2: necesita $1 valores y se le dieron $3"},
    {Is<CLI::ArgumentMismatch>, "Expected at least (\\d+) arguments to (.+), got (\\d+)",
     "$2: necesita al menos $1 valores y se le dieron $3"},
    {Is<CLI::ArgumentMismatch>, "(.+) was given a disallowed flag override", "$1 no lleva valor"},
    {Is<CLI::ExcludesError>, "(.+) excludes (.+)", "$1 y $2 no pueden ir juntas"},
    {Is<CLI::RequiresError>, "(.+) requires (.+)", "$1 necesita $2"},
    {Is<CLI::ConversionError>, "(.+): too many inputs for a flag", "$1 no lleva valor"},
    {Is<CLI::ConversionError>, "(.+): Should be true/false or a number", "$1 no lleva valor"},
    {Is<CLI::ConversionError>, "Could not convert: (.+) = (.*)", "$1 no lleva valor («$2»)"},
    {Is<CLI::ConversionError>, "The value (.*) is not an allowed value for (.+)",
     "$2: valor no admitido «$1»"},
    // The command's own validators give their reasons in Spanish.
    {Is<CLI::ValidationError>, "(.+?): (.*)", "$1: $2"},
};
// clang-format on

constexpr const char* kUnknownFailure = "las opciones no se entienden";

}  // namespace

// Example: a RequiredError reading «A subcommand is required» meets its own entry before «(.+) is
// required», which would otherwise give «falta A subcommand». A pattern is compiled only for
// entries whose class test passes.
std::string UsageErrorText(const CLI::Error& error) {
    const std::string english = error.what();
    for (const Translation& t : kTranslations) {
        if (!t.is(error)) continue;
        std::smatch match;
        const std::regex pattern(t.english);
        if (std::regex_match(english, match, pattern)) return match.format(t.spanish);
    }
    return kUnknownFailure;
}
