// One subcommand of `moneda`: its options, the fields of one input line and
// the answer to it. The batch loop (Batch.h) feeds it lines from the command
// line or from standard input and writes the answers; a subcommand never
// reads or writes anything itself.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <moneda/CString.h>

namespace CLI {
class App;
}

struct Answer {
    static constexpr int kMaxValues = 5;
    // In code page 1252 (UTF-8 where AnswersInUtf8()), in the order of ResultNames(); written
    // without edge blanks. Before each line the batch empties the ones ResultNames() names and
    // keeps their memory, so a subcommand appends its values with no allocation of its own.
    std::array<std::string, kMaxValues> values;
    int valid = -1;            // checks: 1 valid, 0 not; -1 for the others
    bool verdictOnly = false;  // a value subcommand that checked this line: no values written
    std::string error;         // not empty: the line is bad, with this message

    void Fail(std::string message) { error = std::move(message); }
};

// The fields of one line: views into the batch's own storage, valid for the
// call to Respond.
struct Fields {
    // 1 to MaxFields() texts, in code page 1252.
    std::span<const std::string_view> texts;
    // The whole line as read, in UTF-8. A line is only answered when it
    // turns into the code page exactly, so for a subcommand of one field this
    // is that field's own UTF-8.
    std::string_view utf8;

    std::string_view operator[](std::size_t i) const { return texts[i]; }
    std::size_t size() const { return texts.size(); }
};

class Subcommand {
public:
    virtual ~Subcommand() = default;

    virtual const char* Name() const = 0;
    virtual const char* Summary() const = 0;
    // The name of the value in the usage line ("TOTAL", "CIF").
    virtual const char* ValueName() const = 0;
    // Shown at the end of --help: one or two command lines and their output.
    virtual const char* Example() const = 0;
    virtual void AddOptions(CLI::App&) {}

    // How many tab-separated fields a line may have (the names of the fields
    // after the first, in the usage text, come from AddOptions).
    virtual int MaxFields() const { return 1; }
    // Known once the options are parsed. The JSON keys, and the columns of
    // the plain answer in the same order.
    virtual std::vector<const char*> ResultNames() const = 0;
    // A check answers `valid` as well, which sets the exit status. Another
    // subcommand may check some lines too, answering `valid` and
    // `verdictOnly` for them.
    virtual bool IsCheck() const { return false; }
    // Known once the options are parsed: the values are UTF-8 instead of
    // code page 1252 (the words by today's rules, which a unit of the user's
    // may spell in any script).
    virtual bool AnswersInUtf8() const { return false; }

    virtual void Respond(const Fields& fields, Answer& answer) const = 0;
};

std::vector<std::unique_ptr<Subcommand>> MakeSubcommands();
