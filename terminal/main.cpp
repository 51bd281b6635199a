// corvello-terminal: the calculator in a full-screen terminal, drawn from the
// same dialog templates as the window and computing through the same
// breakdown. Takes no arguments; ends with status 0 when the user leaves, 1
// when there is no terminal to draw on, 2 on an argument.
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "CalculatorForm.h"
#include "TerminalEncoding.h"
#include "TerminalSession.h"
#include "Texts.h"

namespace {

std::string BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// The user's character set, which is all the form takes from the locale (the
// library reads an amount's separators from the locale's name itself); the
// other categories are left alone, since loading them would slow the start.
// Where the locale is not installed but its name asks for UTF-8
// ("es_ES.UTF-8" on a machine that has only C.UTF-8), the terminal is still a
// UTF-8 one: the characters follow C.UTF-8.
void SetLocaleFromEnvironment() {
    if (std::setlocale(LC_CTYPE, "") != nullptr) return;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const std::string name(value);
        if (name.find("UTF-8") != std::string::npos || name.find("utf8") != std::string::npos)
            std::setlocale(LC_CTYPE, "C.UTF-8");
        return;
    }
}

// A message in the terminal's encoding, line by line (Encode shows a control
// byte, such as the line end, as "?").
std::string EncodeLines(const TerminalEncoding& encoding, std::string_view text) {
    std::string encoded;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        encoded += encoding.Encode(text.substr(at, end - at));
        if (end < text.size()) encoded += '\n';
        at = end + 1;
    }
    return encoded;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string name = BaseName(argc > 0 && argv[0] ? argv[0] : "corvello-terminal");
    SetLocaleFromEnvironment();
    const TerminalEncoding encoding;
    if (argc > 1) {
        const std::string usage = EncodeLines(encoding, kTerminalUsage);
        std::fprintf(stderr, usage.c_str(), name.c_str(), name.c_str());
        return 2;
    }
    std::string error;
    auto session = TerminalSession::Open(error);
    if (!session) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(),
                     encoding.Encode(std::string_view(error)).c_str());
        return 1;
    }
    CalculatorForm form(encoding, session->Colours(), name);
    form.Run();
    return 0;
}
