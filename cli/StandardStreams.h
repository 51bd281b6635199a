// The command line and the standard streams the way the command expects them
// on every system: arguments in UTF-8, standard input and output as bytes.
//
// POSIX already gives them so (StandardStreamsPosix.cpp). On Windows
// (StandardStreamsWindows.cpp) the arguments are taken from the wide command
// line and written in UTF-8, whatever the ANSI code page; standard input,
// output and error are put in binary mode, so that no "\r" is added before
// "\n" and a Ctrl-Z byte in a file or pipe is an ordinary byte; and a console
// shows UTF-8 and reads it, with its code pages given back when the program
// ends. Input typed at a console keeps that console's own end of input,
// Ctrl-Z at the start of a line.
#pragma once

#include <string>
#include <vector>

// The program's arguments in UTF-8, its name first.
std::vector<std::string> ArgumentsInUtf8(int argc, char** argv);

void PrepareStandardStreams();

// The arguments as a parser takes them: a count and C strings that live as
// long as the object.
class CommandLine {
public:
    CommandLine(int argc, char** argv) : m_values(ArgumentsInUtf8(argc, argv)) {
        for (const std::string& value : m_values) m_pointers.push_back(value.c_str());
    }
    int Count() const { return static_cast<int>(m_pointers.size()); }
    const char* const* Values() const { return m_pointers.data(); }

private:
    std::vector<std::string> m_values;
    std::vector<const char*> m_pointers;
};
