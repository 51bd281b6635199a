// The answer loop: values from the command line or lines from standard input,
// one answer line each, in order.
//
// A line is UTF-8, turned exactly into code page 1252 for the library; one
// with a character the code page cannot hold, or bytes that are not UTF-8,
// is a bad line. Fields are split at tabs. A bad line gets a message on
// standard error, "moneda: línea N: ...", and an empty answer line, and the
// batch goes on. Answers are the values separated by tabs, or with --json one
// JSON object per line: "entrada" (the line as read), then each result under
// its name, and "valido" for the checks.
#pragma once

#include <string>
#include <vector>

#include "Subcommand.h"

// Exit statuses.
inline constexpr int kExitAllGood = 0;
inline constexpr int kExitSomeBadOrInvalid = 1;
inline constexpr int kExitUsage = 2;

struct BatchOptions {
    bool json = false;
};

// Each value as a line of its own; messages name the argument ("argumento N").
int AnswerValues(const Subcommand& subcommand, const std::vector<std::string>& values,
                 const BatchOptions& options);

// Every line of the file descriptor, streamed: memory does not grow with the
// input, and output goes out in blocks (after every line when standard input
// or output is a terminal).
int AnswerStream(const Subcommand& subcommand, int fd, const BatchOptions& options);
