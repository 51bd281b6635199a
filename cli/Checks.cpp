// The identifier checks. Each answers "válido" or "inválido" (in JSON,
// "valido": true or false) and, through the exit status, whether every code
// was valid; a row may add one more answer, such as the entity of a CIF.
// Every text is a code to check: there is no bad line, only an invalid code,
// apart from what the batch loop itself refuses (encoding, length, fields).
#include "Checks.h"

#include <CLI/CLI.hpp>
#include <string_view>

#include <moneda/moneda.h>
#include <moneda/palabras.h>

namespace {

// The separators that people type inside codes and that the library's own
// CIF and Social Security checks remove: "-/_,. ".
bool IsSeparator(char c) {
    switch (c) {
        case '-':
        case '/':
        case '_':
        case ',':
        case '.':
        case ' ':
            return true;
        default:
            return false;
    }
}

bool CifIsValid(std::string_view code) { return ValidarCIF(CString(code)) != 0; }

// The first letter is the first byte that is no separator ('\0' when there is
// none), in today's spelling ("Sociedad de Responsabilidad Limitada"), UTF-8.
void CifEntity(std::string_view code, std::string& out) {
    char letter = '\0';
    for (const char c : code) {
        if (!IsSeparator(c)) {
            letter = c;
            break;
        }
    }
    out += moneda::TipoEntidadCIFActual(static_cast<unsigned char>(letter));
}

// A CCC as it is written, entity, office, control digits and account, 20
// digits with any separators between them.
bool CccIsValid(std::string_view code) {
    char digits[20];
    std::size_t count = 0;
    for (const char c : code) {
        if (static_cast<unsigned char>(c - '0') < 10) {
            if (count == sizeof digits) return false;
            digits[count++] = c;
        } else if (!IsSeparator(c)) {
            return false;
        }
    }
    if (count != sizeof digits) return false;
    const auto part = [&digits](std::size_t from, std::size_t size) {
        return CString(std::string_view(digits + from, size));
    };
    return ValidarCCC(part(0, 4), part(4, 4), part(8, 2), part(10, 10)) != 0;
}

bool NssIsValid(std::string_view code) { return ValidarSeguridadSocial(CString(code)) != 0; }

bool NieIsValid(std::string_view code) { return ValidarNIE(CString(code)) != 0; }

bool IbanIsValid(std::string_view code) { return ValidarIBAN(CString(code)) != 0; }

// In code page 1252, as the library writes it.
void IbanPrinted(std::string_view code, std::string& out) {
    out += FormatearIBAN(CString(code)).View();
}

struct CheckRow {
    const char* name;
    const char* summary;
    const char* valueName;
    const char* example;
    bool (*isValid)(std::string_view);
    // One more answer after the verdict, or none, appended to `out`.
    const char* detailName = nullptr;
    void (*detail)(std::string_view code, std::string& out) = nullptr;
    bool detailInUtf8 = false;  // else in code page 1252
};

const CheckRow kChecks[] = {
    {"cif", "comprueba un CIF y dice el tipo de entidad", "CIF",
     R"(Responde «válido» o «inválido» y, tras un tabulador, el tipo de entidad de la primera letra.

Ejemplo:
  $ moneda cif A58818501
  válido	Sociedad Anónima)",
     CifIsValid, "tipo", CifEntity, true},
    {"ccc", "comprueba un código cuenta cliente (CCC) de 20 cifras", "CCC",
     R"(Entidad, oficina, dígitos de control y cuenta, con o sin blancos o guiones entre ellos.
No se comprueba que la entidad exista.

Ejemplo:
  $ moneda ccc '2100 0813 61 0123456789'
  válido)",
     CccIsValid},
    {"nss", "comprueba un número de afiliación a la Seguridad Social", "NSS",
     R"(11 o 12 cifras, con o sin blancos, barras o guiones entre ellas.

Ejemplo:
  $ moneda nss '28 1234567 42'
  válido)",
     NssIsValid},
    {"nie", "comprueba un NIE (número de identidad de extranjero)", "NIE",
     R"(X, Y o Z, siete cifras y la letra del DNI de las ocho (X, Y y Z valen 0, 1 y 2),
con o sin blancos, puntos o guiones entre ellos.

Ejemplo:
  $ moneda nie X1234567L Y-1234567-X
  válido
  válido)",
     NieIsValid},
    {"iban", "comprueba un IBAN y lo escribe en grupos de cuatro", "IBAN",
     R"(El largo que el registro da al país y el control módulo 97; uno español («ES») lleva
además un CCC válido. Responde, tras un tabulador, el IBAN en mayúsculas y grupos de
cuatro, como se imprime. No se comprueba que la cuenta exista.

Ejemplo:
  $ moneda iban es9121000418450200051332
  válido	ES91 2100 0418 4502 0005 1332)",
     IbanIsValid, "iban", IbanPrinted},
};

class Check final : public Subcommand {
public:
    explicit Check(const CheckRow& row) : m_row(row) {}

    const char* Name() const override { return m_row.name; }
    const char* Summary() const override { return m_row.summary; }
    const char* ValueName() const override { return m_row.valueName; }
    const char* Example() const override { return m_row.example; }
    std::vector<const char*> ResultNames() const override {
        if (m_row.detailName == nullptr) return {};
        return {m_row.detailName};
    }
    bool IsCheck() const override { return true; }
    bool AnswersInUtf8() const override { return m_row.detailInUtf8; }

    void Respond(const Fields& fields, Answer& answer) const override {
        answer.valid = m_row.isValid(fields[0]) ? 1 : 0;
        if (m_row.detail != nullptr) m_row.detail(fields[0], answer.values[0]);
    }

private:
    const CheckRow& m_row;
};

}  // namespace

void AppendChecks(std::vector<std::unique_ptr<Subcommand>>& subcommands) {
    for (const CheckRow& row : kChecks) subcommands.push_back(std::make_unique<Check>(row));
}
