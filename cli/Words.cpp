// The subcommands of words. `letras`, `importe` and `fecha --letras` write
// today's Spanish (<moneda/palabras.h>, in UTF-8): "veintiún euros con un
// céntimo"; with --compatible they write the library's older texts byte for
// byte ("veintiun Euros con un céntimos"), for callers who compare stored
// texts. `leer` reads words back into figures, the check between the amount
// in words and in figures on a cheque.
#include "Words.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "AmountField.h"
#include "OptionChecks.h"
#include "Pesetas.h"
#include "Readers.h"
#include "RoundedBreakdown.h"
#include <moneda/Codepage1252.h>
#include <moneda/moneda.h>
#include <moneda/palabras.h>

namespace {

// Given by importe when its field does not read as an amount, before pesetas or units are
// considered.
constexpr const char* kUnreadableAmount = "importe ilegible o fuera de rango";

// ---- Options shared by the subcommands of words -------------------------------

// --caso, with --mayusculas as its short form. The library's case codes of
// the older routines are 0 capitals, 1 small letters, 2 as built.
class CaseOption {
public:
    // --mayusculas excludes --caso, so the two cannot be given together. inicialesHelp finishes
    // the help text because what «iniciales» means differs from one subcommand to another.
    void Add(CLI::App& app, const char* inicialesHelp) {
        m_option = app.add_option("--caso", m_name,
                                  std::string("minusculas (por omisión), mayusculas (con sus "
                                              "tildes: VEINTIÚN) o iniciales:\n") +
                                      inicialesHelp)
                       ->check(NameCheck(
                           std::array<const char*, 3>{"minusculas", "mayusculas", "iniciales"}))
                       ->type_name("minusculas|mayusculas|iniciales");
        m_flag = app.add_flag("--mayusculas", m_capitals, "todo en mayúsculas: --caso mayusculas")
                     ->excludes(m_option);
    }
    // Both options, for an `excludes`.
    CLI::Option* Option() const { return m_option; }
    CLI::Option* Flag() const { return m_flag; }

    // Known once the options are parsed, and read once.
    moneda::Caja Caja() const {
        // Cached in the mutable m_caja on the first call, so it must only be called after parsing;
        // an earlier call would keep minusculas for good.
        if (!m_caja) m_caja = Read();
        return *m_caja;
    }
    // The older routines' code for the same case, 0 for capitals by the codes above; only the
    // --compatible paths use it.
    int LibraryCode() const { return moneda::CodigoDeCaso(Caja()); }

private:
    // --mayusculas is checked first. Otherwise the name is lowered before the comparisons, and
    // anything that is neither mayusculas nor iniciales, the default included, means small
    // letters.
    moneda::Caja Read() const {
        if (m_capitals) return moneda::Caja::mayusculas;
        const std::string name = LowerAscii(m_name);
        if (name == "mayusculas") return moneda::Caja::mayusculas;
        if (name == "iniciales") return moneda::Caja::primeraMayuscula;
        return moneda::Caja::minusculas;
    }

    std::string m_name = "minusculas";
    bool m_capitals = false;
    mutable std::optional<moneda::Caja> m_caja;
    CLI::Option* m_option = nullptr;
    CLI::Option* m_flag = nullptr;
};

// A unit name as typed: SINGULAR/PLURAL, and "/f" for a feminine noun.
std::optional<moneda::NombreDeUnidad> ParseUnitName(std::string_view text) {
    // Example «libra/libras/f»: the first slash gives «libra», and the rest «libras/f» has a
    // second slash whose mark «f» sets femenino, leaving «libras» as the plural. Without a second
    // slash the gender is left as it is. A mark other than f or m («a/b/f/g» leaves «f/g»), no
    // slash at all, or an empty singular or plural gives nullopt.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    moneda::NombreDeUnidad name;
    name.singular = text.substr(0, slash);
    std::string_view rest = text.substr(slash + 1);
    if (const std::size_t gender = rest.find('/'); gender != std::string_view::npos) {
        const std::string_view mark = rest.substr(gender + 1);
        if (mark != "f" && mark != "m") return std::nullopt;
        name.genero = mark == "f" ? moneda::Genero::femenino : moneda::Genero::masculino;
        rest = rest.substr(0, gender);
    }
    name.plural = rest;
    if (name.singular.empty() || name.plural.empty()) return std::nullopt;
    return name;
}

// --moneda and --centimos: the unit words, euros and céntimos by default.
class UnitOptions {
public:
    void Add(CLI::App& app) {
        // A CLI11 check passes on an empty string and fails with the text it returns. «euro» and
        // «peseta» are compared exactly, so «Euro» is tried as SINGULAR/PLURAL and is refused.
        const auto check = [](const std::string& value) -> std::string {
            if (value == "euro" || value == "peseta" || ParseUnitName(value)) return "";
            return "se espera euro, peseta o SINGULAR/PLURAL (con /f si es femenino)";
        };
        m_unit = app.add_option("--moneda", m_unitText,
                                "las palabras de la unidad: euro (por omisión), peseta, o\n"
                                "SINGULAR/PLURAL, con /f si es femenina: dólar/dólares, "
                                "libra/libras/f")
                     ->check(CLI::Validator(check, "UNIDAD"))
                     ->type_name("UNIDAD");
        // --centimos has no ready-made names: only SINGULAR/PLURAL[/f] passes.
        m_cents = app.add_option("--centimos", m_centsText,
                                 "las palabras de la centésima parte, SINGULAR/PLURAL[/f]:\n"
                                 "centavo/centavos (por omisión, céntimo/céntimos)")
                      ->check(CLI::Validator(
                          [](const std::string& value) -> std::string {
                              return ParseUnitName(value)
                                         ? ""
                                         : "se espera SINGULAR/PLURAL (con /f si es femenino)";
                          },
                          "CENTIMO"))
                      ->type_name("CENTIMO");
    }
    CLI::Option* Unit() const { return m_unit; }
    CLI::Option* Cents() const { return m_cents; }

    // Known once the options are parsed, and read once; the words stay in
    // this object.
    const moneda::Unidades& Units() const {
        // m_made points either at one of the library's constant sets or at m_units, so the
        // reference stays valid while this object lives. As with CaseOption, the first call must
        // come after parsing.
        if (m_made == nullptr) m_made = &Make();
        return *m_made;
    }

private:
    const moneda::Unidades& Make() const {
        // The ready-made sets as the library's own objects, which it writes fastest.
        if (m_unitText == "euro" && m_centsText.empty()) return moneda::kEuros;
        if (m_unitText == "peseta" && m_centsText.empty()) return moneda::kPesetas;
        // Otherwise the matching ready-made set is copied, and only what was typed replaces its
        // parts. --moneda dólar/dólares alone keeps the euro set's céntimos; --moneda peseta
        // --centimos centavo/centavos keeps the peseta words and changes only the cents.
        m_units = m_unitText == "peseta" ? moneda::kPesetas : moneda::kEuros;
        // These dereferences rely on the option checks above having already accepted the texts.
        if (m_unitText != "euro" && m_unitText != "peseta")
            m_units.unidad = *ParseUnitName(m_unitText);
        if (!m_centsText.empty()) m_units.centesima = *ParseUnitName(m_centsText);
        return m_units;
    }

    // An empty m_centsText means --centimos was not given.
    std::string m_unitText = "euro", m_centsText;
    CLI::Option* m_unit = nullptr;
    CLI::Option* m_cents = nullptr;
    mutable moneda::Unidades m_units;
    mutable const moneda::Unidades* m_made = nullptr;
};

// Returned so each subcommand can tie --compatible to its other options with excludes or needs.
CLI::Option* AddCompatible(CLI::App& app, bool& flag) {
    return app.add_flag("--compatible", flag,
                        "el texto de siempre de la biblioteca, byte a byte, para quien lo compara\n"
                        "con textos guardados: «un milllón Euros», «veintiun», «del  dos mil»");
}

// ---- letras -------------------------------------------------------------------

class Letras final : public Subcommand {
public:
    const char* Name() const override { return "letras"; }
    const char* Summary() const override { return "un número entero en palabras"; }
    const char* ValueName() const override { return "N"; }
    const char* Example() const override {
        // main shows this as the subcommand's help footer.
        return R"(Las reglas de la RAE: «veintiún», «dieciséis», «mil millones», «un billón».

Ejemplos:
  $ moneda letras 21
  veintiuno
  $ moneda letras 21000 --genero femenino
  veintiuna mil
  $ moneda letras 21 --genero masculino --mayusculas
  VEINTIÚN
  $ moneda letras 21 --genero masculino --compatible
  veintiun)";
    }
    void AddOptions(CLI::App& app) override {
        app.add_option("--genero", m_genderName,
                       "aislado: «uno», «veintiuno», para contar (por omisión);\n"
                       "masculino: «un», «veintiún», ante un nombre masculino;\n"
                       "femenino: «una», «veintiuna», «doscientas»")
            ->check(NameCheck(std::array<const char*, 3>{"aislado", "masculino", "femenino"}))
            ->type_name("aislado|masculino|femenino");
        m_case.Add(app,
                   "la primera letra en mayúscula; con --compatible, cada palabra, y las\n"
                   "mayúsculas dejan las vocales acentuadas en minúscula, como la biblioteca");
        AddCompatible(app, m_compatible);
    }
    std::vector<const char*> ResultNames() const override { return {"letras"}; }
    // Under --compatible the older routines' bytes are written, so the answer is not declared as
    // UTF-8.
    bool AnswersInUtf8() const override { return !m_compatible; }

    void Respond(const Fields& fields, Answer& answer) const override {
        const auto n = ReadWholeNumber(fields[0]);
        // The first field holds the number; if it does not read, the answer fails with this text
        // and Respond stops.
        if (!n) return answer.Fail("número entero ilegible o fuera de rango");
        // --genero is read on the first value answered and kept in the mutable m_gender, because
        // Respond is const.
        if (!m_gender) m_gender = ReadGender();
        if (!m_compatible) {
            moneda::NumeroEnPalabras(*n, m_gender->genero, m_case.Caja(), answer.values[0]);
            return;
        }
        // The library's codes; it writes the magnitude and leaves the sign to its caller.
        const int code = m_gender->code;
        const int letterCase = m_case.LibraryCode();
        // The sign word takes the case code's form (0 « MENOS», 1 « menos», 2 « Menos») with its
        // leading blank, and is placed in the answer ahead of the library's words. So -21 with
        // --mayusculas --compatible starts with « MENOS».
        if (*n < 0)
            answer.values[0] = letterCase == 0 ? " MENOS" : letterCase == 1 ? " menos" : " Menos";
        NumeroALetras(static_cast<long long>(*n), code, letterCase, answer.values[0]);
    }

private:
    // --genero, read once: today's gender, and the library's code for it.
    struct Gender {
        moneda::Genero genero;
        int code;
    };
    Gender ReadGender() const {
        const std::string name = LowerAscii(m_genderName);
        // The option names are not the library's. masculino asks for the shortened forms
        // (masculinoApocopado: «un», «veintiún»), while the default aislado maps to the library's
        // plain masculino; any other name falls to that too.
        const moneda::Genero genero = name == "masculino"  ? moneda::Genero::masculinoApocopado
                                      : name == "femenino" ? moneda::Genero::femenino
                                                           : moneda::Genero::masculino;
        // The library's code is worked out here, once, beside the gender, for the --compatible
        // path.
        return {genero, moneda::CodigoDeGenero(genero)};
    }

    std::string m_genderName = "aislado";
    mutable std::optional<Gender> m_gender;
    CaseOption m_case;
    bool m_compatible = false;
};

// ---- importe ------------------------------------------------------------------

class Importe final : public Subcommand {
public:
    const char* Name() const override { return "importe"; }
    const char* Summary() const override {
        return "un importe en letras (la línea de un cheque), en euros o en otra moneda";
    }
    const char* ValueName() const override { return "IMPORTE"; }
    const char* Example() const override {
        return R"(El importe se redondea al céntimo, medio céntimo hacia arriba en valor absoluto.

Ejemplos:
  $ moneda importe 21,01
  veintiún euros con un céntimo
  $ moneda importe 1000000 --mayusculas
  UN MILLÓN DE EUROS
  $ moneda importe 200000 --moneda libra/libras/f --centimos penique/peniques
  doscientas mil libras
  $ moneda importe 6,01 --pesetas
  mil pesetas
  $ moneda importe 21,01 --compatible
  veintiun Euros con un céntimos)";
    }
    // --pesetas brings its own unit words, so it excludes --moneda and --centimos. --compatible
    // excludes those and both case options, so «importe 5 --compatible --mayusculas» is a usage
    // error.
    void AddOptions(CLI::App& app) override {
        auto* pesetas = app.add_flag("--pesetas", m_pesetas,
                                     "el importe, en euros, escrito en pesetas (166,386 pesetas "
                                     "el euro)");
        m_units.Add(app);
        m_case.Add(app, "la primera letra en mayúscula");
        auto* compatible = AddCompatible(app, m_compatible);
        pesetas->excludes(m_units.Unit())->excludes(m_units.Cents());
        compatible->excludes(m_units.Unit())->excludes(m_units.Cents());
        // The older texts come as the library writes them, in small letters.
        compatible->excludes(m_case.Option())->excludes(m_case.Flag());
    }
    std::vector<const char*> ResultNames() const override { return {"letras"}; }
    bool AnswersInUtf8() const override { return !m_compatible; }

    void Respond(const Fields& fields, Answer& answer) const override {
        const auto amount = ReadAmountField(fields[0]);
        if (!amount) return answer.Fail(kUnreadableAmount);
        // In euros or the chosen units, --compatible goes to the older routine, which takes
        // neither units nor case; the options above exclude both.
        if (!m_pesetas) {
            if (m_compatible) return ImporteEnLetras(*amount, answer.values[0]);
            return moneda::ImporteEnPalabras(*amount, m_units.Units(), m_case.Caja(),
                                             answer.values[0]);
        }
        // The pesetas path starts from the amount's cents and is refused when FitsPesetas rejects
        // them; 6,01 gives «mil pesetas», as the help shows.
        const std::int64_t cents = CountToCents(amount->m_cur);
        if (!FitsPesetas(cents)) return answer.Fail("fuera del rango de las pesetas");
        // Today's writer gets the converted count with the ready-made peseta words and the chosen
        // case.
        if (!m_compatible)
            return moneda::ImporteEnPalabras(COleCurrency(EurosToPesetas(cents), 0),
                                             moneda::kPesetas, m_case.Caja(), answer.values[0]);
        // The older peseta writer gets only the magnitude, narrowed to 32 bits after the
        // FitsPesetas check above, so the sign is added by hand. « menos» is added only when the
        // pesetas are not zero, so a negative amount that comes to zero pesetas is written without
        // a sign.
        const CImporte magnitude(static_cast<std::int32_t>(moneda_detail::Magnitud(cents)));
        if (cents < 0 && magnitude.Pesetas() != 0) answer.values[0] = " menos";
        // This line runs only under --compatible, which excludes both case options, so the code is
        // always that of minusculas.
        magnitude.PesetasEnLetras(m_case.LibraryCode(), answer.values[0]);
    }

private:
    bool m_pesetas = false, m_compatible = false;
    UnitOptions m_units;
    CaseOption m_case;
};

// ---- fecha --------------------------------------------------------------------

class Fecha final : public Subcommand {
public:
    const char* Name() const override { return "fecha"; }
    const char* Summary() const override { return "una fecha AAAA-MM-DD en cifras o en letras"; }
    const char* ValueName() const override { return "AAAA-MM-DD"; }
    const char* Example() const override {
        return R"(En letras, «de» ante el año y el día uno como «uno».

Ejemplos:
  $ moneda fecha 2004-03-05
  05/03/2004
  $ moneda fecha 2026-12-17 --letras
  diecisiete de diciembre de dos mil veintiséis
  $ moneda fecha 2021-03-21 --letras --compatible
  veintiuno de marzo del  dos mil veintiuno)";
    }
    // --compatible and both case options need --letras, so «fecha 2004-03-05 --mayusculas» alone
    // is a usage error; --compatible also excludes the case options.
    void AddOptions(CLI::App& app) override {
        auto* words = app.add_flag("--letras", m_words, "la fecha en letras");
        m_case.Add(app, "la primera letra en mayúscula");
        auto* compatible = AddCompatible(app, m_compatible)->needs(words);
        compatible->excludes(m_case.Option())->excludes(m_case.Flag());
        m_case.Option()->needs(words);
        m_case.Flag()->needs(words);
    }
    std::vector<const char*> ResultNames() const override { return {"fecha"}; }
    // Only today's words are declared UTF-8; figures and the older words are not.
    bool AnswersInUtf8() const override { return m_words && !m_compatible; }

    void Respond(const Fields& fields, Answer& answer) const override {
        const auto date = ReadDate(fields[0]);
        if (!date)
            return answer.Fail(
                "fecha ilegible o inexistente (se espera AAAA-MM-DD, años 100 a 9999)");
        if (m_words && !m_compatible) {
            answer.values[0] = moneda::FechaEnPalabras(*date, m_case.Caja());
            return;
        }
        // Figures come from FechaEnCifras in either mode (2004-03-05 as 05/03/2004). --letras with
        // --compatible takes FechaEnLetras, whose help example keeps the doubled blank in «del
        // dos mil».
        answer.values[0] = (m_words ? FechaEnLetras(*date) : FechaEnCifras(*date)).View();
    }

private:
    bool m_words = false, m_compatible = false;
    CaseOption m_case;
};

// ---- leer ---------------------------------------------------------------------

class Leer final : public Subcommand {
public:
    const char* Name() const override { return "leer"; }
    const char* Summary() const override {
        return "un importe o un número en letras, en cifras (el cotejo de un cheque)";
    }
    const char* ValueName() const override { return "PALABRAS"; }
    const char* Example() const override {
        return R"(Lee en mayúsculas o minúsculas, con o sin tildes, lo que escriben «importe» y
«letras» (también con --compatible) y variantes como «un mil», «veintiuna mil» o «y» ante
los céntimos. Sin unidad, las palabras son unidades enteras. Una palabra que no se
puede colocar es un error, con su posición en bytes contados desde 1.

Ejemplos:
  $ moneda leer 'veintiún euros con un céntimo'
  21,01
  $ moneda leer 'UN MILLON DE EUROS'
  1.000.000,00
  $ moneda leer --numero 'menos dos mil veintiuno'
  -2021
  $ moneda leer 'veinte eurso'
  moneda: argumento 1: palabra desconocida «eurso» (byte 8))";
    }
    // --numero reads a bare number, so it excludes the unit words; without it, --moneda and
    // --centimos tell the reader which unit names to expect.
    void AddOptions(CLI::App& app) override {
        auto* number =
            app.add_flag("--numero", m_number,
                         "un número entero sin unidad, en cifras sin separadores: «-2021»");
        m_units.Add(app);
        number->excludes(m_units.Unit())->excludes(m_units.Cents());
    }
    std::vector<const char*> ResultNames() const override {
        // The result's name follows the mode, for the named results of --json.
        if (m_number) return {"numero"};
        return {"importe"};
    }

    void Respond(const Fields& fields, Answer& answer) const override {
        // The reader takes the field's UTF-8 form, so the error positions below count its bytes.
        const std::string_view text = fields.utf8;  // the one field, in UTF-8
        if (m_number) {
            const auto read = moneda::LeerNumeroEnPalabras(text);
            if (!read) return answer.Fail(Message(text, read.error, read.posicion));
            // Plain to_string: «menos dos mil veintiuno» gives -2021, with no separators.
            answer.values[0] = std::to_string(read.valor);
            return;
        }
        const auto read = moneda::LeerImporteEnPalabras(text, m_units.Units());
        if (!read) return answer.Fail(Message(text, read.error, read.posicion));
        // The amount is written in Spanish figures, 21,01 or 1.000.000,00 as the help shows.
        MonedaATexto(read.valor, answer.values[0]);
    }

private:
    // "palabra desconocida «eurso» (byte 8)", the byte counted from 1.
    static std::string Message(std::string_view text, moneda::ErrorDePalabras error,
                               std::size_t position) {
        // Example: «veinte eurso» fails at position 7. The word runs from there to the end or to
        // the next blank or tab, giving «eurso», and the byte reported is 8. An empty text (vacio)
        // gets only the description, and a position at or past the end gets the byte but no word.
        // An accented letter before the word counts two bytes in UTF-8.
        std::string message(moneda::DescribirError(error));
        if (error == moneda::ErrorDePalabras::vacio) return message;
        if (position < text.size()) {
            std::size_t end = position;
            while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
            message += " «";
            message += text.substr(position, end - position);
            message += "»";
        }
        return message + " (byte " + std::to_string(position + 1) + ")";
    }

    bool m_number = false;
    UnitOptions m_units;
};

}  // namespace

// Appends the four word subcommands in this order after whatever the vector already holds. Each is
// a new object, so its cached option readings start empty.
void AppendWordSubcommands(std::vector<std::unique_ptr<Subcommand>>& subcommands) {
    subcommands.push_back(std::make_unique<Letras>());
    subcommands.push_back(std::make_unique<Importe>());
    subcommands.push_back(std::make_unique<Fecha>());
    subcommands.push_back(std::make_unique<Leer>());
}
