// The floor of the batch benchmark (bench/lotes): the library routines that a
// `moneda` subcommand calls for a line, called in a loop over the lines of the
// same input file already in memory, with no reading, converting or writing.
//
//   lotes_suelo FAMILY FILE [TIMES]   prints the CPU time per line in nanoseconds
//
// TIMES (default 1) runs the loop over the lines that many times, so that an
// instruction count can take the loop apart from the reading of the file.
// FAMILY is importe, nif, cif, ccc or desglose.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "Breakdown.h"
#include <moneda/moneda.h>

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr const char* kSeparators = "-/_,. ";

// Each floor calls the library routines the subcommand calls for a line of
// its file, in the form it calls them. The length of each answer goes into
// the sum, so no call can be left out.
std::string g_words;  // reused, as the command reuses its answer

std::size_t Importe(const CString& line) {
    g_words.clear();
    ImporteEnLetras(TextoAMoneda(line), g_words);
    return g_words.size();
}
// The file's lines are whole NIFs, with their letter: the command checks them.
std::size_t Nif(const CString& line) { return static_cast<std::size_t>(ValidarNIF(line)); }
std::size_t Cif(const CString& line) {
    return static_cast<std::size_t>(ValidarCIF(line)) +
           TipoEntidadCIF(EliminarCaracteres(kSeparators, line).GetAt(0)).GetLength();
}
std::size_t Ccc(const CString& line) {
    const CString d = EliminarCaracteres(kSeparators, line);
    return static_cast<std::size_t>(
        ValidarCCC(d.Mid(0, 4), d.Mid(4, 4), d.Mid(8, 2), d.Mid(10, 10)));
}
std::size_t Desglose(const CString& line) {
    const Breakdown b = ComputeBreakdown(line, "16", "4", "15");
    return static_cast<std::size_t>(b.base.GetLength() + b.iva.GetLength() + b.re.GetLength() +
                                    b.irpf.GetLength());
}

using Routine = std::size_t (*)(const CString&);

Routine RoutineOf(const std::string& family) {
    if (family == "importe") return Importe;
    if (family == "nif") return Nif;
    if (family == "cif") return Cif;
    if (family == "ccc") return Ccc;
    if (family == "desglose") return Desglose;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    g_words.reserve(kHolguraEnLetras);
    const Routine routine = argc == 3 || argc == 4 ? RoutineOf(argv[1]) : nullptr;
    const int times = argc == 4 ? std::atoi(argv[3]) : 1;
    if (routine == nullptr || times < 1) {
        std::fprintf(stderr, "uso: lotes_suelo importe|nif|cif|ccc|desglose FICHERO [VECES]\n");
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    std::vector<CString> lines;
    for (std::string line; std::getline(in, line);) lines.emplace_back(std::move(line));
    if (lines.empty()) return 1;

    std::size_t sum = 0;
    const double start = CpuSeconds();
    for (int t = 0; t < times; ++t)
        for (const CString& line : lines) sum += routine(line);
    const double seconds = CpuSeconds() - start;
    std::printf("%.3f %zu\n", seconds * 1e9 / static_cast<double>(lines.size()) / times, sum);
    return 0;
}
