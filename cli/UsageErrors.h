// The option parser's failures in Spanish, for the pattern of the command's
// other messages ("moneda: ...").
//
// CLI11 writes its failure messages in English and lets a program format
// them itself; this reads each one by its class and its text, which name the
// option or argument involved, and says the same in Spanish. A failure this
// does not know still gets a Spanish message, without the details.
#pragma once

#include <string>

namespace CLI {
class Error;
}

// The message for a failed parse, without the "moneda: " prefix or a line end.
std::string UsageErrorText(const CLI::Error& error);
