#include "Shell.h"

#include <QProcess>
#include <cstring>
#include <utility>

#include "Unicode.h"

namespace {

HINSTANCE Answer(std::intptr_t value) { return reinterpret_cast<HINSTANCE>(value); }

HINSTANCE OpenWithDesktop(HWND, const char* verb, const char* file, const char* parameters,
                          const char* directory, int) {
    if (verb && *verb && std::strcmp(verb, "open") != 0) return Answer(SE_ERR_NOASSOC);
    if (parameters && *parameters) return Answer(SE_ERR_NOASSOC);
    if (!file || !*file) return Answer(SE_ERR_FNF);
    const QString workingDirectory = directory ? ToUnicode(directory) : QString();
    const bool started = QProcess::startDetached(QStringLiteral("xdg-open"), {ToUnicode(file)},
                                                 workingDirectory);
    return Answer(started ? 42 : SE_ERR_FNF);
}

ShellExecuteHandler& Current() {
    static ShellExecuteHandler handler = OpenWithDesktop;
    return handler;
}

}  // namespace

ShellExecuteHandler SetShellExecuteHandler(ShellExecuteHandler handler) {
    if (!handler) handler = OpenWithDesktop;
    return std::exchange(Current(), std::move(handler));
}

HINSTANCE ShellExecuteA(HWND window, const char* verb, const char* file, const char* parameters,
                        const char* directory, int showCommand) {
    return Current()(window, verb, file, parameters, directory, showCommand);
}
