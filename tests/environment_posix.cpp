#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "environment.h"

namespace testenv {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

bool SetVariable(const char* name, const char* value) {
    return (value ? setenv(name, value, 1) : unsetenv(name)) == 0;
}

ProcessResult Run(const std::string& program, const std::vector<std::string>& args,
                  std::string_view input) {
    std::string pattern = (std::filesystem::temp_directory_path() / "moneda-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    const std::filesystem::path dir = pattern;
    const std::string in = (dir / "in").string(), out = (dir / "out").string(),
                      err = (dir / "err").string();
    std::ofstream(in, std::ios::binary) << input;

    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(in.c_str(), "rb", stdin) || !freopen(out.c_str(), "wb", stdout) ||
            !freopen(err.c_str(), "wb", stderr))
            _exit(127);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ProcessResult result;
    int wstatus = 0;
    if (pid > 0 && waitpid(pid, &wstatus, 0) == pid)
        result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return result;
}

RegionalSeparators::RegionalSeparators(std::u16string_view, std::u16string_view) {}
RegionalSeparators::~RegionalSeparators() = default;

bool HasRegionalSettings() { return false; }

}  // namespace testenv
