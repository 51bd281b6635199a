#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <cstring>
#include <utility>

#include "Unicode.h"

namespace {

// Any answer above 32 says that the opener started; the platform gives no
// meaning to the number itself.
constexpr std::intptr_t kOpenerStarted = 42;

HINSTANCE Answer(std::intptr_t value) { return reinterpret_cast<HINSTANCE>(value); }

// An address with a scheme ("https:", "mailto:") as it is; anything else is
// a file, relative to `directory` when one is given.
QUrl TargetUrl(const QString& target, const char* directory) {
    QUrl url(target);  // not const, so that returning it moves it
    if (url.isValid() && url.scheme().size() > 1) return url;
    const QDir base = directory && *directory ? QDir(ToUnicode(directory)) : QDir::current();
    return QUrl::fromLocalFile(base.absoluteFilePath(target));
}

HINSTANCE OpenWithDesktop(HWND, const char* verb, const char* file, const char* parameters,
                          const char* directory, int) {
    if (verb && *verb && std::strcmp(verb, "open") != 0) return Answer(SE_ERR_NOASSOC);
    if (parameters && *parameters) return Answer(SE_ERR_NOASSOC);
    // A target that begins with "-" would reach an opener as one of its
    // options ("--help"), never as a document.
    if (!file || !*file || *file == '-') return Answer(SE_ERR_FNF);
    const bool started = QDesktopServices::openUrl(TargetUrl(ToUnicode(file), directory));
    return Answer(started ? kOpenerStarted : SE_ERR_FNF);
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
