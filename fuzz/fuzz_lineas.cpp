// libFuzzer target: the moneda command's line reader and each subcommand's
// handling of a line, as a batch on standard input meets them.
//
// Input layout: byte 0 picks the subcommand (modulo their number) and, in
// its top bit, JSON answers; the rest is the input stream, read from a
// memory file by the same loop the command runs. Every option keeps its
// default. Answers go to /dev/null, and the messages about bad lines to
// standard error (run with -close_fd_mask=2 to drop them); crashes, leaks
// and undefined behaviour stop the run.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Batch.h"
#include "Subcommand.h"

namespace {

struct Subcommands {
    std::vector<std::unique_ptr<Subcommand>> all = MakeSubcommands();
    std::vector<std::unique_ptr<CLI::App>> apps;
    Subcommands() {
        for (auto& subcommand : all) {
            apps.push_back(std::make_unique<CLI::App>());
            subcommand->AddOptions(*apps.back());
            apps.back()->parse(std::vector<std::string>{});
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Subcommands subcommands;
    if (size == 0) return 0;
    const Subcommand& subcommand = *subcommands.all[(data[0] & 0x7F) % subcommands.all.size()];
    const BatchOptions options{.json = (data[0] & 0x80) != 0};
    const int fd = memfd_create("lineas", 0);
    if (fd < 0) return 0;
    for (std::size_t done = 1; done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    lseek(fd, 0, SEEK_SET);
    AnswerStream(subcommand, fd, options);
    close(fd);
    return 0;
}
