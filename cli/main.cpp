// moneda: the breakdown of an invoice and the moneda library's routines, on
// the command line, for scripts and batches, in UTF-8.
//
//   moneda [--json] SUBCOMANDO [opciones] [VALOR...]
//
// With values on the command line, each is answered on a line of its own;
// with none, the lines of standard input are. Exit status: 0 when every value
// was answered (and every check valid), 1 when a check was invalid or a value
// bad, 2 for a usage error (every option value is checked before any value is
// answered). "--" ends the options wherever it stands: all after it are
// values.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Batch.h"
#include "Output.h"
#include "StandardStreams.h"
#include "Subcommand.h"
#include "SystemErrors.h"
#include "UsageErrors.h"

namespace {

void SpanishLabels(CLI::App& app) {
    auto formatter = app.get_formatter();
    formatter->label("Usage", "Uso");
    formatter->label("OPTIONS", "OPCIONES");
    formatter->label("SUBCOMMAND", "SUBCOMANDO");
    formatter->label("SUBCOMMANDS", "SUBCOMANDOS");
    formatter->label("Positionals", "Valores");
    formatter->label("REQUIRED", "OBLIGATORIO");
    formatter->label("Excludes", "Excluye");
    formatter->label("Needs", "Necesita");
    formatter->column_width(24);
}

std::string UsageError(const CLI::App*, const CLI::Error& e) {
    return "moneda: " + UsageErrorText(e) + "\nPrueba «moneda --help».\n";
}

// A negative amount written without its leading zero ("-.5", "-,5") looks
// like an option to the parser. Such an argument is handed over behind a
// blank, which the parser takes for a value, and the blank is taken off
// again after parsing. Arguments that already begin with blanks before such
// an amount get one more, so that taking one off gives every argument back.
bool LooksLikeBareFraction(std::string_view arg) {
    while (!arg.empty() && arg.front() == ' ') arg.remove_prefix(1);
    return arg.size() >= 3 && arg[0] == '-' && (arg[1] == '.' || arg[1] == ',') && arg[2] >= '0' &&
           arg[2] <= '9';
}

// The arguments for the parser, last first as it takes them, up to the first
// "--"; those after it go to `values` as they are.
std::vector<std::string> ParserArguments(int argc, const char* const* argv,
                                         std::vector<std::string>& after) {
    std::vector<std::string> before;
    int i = 1;
    for (; i < argc && std::string_view(argv[i]) != "--"; ++i)
        before.push_back(LooksLikeBareFraction(argv[i]) ? std::string(" ") + argv[i] : argv[i]);
    for (++i; i < argc; ++i) after.emplace_back(argv[i]);
    return {before.rbegin(), before.rend()};
}

void TakeOffHidingBlanks(std::vector<std::string>& values) {
    for (std::string& value : values)
        if (!value.empty() && value.front() == ' ' && LooksLikeBareFraction(value))
            value.erase(0, 1);
}

// Help, the version or nothing, written out with the write checked: help that
// cannot be written is an error like any answer that cannot.
bool WriteOut(std::string_view text) {
    Output out(STDOUT_FILENO, false);
    out.Append(text);
    if (out.Flush()) return true;
    std::fprintf(stderr, "moneda: no se pudo escribir la salida: %s\n",
                 SystemErrorText(out.Errno()));
    return false;
}

int Run(int argc, char** argv) {
    PrepareStandardStreams();
    const CommandLine commandLine(argc, argv);
    CLI::App app{
        R"(Desglose de facturas y rutinas de la biblioteca moneda: importes, números y fechas en
letras, notación española, euros y pesetas, comprobación de NIF, NIE, CIF, CCC, IBAN y NSS.
Con valores en la línea de órdenes responde a cada uno en una línea; sin ellos, a cada
línea de la entrada estándar. Entrada y salida en UTF-8.)",
        "moneda"};
    SpanishLabels(app);
    app.option_defaults()->group("Opciones");
    app.set_help_flag("-h,--help", "muestra esta ayuda y termina");
    app.set_version_flag("--version", std::string("moneda ") + MONEDA_CLI_VERSION,
                         "muestra la versión y termina");
    BatchOptions options;
    app.add_flag("--json", options.json,
                 "responde en JSON Lines: la entrada y cada resultado con su nombre");
    app.require_subcommand(1);
    app.fallthrough();
    app.failure_message(UsageError);
    app.footer(R"(Salida: 0 si todo se respondió (y toda comprobación fue válida), 1 si alguna
comprobación fue inválida o algún valor ilegible, 2 si las opciones están mal.
«moneda SUBCOMANDO --help» explica cada uno, con un ejemplo. Ejemplos:
  $ moneda desglose 121 --iva 21
  $ printf '1234,56\n17\n' | moneda --json importe)");

    const std::vector<std::unique_ptr<Subcommand>> subcommands = MakeSubcommands();
    std::vector<std::string> values;
    for (const auto& subcommand : subcommands) {
        CLI::App* sub = app.add_subcommand(subcommand->Name(), subcommand->Summary());
        sub->group("Subcomandos");
        sub->footer(subcommand->Example());
        sub->option_defaults()->group("Opciones");
        sub->set_help_flag("-h,--help", "muestra esta ayuda y termina");
        subcommand->AddOptions(*sub);
        sub->add_option(subcommand->ValueName(), values,
                        "valores; sin ninguno, se lee uno por línea de la entrada estándar")
            ->type_name("")
            ->group("Valores");
    }

    std::vector<std::string> afterMark;
    std::vector<std::string> arguments =
        ParserArguments(commandLine.Count(), commandLine.Values(), afterMark);
    try {
        app.parse(arguments);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, err;
        const int status = app.exit(e, out, err);
        std::fputs(err.str().c_str(), stderr);
        if (!WriteOut(out.str())) return kExitSomeBadOrInvalid;
        return status == 0 ? kExitAllGood : kExitUsage;
    }
    TakeOffHidingBlanks(values);
    values.insert(values.end(), afterMark.begin(), afterMark.end());

    for (const auto& subcommand : subcommands) {
        if (!app.got_subcommand(subcommand->Name())) continue;
        return values.empty() ? AnswerStream(*subcommand, STDIN_FILENO, options)
                              : AnswerValues(*subcommand, values, options);
    }
    return kExitUsage;
}

}  // namespace

// What nothing above catches (memory running out, above all) ends the
// command with a message and status 1, never with an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("moneda: no queda memoria\n", stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "moneda: fallo inesperado: %s\n", e.what());
    }
    return kExitSomeBadOrInvalid;
}
