// The identifier checks. Each answers "válido" or "inválido" (in JSON,
// "valido": true or false) and, through the exit status, whether every code
// was valid; a row may add one more answer, such as the entity of a CIF.
// Every text is a code to check: there is no bad line, only an invalid code,
// apart from what the batch loop itself refuses (encoding, length, fields).
#include "Checks.h"

#include <CLI/CLI.hpp>

#include <moneda/Codepage1252.h>
#include <moneda/moneda.h>
#include <moneda/palabras.h>

namespace {

// The separators that people type inside codes and that the library's own
// CIF and Social Security checks remove.
constexpr const char* kSeparators = "-/_,. ";

bool CifIsValid(const CString& code) { return ValidarCIF(code) != 0; }

// In today's spelling ("Sociedad de Responsabilidad Limitada"); every such
// text has its place in code page 1252.
CString CifEntity(const CString& code) {
    const char letter = EliminarCaracteres(kSeparators, code).GetAt(0);
    return Utf8ATexto(moneda::TipoEntidadCIFActual(static_cast<unsigned char>(letter))).texto;
}

// A CCC as it is written, entity, office, control digits and account, 20
// digits with any separators between them.
bool CccIsValid(const CString& code) {
    const CString digits = EliminarCaracteres(kSeparators, code);
    if (digits.GetLength() != 20) return false;
    for (const char c : digits.View())
        if (c < '0' || c > '9') return false;
    return ValidarCCC(digits.Mid(0, 4), digits.Mid(4, 4), digits.Mid(8, 2), digits.Mid(10, 10)) !=
           0;
}

bool NssIsValid(const CString& code) { return ValidarSeguridadSocial(code) != 0; }

bool NieIsValid(const CString& code) { return ValidarNIE(code) != 0; }

bool IbanIsValid(const CString& code) { return ValidarIBAN(code) != 0; }

CString IbanPrinted(const CString& code) { return FormatearIBAN(code); }

struct CheckRow {
    const char* name;
    const char* summary;
    const char* valueName;
    const char* example;
    bool (*isValid)(const CString&);
    // One more answer after the verdict, or none.
    const char* detailName = nullptr;
    CString (*detail)(const CString&) = nullptr;
};

const CheckRow kChecks[] = {
    {"cif", "comprueba un CIF y dice el tipo de entidad", "CIF",
     R"(Responde «válido» o «inválido» y, tras un tabulador, el tipo de entidad de la primera letra.

Ejemplo:
  $ moneda cif A58818501
  válido	Sociedad Anónima)",
     CifIsValid, "tipo", CifEntity},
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

    void Respond(std::span<const CString> fields, Answer& answer) const override {
        answer.valid = m_row.isValid(fields[0]) ? 1 : 0;
        if (m_row.detail != nullptr) answer.values[0].append(m_row.detail(fields[0]).View());
    }

private:
    const CheckRow& m_row;
};

}  // namespace

void AppendChecks(std::vector<std::unique_ptr<Subcommand>>& subcommands) {
    for (const CheckRow& row : kChecks) subcommands.push_back(std::make_unique<Check>(row));
}
