// The Windows side of environment.h.
#include "environment.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace testenv {

namespace {

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int length = static_cast<int>(utf8.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
    return wide;
}

// One argument as the C runtime and CommandLineToArgvW split it back:
// quoted when it is empty or holds a blank or a quote; a quote inside is
// preceded by a backslash, and the backslashes before a quote (or before the
// closing one) are doubled.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

HANDLE Inheritable(const std::filesystem::path& path, bool write) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ,
                       &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

std::filesystem::path NewFolder() {
    std::random_device seed;
    std::mt19937 random(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path dir = base / ("moneda-test-" + std::to_string(random()));
        std::error_code error;
        if (std::filesystem::create_directory(dir, error)) return dir;
    }
    return {};
}

bool GetUserLocaleText(LCTYPE item, std::u16string& text) {
    wchar_t buffer[16];
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, 16);
    if (length <= 0) return false;
    text.assign(buffer, buffer + length - 1);
    return true;
}

bool SetUserLocaleText(LCTYPE item, std::u16string_view text) {
    const std::wstring value(text.begin(), text.end());
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, item, value.c_str()) != 0;
}

}  // namespace

bool SetVariable(const char* name, const char* value) {
    // The C runtime keeps a copy of its own, which getenv reads; the system's
    // is what a new process inherits.
    const bool system = SetEnvironmentVariableA(name, value) != 0;
    return _putenv_s(name, value ? value : "") == 0 && system;
}

ProcessResult Run(const std::string& program, const std::vector<std::string>& args,
                  std::string_view input) {
    const std::filesystem::path dir = NewFolder();
    if (dir.empty()) return {};
    std::ofstream(dir / "in", std::ios::binary) << input;

    std::wstring line;
    AppendQuoted(line, Wide(program));
    for (const std::string& arg : args) {
        line += L' ';
        AppendQuoted(line, Wide(arg));
    }

    ProcessResult result;
    HANDLE in = Inheritable(dir / "in", false), out = Inheritable(dir / "out", true),
           err = Inheritable(dir / "err", true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in, startup.hStdOutput = out, startup.hStdError = err;
    PROCESS_INFORMATION process{};
    if (in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                       nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) result.status = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    for (HANDLE h : {in, out, err})
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    result.out = ReadFile(dir / "out");
    result.err = ReadFile(dir / "err");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return result;
}

RegionalSeparators::RegionalSeparators(std::u16string_view decimal, std::u16string_view grouping) {
    if (!GetUserLocaleText(LOCALE_SDECIMAL, m_oldDecimal) ||
        !GetUserLocaleText(LOCALE_STHOUSAND, m_oldGrouping))
        return;
    m_set = SetUserLocaleText(LOCALE_SDECIMAL, decimal) &&
            SetUserLocaleText(LOCALE_STHOUSAND, grouping);
    if (!m_set) {
        SetUserLocaleText(LOCALE_SDECIMAL, m_oldDecimal);
        SetUserLocaleText(LOCALE_STHOUSAND, m_oldGrouping);
    }
}

RegionalSeparators::~RegionalSeparators() {
    if (!m_set) return;
    SetUserLocaleText(LOCALE_SDECIMAL, m_oldDecimal);
    SetUserLocaleText(LOCALE_STHOUSAND, m_oldGrouping);
}

bool HasRegionalSettings() { return true; }

}  // namespace testenv
