// The subcommands that answer with a value: the breakdown, amounts in Spanish
// notation and the DNI letter (or the check of a whole NIF). The words have
// a file of their own (Words.cpp), the checks a table (Checks.cpp).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "AmountField.h"
#include "Breakdown.h"
#include "Checks.h"
#include "OptionChecks.h"
#include "Pesetas.h"
#include "Readers.h"
#include "RoundedBreakdown.h"
#include "Subcommand.h"
#include "Words.h"
#include "aritmetica.h"
#include <moneda/moneda.h>

namespace {

using moneda_detail::Magnitud;

// A count of ten-thousandths rounded to a multiple of `step`, half away from
// zero, in units of `step`.
std::int64_t RoundCount(std::int64_t count, std::int64_t step) {
    std::int64_t q = count / step;
    const std::int64_t r = count % step;
    if (Magnitud(r) * 2 >= static_cast<std::uint64_t>(step)) q += count < 0 ? -1 : 1;
    return q;
}

std::int64_t PesetasToCents(std::int64_t pesetas) {
    CImporte importe;
    importe.AsignarPesetas(static_cast<std::int32_t>(Magnitud(pesetas)));
    return pesetas < 0 ? -std::int64_t{importe.Centimos()} : importe.Centimos();
}

// The texts of a breakdown appended to the first values of an answer.
void Assign(std::array<std::string, Answer::kMaxValues>& values,
            std::initializer_list<std::string_view> texts) {
    std::size_t i = 0;
    for (const std::string_view text : texts) values[i++].append(text);
}

constexpr const char* kUnreadableAmount = "importe ilegible o fuera de rango";

CLI::Validator RateCheck(bool withholding = false) {
    return CLI::Validator(
        [withholding](std::string& value) {
            if (ReadRate(CString(value), withholding)) return std::string();
            return NotAdmitted(value, withholding ? kWithholdingExpected : kRateExpected);
        },
        "");
}

// ---- desglose ---------------------------------------------------------------

class Desglose final : public Subcommand {
public:
    const char* Name() const override { return "desglose"; }
    const char* Summary() const override {
        return "base, IVA, RE e IRPF de un total (o de una base)";
    }
    const char* ValueName() const override { return "TOTAL"; }
    const char* Example() const override {
        return R"(Lee total<TAB>iva<TAB>re<TAB>irpf; los tipos que falten en la línea los dan las opciones.
Responde BASE, IVA, RE e IRPF (el IRPF en negativo), separados por tabuladores.
Sin --base ni --cuadrar, las cifras de la calculadora: cada una se trunca y luego se
redondea al céntimo por su cuenta, y su suma puede fallar por un céntimo.
Con --base y --cuadrar cada cuota es la base por el tipo, redondeada al céntimo
(medio céntimo hacia arriba en valor absoluto), como se calcula en una factura.

Ejemplos:
  $ moneda desglose 121 --iva 21
  100,00	21,00	0,00	0,00
  $ moneda desglose --base 1000 --iva 21 --re 5,2 --irpf 15
  1.000,00	210,00	52,00	-150,00	1.112,00
  $ moneda desglose 1111 --iva 21 --re 5,2 --irpf 15
  999,10	209,81	51,95	-149,87
  $ moneda desglose 1111 --iva 21 --re 5,2 --irpf 15 --cuadrar
  999,11	209,81	51,95	-149,87	0,00
  $ moneda desglose 116 --iva 16                  # los tipos de antes valen igual
  100,00	16,00	0,00	0,00)";
    }
    void AddOptions(CLI::App& app) override {
        app.add_option("--iva", m_rates[0], "tipo de IVA en %, de 0 a 100: 21, 10, 4, 0...")
            ->type_name("R")
            ->check(RateCheck())
            ->capture_default_str();
        app.add_option("--re", m_rates[1],
                       "tipo del recargo de equivalencia en %, de 0 a 100: 5,2, 1,4, 0,5...")
            ->type_name("R")
            ->check(RateCheck())
            ->capture_default_str();
        app.add_option("--irpf", m_rates[2],
                       "retención de IRPF en %, de 0 a menos de 100: 15, 7, 19...")
            ->type_name("R")
            ->check(RateCheck(true))
            ->capture_default_str();
        auto* base =
            app.add_flag("--base", m_fromBase,
                         "el valor es la base imponible: responde BASE, IVA, RE, IRPF y TOTAL");
        app.add_flag("--cuadrar", m_balance,
                     "la base en céntimos cuyas cuotas suman el total exacto (o la más cercana):\n"
                     "responde BASE, IVA, RE, IRPF y DESCUADRE, lo que la suma se pasa del total")
            ->excludes(base);
    }
    int MaxFields() const override { return 4; }
    std::vector<const char*> ResultNames() const override {
        if (m_fromBase) return {"base", "iva", "re", "irpf", "total"};
        if (m_balance) return {"base", "iva", "re", "irpf", "descuadre"};
        return {"base", "iva", "re", "irpf"};
    }

    void Respond(const Fields& fields, Answer& answer) const override {
        const CString* rates[3] = {m_optionRatePointers[0], m_optionRatePointers[1],
                                   m_optionRatePointers[2]};
        // A line of the total alone, the usual one, takes the rates of the
        // options as they were read for the first such line.
        for (std::size_t i = fields.size() == 1 && rates[0] != nullptr ? 3 : 0; i < 3; ++i) {
            if (i + 1 < fields.size()) {
                std::optional<CString> read = ReadRate(CString(fields[i + 1]), i == 2);
                if (!read) return answer.Fail(RateError(i));
                m_lineRates[i] = std::move(*read);
                rates[i] = &m_lineRates[i];
            } else {
                const std::optional<CString>& option = OptionRate(i);
                if (!option) return answer.Fail(RateError(i));
                rates[i] = &*option;
            }
        }
        if (fields.size() == 1 && rates[0] != m_optionRatePointers[0])
            std::copy(rates, rates + 3, m_optionRatePointers);

        auto& v = answer.values;
        if (!m_fromBase && !m_balance) {
            // The calculator's figures, written straight into the answer.
            // An unreadable total reads as zero: only then is the text looked
            // at again, so a batch reads each total once.
            const COleCurrency total = TextoAMoneda(CString(fields[0]));
            const auto b = ComputeBreakdownCounts(total.m_cur, *rates[0], *rates[1], *rates[2]);
            if (!b) return answer.Fail("fuera de rango");
            if (total.m_cur == 0 && !ReadAmount(CString(fields[0])))
                return answer.Fail(kUnreadableAmount);
            for (std::size_t i = 0; const std::int64_t count : {b->base, b->iva, b->re, b->irpf})
                MonedaATexto(COleCurrency::FromCount(count), v[i++]);
            return;
        }

        // An unreadable total reads as zero and gives a zero base: only then
        // is the text looked at again.
        const CString total(fields[0]);
        const auto unreadable = [&](const CString& base) {
            return (base.View() == "0,00" || base.View() == "-0,00") && !ReadAmount(total);
        };
        if (m_fromBase) {
            const auto b = ComputeFromBase(total, *rates[0], *rates[1], *rates[2]);
            if (b && unreadable(b->base)) return answer.Fail(kUnreadableAmount);
            if (!b) return answer.Fail("fuera de rango");
            Assign(v,
                   {b->base.View(), b->iva.View(), b->re.View(), b->irpf.View(), b->total.View()});
        } else {
            const auto b = ComputeBalanced(total, *rates[0], *rates[1], *rates[2]);
            if (b && unreadable(b->base)) return answer.Fail(kUnreadableAmount);
            if (!b) return answer.Fail("fuera de rango");
            Assign(v,
                   {b->base.View(), b->iva.View(), b->re.View(), b->irpf.View(), b->miss.View()});
        }
    }

private:
    static std::string RateError(std::size_t i) {
        static constexpr const char* kRateNames[3] = {"IVA", "RE", "IRPF"};
        return std::string("tipo de ") + kRateNames[i] +
               " ilegible o fuera de rango: " + (i == 2 ? kWithholdingExpected : kRateExpected);
    }

    // The rate given as an option, read once for the whole batch.
    const std::optional<CString>& OptionRate(std::size_t i) const {
        if (!m_optionRatesRead) {
            for (std::size_t k = 0; k < 3; ++k)
                m_optionRates[k] = ReadRate(CString(m_rates[k]), k == 2);
            m_optionRatesRead = true;
        }
        return m_optionRates[i];
    }

    std::string m_rates[3] = {"0", "0", "0"};
    mutable bool m_optionRatesRead = false;
    mutable std::optional<CString> m_optionRates[3];
    // All three of m_optionRates once they are known to be readable.
    mutable const CString* m_optionRatePointers[3] = {nullptr, nullptr, nullptr};
    mutable CString m_lineRates[3];
    bool m_fromBase = false, m_balance = false;
};

// ---- texto --------------------------------------------------------------------

class Texto final : public Subcommand {
public:
    const char* Name() const override { return "texto"; }
    const char* Summary() const override {
        return "un importe en notación española; euros y pesetas";
    }
    const char* ValueName() const override { return "IMPORTE"; }
    const char* Example() const override {
        return R"(Ejemplos:
  $ moneda texto 1234567,895
  1.234.567,90
  $ moneda texto 6,01 --pesetas
  1.000
  $ moneda texto 1000 --euros
  6,01)";
    }
    void AddOptions(CLI::App& app) override {
        auto* pesetas =
            app.add_flag("--pesetas", m_toPesetas,
                         "el importe, en euros, en pesetas enteras (166,386 pesetas el euro)");
        app.add_flag("--euros", m_toEuros,
                     "el importe, en pesetas (redondeadas a la unidad), en euros")
            ->excludes(pesetas);
    }
    std::vector<const char*> ResultNames() const override { return {"texto"}; }

    void Respond(const Fields& fields, Answer& answer) const override {
        const auto amount = ReadAmountField(fields[0]);
        if (!amount) return answer.Fail(kUnreadableAmount);
        if (m_toPesetas) {
            const std::int64_t cents = CountToCents(amount->m_cur);
            if (!FitsPesetas(cents)) return answer.Fail("fuera del rango de las pesetas");
            answer.values[0] = EnteroATexto(EurosToPesetas(cents), 1, 10).View();
        } else if (m_toEuros) {
            const std::int64_t pesetas = RoundCount(amount->m_cur, 10000);
            if (Magnitud(pesetas) > std::numeric_limits<std::int32_t>::max())
                return answer.Fail("fuera del rango de las pesetas");
            MonedaATexto(COleCurrency::FromCount(PesetasToCents(pesetas) * 100), answer.values[0]);
        } else {
            MonedaATexto(*amount, answer.values[0]);
        }
    }

private:
    bool m_toPesetas = false, m_toEuros = false;
};

// ---- nif ----------------------------------------------------------------------

// A bare number gets its letter; a text with a letter is a whole NIF and is
// checked, as the identifier checks are, with a verdict and the exit status.
class Nif final : public Subcommand {
public:
    const char* Name() const override { return "nif"; }
    const char* Summary() const override {
        return "la letra del NIF de un número de DNI, o comprueba un NIF entero";
    }
    const char* ValueName() const override { return "NUMERO|NIF"; }
    const char* Example() const override {
        return R"(Un número de DNI, de 1 a 8 cifras con o sin puntos, guiones o blancos, da su letra.
Un texto con letras es un NIF entero y se comprueba: 8 cifras y su letra; K, L o M,
7 cifras y su letra; un NIE (X, Y o Z, 7 cifras y letra) o un CIF. Responde «válido»
o «inválido» (en JSON, "valido": true o false), y la salida es 1 si alguno es inválido.

Ejemplos:
  $ moneda nif 12345678
  Z
  $ moneda nif 12.345.678-Z K1234567L X1234567A
  válido
  válido
  inválido)";
    }
    std::vector<const char*> ResultNames() const override { return {"letra"}; }

    void Respond(const Fields& fields, Answer& answer) const override {
        const NifText kind = ClassifyNif(fields[0]);
        if (kind == NifText::dniNumber) {
            answer.values[0] = LetraNIFDeTexto(CString(fields[0]));
        } else if (kind == NifText::withLetter) {
            answer.valid = ValidarNIF(CString(fields[0])) != 0 ? 1 : 0;
            answer.verdictOnly = true;
        } else {
            answer.Fail("número de DNI ilegible (de 1 a 8 cifras; un NIF entero lleva letra)");
        }
    }
};

}  // namespace

std::vector<std::unique_ptr<Subcommand>> MakeSubcommands() {
    std::vector<std::unique_ptr<Subcommand>> all;
    all.push_back(std::make_unique<Desglose>());
    AppendWordSubcommands(all);
    all.push_back(std::make_unique<Texto>());
    all.push_back(std::make_unique<Nif>());
    AppendChecks(all);
    return all;
}
