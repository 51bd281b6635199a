// moneda: the breakdown of an invoice and the moneda library's routines, on
// the command line, for scripts and batches, in UTF-8.
//
//   moneda [--json] SUBCOMANDO [opciones] [VALOR...]
//
// With values on the command line, each is answered on a line of its own;
// with none, the lines of standard input are. Exit status: 0 when every value
// was answered (and every check valid), 1 when a check was invalid or a value
// bad, 2 for a usage error.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Batch.h"
#include "StandardStreams.h"
#include "Subcommand.h"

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
    return std::string("moneda: ") + e.what() + "\nPrueba «moneda --help».\n";
}

}  // namespace

int main(int argc, char** argv) {
    PrepareStandardStreams();
    const CommandLine commandLine(argc, argv);
    CLI::App app{
        "Desglose de facturas y rutinas de la biblioteca moneda: importes, números y fechas en\n"
        "letras, notación española, euros y pesetas, comprobación de NIF, NIE, CIF, CCC, IBAN y "
        "NSS.\n"
        "Con valores en la línea de órdenes responde a cada uno en una línea; sin ellos, a cada\n"
        "línea de la entrada estándar. Entrada y salida en UTF-8.",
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
    app.footer(
        "Salida: 0 si todo se respondió (y toda comprobación fue válida), 1 si alguna\n"
        "comprobación fue inválida o algún valor ilegible, 2 si las opciones están mal.\n"
        "«moneda SUBCOMANDO --help» explica cada uno, con un ejemplo. Ejemplos:\n"
        "  $ moneda desglose 116 --iva 16\n"
        "  $ printf '1234,56\\n17\\n' | moneda --json importe");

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

    try {
        app.parse(commandLine.Count(), commandLine.Values());
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? kExitAllGood : kExitUsage;
    }

    for (const auto& subcommand : subcommands) {
        if (!app.got_subcommand(subcommand->Name())) continue;
        return values.empty() ? AnswerStream(*subcommand, STDIN_FILENO, options)
                              : AnswerValues(*subcommand, values, options);
    }
    return kExitUsage;
}
