// The inputs of the benchmarks, made once from a generator with a fixed start
// value, so that every side of a comparison walks the very same vector in the
// same order, and the instruction counts see the same calls as the timings.
//
// Numbers have their digit count spread evenly from 1 to 10, so that short
// numbers weigh as much as long ones; amounts carry sub-cent digits, as the
// calculator's results do (95,2380); texts take the forms people type.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <moneda/moneda.h>

namespace entradas {

constexpr std::uint32_t kArranque = 20240611;  // fixed start value of the generator
constexpr std::size_t kMuestras = 4096;        // a power of two: the index wraps by a mask
constexpr std::size_t kMascara = kMuestras - 1;

inline std::uint64_t Potencia10(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// A magnitude of 1 to `maxDigitos` digits, the digit count drawn evenly.
inline std::uint64_t ConDigitos(std::mt19937& azar, int maxDigitos) {
    const int d = std::uniform_int_distribution<int>(1, maxDigitos)(azar);
    const std::uint64_t desde = d == 1 ? 0 : Potencia10(d - 1);
    return std::uniform_int_distribution<std::uint64_t>(desde, Potencia10(d) - 1)(azar);
}

struct Numero {
    long long valor;
    int genero;  // 0-2
    int caso;    // 0-2
};

struct Entradas {
    std::vector<Numero> numeros;  // 1-10 digits; a gender and case for the mixed rows
    std::vector<std::int64_t>
        cuentas;  // amounts in ten-thousandths, 1-10 whole digits, sub-cent digits
    std::vector<std::int32_t> centimos;   // CImporte amounts: 1-7 whole euro digits and cents
    std::vector<CString> tecleados;       // amounts as typed: "95,238", "1.234,56", "-12", "1234,5"
    std::vector<std::string> tecleadosC;  // the same values in C notation, for strtod
    std::vector<CString> totales, ivas, res, irpfs;  // the calculator's four fields
    std::vector<CString> cifs, entidades, oficinas, cuentasCcc, afiliaciones;
};

inline std::string Cifras(std::mt19937& azar, int n) {
    std::uniform_int_distribution<int> cifra('0', '9');
    std::string texto;
    for (int i = 0; i < n; ++i) texto += static_cast<char>(cifra(azar));
    return texto;
}

// "1234567" as "1.234.567".
inline std::string Agrupado(const std::string& cifras) {
    std::string t;
    for (std::size_t i = 0; i < cifras.size(); ++i) {
        if (i > 0 && (cifras.size() - i) % 3 == 0) t += '.';
        t += cifras[i];
    }
    return t;
}

inline Entradas Generar() {
    std::mt19937 azar(kArranque);
    Entradas e;
    const char* ivas[] = {"0", "4", "7", "16"};
    const char* res[] = {"0", "0,5", "1", "1,75", "4"};
    const char* irpfs[] = {"0", "15", "18"};
    const std::string letrasCif = "ABCDEFGHJNPQRSUVW";
    for (std::size_t i = 0; i < kMuestras; ++i) {
        e.numeros.push_back({static_cast<long long>(ConDigitos(azar, 10)),
                             static_cast<int>(azar() % 3), static_cast<int>(azar() % 3)});

        auto cuenta = static_cast<std::int64_t>(ConDigitos(azar, 10) * 10000 + azar() % 10000);
        if (azar() % 10 == 0) cuenta = -cuenta;
        e.cuentas.push_back(cuenta);
        e.centimos.push_back(static_cast<std::int32_t>(ConDigitos(azar, 7) * 100 + azar() % 100));

        // Typed: whole digits 1-7, grouped or not, with 0-4 decimals; one in
        // ten negative.
        const std::string enteras = std::to_string(ConDigitos(azar, 7));
        const std::string decimales = Cifras(azar, static_cast<int>(azar() % 5));
        const bool negativo = azar() % 10 == 0;
        const bool agrupado = azar() % 2 == 0;
        std::string tecleado = (negativo ? "-" : "") + (agrupado ? Agrupado(enteras) : enteras);
        std::string c = (negativo ? "-" : "") + enteras;
        if (!decimales.empty()) {
            tecleado += "," + decimales;
            c += "." + decimales;
        }
        e.tecleados.emplace_back(tecleado);
        e.tecleadosC.push_back(c);

        // A total typed into the field is positive.
        e.totales.emplace_back(negativo ? tecleado.substr(1) : tecleado);
        e.ivas.emplace_back(ivas[azar() % 4]);
        e.res.emplace_back(res[azar() % 5]);
        e.irpfs.emplace_back(irpfs[azar() % 3]);

        std::string cif(1, letrasCif[azar() % letrasCif.size()]);
        cif += Cifras(azar, 7);
        cif += azar() % 2 ? static_cast<char>('A' + azar() % 10)
                          : static_cast<char>('0' + azar() % 10);
        e.cifs.emplace_back(cif);
        e.entidades.emplace_back(Cifras(azar, 4));
        e.oficinas.emplace_back(Cifras(azar, 4));
        e.cuentasCcc.emplace_back(Cifras(azar, 10));
        // Half with separators as typed, half as plain digits; 11 or 12 digits.
        const std::string ss = Cifras(azar, azar() % 2 ? 11 : 12);
        e.afiliaciones.emplace_back(azar() % 2
                                        ? ss.substr(0, 2) + "/" + ss.substr(2, ss.size() - 4) +
                                              "/" + ss.substr(ss.size() - 2)
                                        : ss);
    }
    return e;
}

inline const Entradas& E() {
    static const Entradas entradas = Generar();
    return entradas;
}

}  // namespace entradas
