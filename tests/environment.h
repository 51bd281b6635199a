// What a test needs of the system around it, the same on POSIX and on
// Windows: the environment's variables, a program started as a process of
// its own, and the user's regional separators.
//
// POSIX in environment_posix.cpp, Windows in environment_windows.cpp (the one
// test file that includes <windows.h>).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testenv {

// Sets a variable of this process's environment, or removes it when `value`
// is nullptr; the processes it starts afterwards inherit it. False when the
// system refused.
bool SetVariable(const char* name, const char* value);

struct ProcessResult {
    std::string out, err;  // everything it wrote, byte for byte
    // Its exit status; 128 + the signal's number when a signal ended it;
    // -1 when it could not be started.
    int status = -1;
};

// Runs `program` with `args` (UTF-8, passed as they are, whatever they hold)
// and `input` on its standard input, and waits for it to end. Files in a
// folder of its own stand between the two processes, so that no pipe can
// fill up and block either.
ProcessResult Run(const std::string& program, const std::vector<std::string>& args,
                  std::string_view input = {});

// The user's decimal and thousands separators in the system's regional
// settings, set for as long as the object lives and then given back. Only
// Windows has such settings; elsewhere `Set()` is false and nothing changes.
class RegionalSeparators {
public:
    RegionalSeparators(std::u16string_view decimal, std::u16string_view grouping);
    ~RegionalSeparators();
    RegionalSeparators(const RegionalSeparators&) = delete;
    RegionalSeparators& operator=(const RegionalSeparators&) = delete;

    bool Set() const { return m_set; }

private:
    bool m_set = false;
    std::u16string m_oldDecimal, m_oldGrouping;
};

// True where the system has regional settings of its own (Windows).
bool HasRegionalSettings();

}  // namespace testenv
