// The floor of the batch benchmark (bench/lotes): the library routines that a
// `moneda` subcommand calls for a line, called in a loop over the lines of the
// same input file already in memory, with no reading, converting or writing.
//
//   lotes_suelo FAMILY FILE [TIMES]   prints the CPU time per line in nanoseconds
//
// TIMES (default 1) runs the loop over the lines that many times, so that an
// instruction count can take the loop apart from the reading of the file.
// FAMILY is one of bench/lotes.py's families (importe, nif, cif, ccc,
// desglose, letras, leer, texto, fecha, fecha-letras, nie, nss, iban).
//
// What the command finds in a line with code of its own (the number of
// `letras`, the date of `fecha`, the four parts of a CCC, the first letter
// of a CIF) is found here before the loop, so that only the library's
// routines are timed and the command's own reading counts against it.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Breakdown.h"
#include <moneda/moneda.h>
#include <moneda/palabras.h>

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr std::string_view kSeparators = "-/_,. ";

// The lines, and what the command reads from each before it calls the library.
struct Lines {
    std::vector<CString> text;
    std::vector<long long> numbers;
    std::vector<std::array<int, 3>> dates;
    std::vector<std::array<CString, 4>> ccc;
    std::vector<char> firstLetters;
};

std::string g_words;  // reused, as the command reuses its answer
const CString g_rates[3] = {"16", "4", "15"};

// Each floor calls the library routines the subcommand calls for a line of
// its file, in the form it calls them. The length of each answer goes into
// the sum, so no call can be left out.
using Routine = std::size_t (*)(const Lines&, std::size_t);

std::size_t Words(const Lines& l, std::size_t i) {
    g_words.clear();
    moneda::ImporteEnPalabras(TextoAMoneda(l.text[i]), moneda::kEuros, moneda::Caja::minusculas,
                              g_words);
    return g_words.size();
}
// The file's lines are whole NIFs, with their letter: the command checks them.
std::size_t Nif(const Lines& l, std::size_t i) {
    return static_cast<std::size_t>(ValidarNIF(l.text[i]));
}
std::size_t Cif(const Lines& l, std::size_t i) {
    return static_cast<std::size_t>(ValidarCIF(l.text[i])) +
           moneda::TipoEntidadCIFActual(static_cast<unsigned char>(l.firstLetters[i])).size();
}
std::size_t Ccc(const Lines& l, std::size_t i) {
    const auto& p = l.ccc[i];
    return static_cast<std::size_t>(ValidarCCC(p[0], p[1], p[2], p[3]));
}
std::size_t Desglose(const Lines& l, std::size_t i) {
    const Breakdown b = ComputeBreakdown(l.text[i], g_rates[0], g_rates[1], g_rates[2]);
    return static_cast<std::size_t>(b.base.GetLength() + b.iva.GetLength() + b.re.GetLength() +
                                    b.irpf.GetLength());
}
std::size_t Letras(const Lines& l, std::size_t i) {
    g_words.clear();
    moneda::NumeroEnPalabras(l.numbers[i], moneda::Genero::masculino, moneda::Caja::minusculas,
                             g_words);
    return g_words.size();
}
// The lines are UTF-8, as the reader takes them.
std::size_t Leer(const Lines& l, std::size_t i) {
    const auto read = moneda::LeerImporteEnPalabras(l.text[i].View(), moneda::kEuros);
    g_words.clear();
    MonedaATexto(read.valor, g_words);
    return g_words.size();
}
std::size_t Texto(const Lines& l, std::size_t i) {
    g_words.clear();
    MonedaATexto(TextoAMoneda(l.text[i]), g_words);
    return g_words.size();
}
COleDateTime DateOf(const Lines& l, std::size_t i) {
    return COleDateTime(l.dates[i][0], l.dates[i][1], l.dates[i][2]);
}
std::size_t Fecha(const Lines& l, std::size_t i) {
    return static_cast<std::size_t>(FechaEnCifras(DateOf(l, i)).GetLength());
}
std::size_t FechaLetras(const Lines& l, std::size_t i) {
    return moneda::FechaEnPalabras(DateOf(l, i)).size();
}
std::size_t Nie(const Lines& l, std::size_t i) {
    return static_cast<std::size_t>(ValidarNIE(l.text[i]));
}
std::size_t Nss(const Lines& l, std::size_t i) {
    return static_cast<std::size_t>(ValidarSeguridadSocial(l.text[i]));
}
std::size_t Iban(const Lines& l, std::size_t i) {
    return static_cast<std::size_t>(ValidarIBAN(l.text[i]) + FormatearIBAN(l.text[i]).GetLength());
}

struct Family {
    const char* name;
    Routine routine;
};
constexpr Family kFamilies[] = {
    {"importe", Words},     {"nif", Nif},
    {"cif", Cif},           {"ccc", Ccc},
    {"desglose", Desglose}, {"letras", Letras},
    {"leer", Leer},         {"texto", Texto},
    {"fecha", Fecha},       {"fecha-letras", FechaLetras},
    {"nie", Nie},           {"nss", Nss},
    {"iban", Iban},
};

// What the command reads with its own code, read once here, for the family
// that needs it.
void ReadAhead(Lines& lines, std::string_view family) {
    for (const CString& line : lines.text) {
        const std::string_view s = line.View();
        if (family == "letras") lines.numbers.push_back(std::atoll(line.GetString()));
        if (family.starts_with("fecha")) {
            std::array<int, 3> date{};
            if (s.size() == 10)  // AAAA-MM-DD: atoi stops at each "-"
                date = {std::atoi(s.data()), std::atoi(s.data() + 5), std::atoi(s.data() + 8)};
            lines.dates.push_back(date);
        }
        if (family != "cif" && family != "ccc") continue;
        std::string digits;
        for (const char c : s)
            if (kSeparators.find(c) == std::string_view::npos) digits += c;
        lines.firstLetters.push_back(digits.empty() ? '\0' : digits[0]);
        const CString d(digits);
        if (family == "ccc")
            lines.ccc.push_back({d.Mid(0, 4), d.Mid(4, 4), d.Mid(8, 2), d.Mid(10, 10)});
    }
}

}  // namespace

int main(int argc, char** argv) {
    g_words.reserve(kHolguraEnLetras);
    Routine routine = nullptr;
    const std::string_view family = argc == 3 || argc == 4 ? argv[1] : "";
    for (const Family& f : kFamilies)
        if (family == f.name) routine = f.routine;
    const int times = argc == 4 ? std::atoi(argv[3]) : 1;
    if (routine == nullptr || times < 1) {
        std::fprintf(stderr, "uso: lotes_suelo FAMILIA FICHERO [VECES]\n");
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.text.emplace_back(std::move(line));
    if (lines.text.empty()) return 1;
    ReadAhead(lines, family);

    std::size_t sum = 0;
    const double start = CpuSeconds();
    for (int t = 0; t < times; ++t)
        for (std::size_t i = 0; i < lines.text.size(); ++i) sum += routine(lines, i);
    const double seconds = CpuSeconds() - start;
    std::printf("%.3f %zu\n", seconds * 1e9 / static_cast<double>(lines.text.size()) / times, sum);
    return 0;
}
