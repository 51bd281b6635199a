// The moneda command run as a user runs it: the real executable, with
// arguments and standard input, checked on its standard output, its messages
// and its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "environment.h"
#include <moneda/moneda.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using Outcome = testenv::ProcessResult;

// Runs the program with `args`, feeding it `input`.
Outcome Moneda(const std::vector<std::string>& args, const std::string& input = "") {
    return testenv::Run(MONEDA_CLI_PATH, args, input);
}

struct Case {
    std::vector<std::string> args;
    std::string input;
    std::string out;
    int status;
    // Each must appear in standard error; none: standard error stays empty.
    std::vector<std::string> messages = {};
};

std::string Describe(const Case& c) {
    std::string d = "moneda";
    for (const std::string& a : c.args) d += " '" + a + "'";
    if (!c.input.empty()) d += " < '" + c.input.substr(0, 200) + "'";
    return d;
}

void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Outcome run = Moneda(c.args, c.input);
        EXPECT_EQ(run.out, c.out) << Describe(c);
        EXPECT_EQ(run.status, c.status) << Describe(c) << "\nstderr: " << run.err;
        if (c.messages.empty()) {
            EXPECT_EQ(run.err, "") << Describe(c);
        }
        for (const std::string& m : c.messages)
            EXPECT_NE(run.err.find(m), std::string::npos)
                << Describe(c) << "\nstderr: " << run.err << "\nwanted: " << m;
    }
}

}  // namespace

TEST(MonedaCli, Desglose) {
    ExpectCases({
        {{"desglose", "116", "--iva", "16"}, "", "100,00\t16,00\t0,00\t0,00\n", 0},
        {{"desglose", "100", "--iva", "16", "--re", "4", "--irpf", "15"},
         "",
         "95,24\t15,24\t3,81\t-14,29\n",
         0},
        {{"desglose", "100", "--iva", "4", "--re", "0,5"}, "", "95,69\t3,83\t0,48\t0,00\n", 0},
        {{"desglose", "100", "--iva", "16", "--re", "1.75", "--irpf", "18"},
         "",
         "100,25\t16,04\t1,75\t-18,05\n",
         0},
        // The calculator's figures add up to 1.234,55; --cuadrar finds the base that
        // gives 1.234,56.
        {{"desglose", "1234,56", "--iva", "16", "--re", "4", "--irpf", "15"},
         "",
         "1.175,77\t188,12\t47,03\t-176,37\n",
         0},
        {{"desglose", "1234,56", "--iva", "16", "--re", "4", "--irpf", "15", "--cuadrar"},
         "",
         "1.175,78\t188,12\t47,03\t-176,37\t0,00\n",
         0},
        {{"desglose", "0,11", "--iva", "16", "--cuadrar"},
         "",
         "0,09\t0,01\t0,00\t0,00\t-0,01\n",
         0},
        {{"desglose", "--base", "1.175,77", "--iva", "16", "--re", "4", "--irpf", "15"},
         "",
         "1.175,77\t188,12\t47,03\t-176,37\t1.234,55\n",
         0},
        {{"desglose", "--iva", "16", "--", "-116"}, "", "-100,00\t-16,00\t0,00\t0,00\n", 0},
        // A lone "." before other than three digits is the decimal point.
        {{"desglose", "116.50", "--iva", "16"}, "", "100,43\t16,07\t0,00\t0,00\n", 0},
        // Rates count as typed: 9,5 % and 2,3 % are whole hundredths, not a hair below.
        {{"desglose", "1095", "--iva", "9,5"}, "", "1.000,00\t95,00\t0,00\t0,00\n", 0},
        {{"desglose", "1023", "--re", "2,3"}, "", "1.000,00\t0,00\t23,00\t0,00\n", 0},
        {{"desglose", "--cuadrar"},
         "1095\t9.5\n1023\t0\t2,3\n",
         "1.000,00\t95,00\t0,00\t0,00\t0,00\n1.000,00\t0,00\t23,00\t0,00\t0,00\n",
         0},
        // Lines of stdin: the rates a line leaves out come from the options.
        {{"desglose", "--iva", "16"},
         "116\n232\t7\n100\t16\t4\t15\n",
         "100,00\t16,00\t0,00\t0,00\n216,82\t15,18\t0,00\t0,00\n95,24\t15,24\t3,81\t-14,29\n",
         0},
        {{"desglose"},
         "116\t16\nabc\t16\n116\tdiez\n1\t2\t3\t4\t5\n100\t0\t0\t100\n-116,00\t16\n",
         "100,00\t16,00\t0,00\t0,00\n\n\n\n\n-100,00\t-16,00\t0,00\t0,00\n",
         1,
         {"moneda: línea 2: importe ilegible", "moneda: línea 3: tipo de IVA ilegible",
          "moneda: línea 4: demasiados campos",
          "moneda: línea 5: tipo de IRPF ilegible o fuera de rango"}},
        {{"--json", "desglose", "--cuadrar"},
         "1234,56\t16\t4\t15\n",
         "{\"entrada\":\"1234,56\\t16\\t4\\t15\",\"base\":\"1.175,78\",\"iva\":\"188,12\",\"re\":"
         "\"47,03\","
         "\"irpf\":\"-176,37\",\"descuadre\":\"0,00\"}\n",
         0},
        {{"desglose", "--json", "--base", "100", "--iva", "16"},
         "",
         "{\"entrada\":\"100\",\"base\":\"100,00\",\"iva\":\"16,00\",\"re\":\"0,00\",\"irpf\":\"0,"
         "00\","
         "\"total\":\"116,00\"}\n",
         0},
        {{"desglose", "100", "--base", "--cuadrar"}, "", "", 2, {"moneda:"}},
        {{"desglose", "100", "--iva"}, "", "", 2, {"moneda:"}},
    });
}

TEST(MonedaCli, Letras) {
    ExpectCases({
        {{"letras", "21"}, "", "veintiuno\n", 0},
        {{"letras", "21", "--genero", "masculino"}, "", "veinti\xC3\xBAn\n", 0},
        // Names in either case; only ASCII capitals fold ("İ" is no "I").
        {{"letras", "21", "--genero", "Masculino", "--caso", "MAYUSCULAS"},
         "",
         "VEINTI\xC3\x9AN\n",
         0},
        {{"letras", "21", "--genero", "FEMEN\xC4\xB0NO"}, "", "", 2, {"valor no admitido"}},
        {{"letras", "21000000"}, "", "veinti\xC3\xBAn millones\n", 0},
        {{"letras", "21000", "--genero", "femenino"}, "", "veintiuna mil\n", 0},
        {{"letras", "21", "--genero", "masculino", "--mayusculas"}, "", "VEINTI\xC3\x9AN\n", 0},
        {{"letras", "1000000000000", "--caso", "iniciales"}, "", "Un bill\xC3\xB3n\n", 0},
        // The library's older texts, byte for byte.
        {{"letras", "21", "--genero", "masculino", "--compatible"}, "", "veintiun\n", 0},
        {{"letras", "21", "--genero", "femenino"}, "", "veintiuna\n", 0},
        {{"letras", "200", "--genero", "femenino"}, "", "doscientas\n", 0},
        {{"letras", "2021", "--caso", "mayusculas"}, "", "DOS MIL VEINTIUNO\n", 0},
        {{"letras", "16", "--caso", "mayusculas"}, "", "DIECIS\xC3\x89IS\n", 0},
        {{"letras", "16", "--caso", "mayusculas", "--compatible"}, "", "DIECIS\xC3\xA9IS\n", 0},
        {{"letras", "2.500.000", "--caso", "iniciales", "--compatible"},
         "",
         "dos Millones quinientos Mil\n",
         0},
        {{"letras", "--", "-5"}, "", "menos cinco\n", 0},
        {{"letras"},
         "1\n2x\n1.00\n9223372036854775808\n3\n",
         "uno\n\n\n\ntres\n",
         1,
         {"moneda: línea 2: número entero ilegible", "moneda: línea 3:", "moneda: línea 4:"}},
        {{"--json", "letras", "--genero", "femenino"},
         "1\n",
         "{\"entrada\":\"1\",\"letras\":\"una\"}\n",
         0},
        {{"letras", "1", "--genero", "neutro"}, "", "", 2, {"moneda:"}},
        {{"letras", "1", "--mayusculas", "--caso", "minusculas"}, "", "", 2, {"moneda:"}},
    });
}

TEST(MonedaCli, Importe) {
    ExpectCases({
        {{"importe", "1234,56"},
         "",
         "mil doscientos treinta y cuatro euros con cincuenta y seis c\xC3\xA9ntimos\n",
         0},
        {{"importe", "1", "21,01", "1000000"},
         "",
         "un euro\nveinti\xC3\xBAn euros con un c\xC3\xA9ntimo\nun mill\xC3\xB3n de euros\n",
         0},
        {{"importe", "0,21"}, "", "veinti\xC3\xBAn c\xC3\xA9ntimos\n", 0},
        {{"importe", "0"}, "", "cero euros\n", 0},
        {{"importe", "116.50"},
         "",
         "ciento diecis\xC3\xA9is euros con cincuenta c\xC3\xA9ntimos\n",
         0},
        // The euro sign in UTF-8 is the code page's byte 0x80, which the reader takes.
        {{"importe", "\xE2\x82\xAC 21"}, "", "veinti\xC3\xBAn euros\n", 0},
        {{"importe", "21,01", "--mayusculas"},
         "",
         "VEINTI\xC3\x9AN EUROS CON UN C\xC3\x89NTIMO\n",
         0},
        {{"importe", "21,01", "--caso", "iniciales"},
         "",
         "Veinti\xC3\xBAn euros con un c\xC3\xA9ntimo\n",
         0},
        {{"importe", "200000,01", "--moneda", "libra/libras/f", "--centimos", "penique/peniques"},
         "",
         "doscientas mil libras con un penique\n",
         0},
        {{"importe", "21", "--moneda", "d\xC3\xB3lar/d\xC3\xB3lares"},
         "",
         "veinti\xC3\xBAn d\xC3\xB3lares\n",
         0},
        {{"importe", "21", "--moneda", "peseta"}, "", "veintiuna pesetas\n", 0},
        {{"importe", "1", "--moneda", "dolar"}, "", "", 2, {"moneda:"}},
        {{"importe", "1", "--centimos", "centavo/centavos/x"}, "", "", 2, {"moneda:"}},
        {{"importe", "1", "--pesetas", "--moneda", "peseta"}, "", "", 2, {"moneda:"}},
        // The library's older text, byte for byte.
        {{"importe", "21,01", "--compatible"}, "", "veintiun Euros con un c\xC3\xA9ntimos\n", 0},
        {{"importe", "1", "--compatible", "--mayusculas"}, "", "", 2, {"moneda:"}},
        {{"importe", "6,01", "--pesetas"}, "", "mil pesetas\n", 0},
        {{"importe", "126,21", "--pesetas"}, "", "veintiuna mil pesetas\n", 0},
        {{"importe", "--pesetas", "--", "-6,01"}, "", "menos mil pesetas\n", 0},
        {{"importe", "--pesetas", "--compatible", "--", "-6,01"}, "", "menos mil pesetas\n", 0},
        {{"importe", "--pesetas", "20000000"},
         "",
         "\n",
         1,
         {"moneda: argumento 1: fuera del rango de las pesetas"}},
        {{"importe"},
         "17\n1,5 \xE2\x82\xBD\nabc\n\xFF\n0,50\n",
         "diecisiete euros\n\n\n\ncincuenta c\xC3\xA9ntimos\n",
         1,
         {"moneda: línea 2: el carácter U+20BD", "moneda: línea 3: importe ilegible",
          "moneda: línea 4: bytes que no son UTF-8"}},
        {{"--json", "importe"},
         "0,5\n",
         "{\"entrada\":\"0,5\",\"letras\":\"cincuenta c\xC3\xA9ntimos\"}\n",
         0},
        // An amount that rounds to zero is zero, not unreadable.
        {{"importe"},
         "0,00004\n-0,00004\n.00001\n(0.000,00002 \xE2\x82\xAC)\n0,00004x\n0,0000-4\n",
         "cero euros\ncero euros\ncero euros\ncero euros\n\n\n",
         1,
         {"moneda: línea 5: importe ilegible", "moneda: línea 6: importe ilegible"}},
        {{"texto", "--", "-0,00004", "0,00004"}, "", "0,00\n0,00\n", 0},
    });
}

// "--" ends the options wherever it stands, and a negative amount without its
// leading zero is a value, not an option; each comes back as it was given.
TEST(MonedaCli, ValuesThatLookLikeOptions) {
    ExpectCases({
        {{"letras", "5", "--", "-5"}, "", "cinco\nmenos cinco\n", 0},
        {{"letras", "--", "5", "-5"}, "", "cinco\nmenos cinco\n", 0},
        {{"letras", "5", "--", "--genero"}, "", "cinco\n\n", 1, {"moneda: argumento 2:"}},
        {{"texto", "-.5", "-,25", "1"}, "", "-0,50\n-0,25\n1,00\n", 0},
        {{"texto", "--", "-.5"}, "", "-0,50\n", 0},
        {{"desglose", "-.58", "--iva", "16", "-,58"},
         "",
         "-0,50\t-0,08\t0,00\t0,00\n-0,50\t-0,08\t0,00\t0,00\n",
         0},
        {{"--json", "texto", " -.5", "-.5"},
         "",
         "{\"entrada\":\" -.5\",\"texto\":\"-0,50\"}\n{\"entrada\":\"-.5\",\"texto\":\"-0,50\"}\n",
         0},
    });
}

// A bad option value is a usage error found before any value is answered:
// one message naming the option and the value, in Spanish, and status 2,
// with values on the command line or a batch waiting on standard input.
TEST(MonedaCli, OptionValuesAreCheckedOnceBeforeAnyLine) {
    struct BadOption {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<BadOption> cases = {
        // junk
        {{"desglose", "--iva", "abc"}, "moneda: --iva: valor no admitido «abc»: se espera"},
        {{"desglose", "--iva", "1/0"}, "moneda: --iva: valor no admitido «1/0»"},
        {{"desglose", "--re", "21,"}, "moneda: --re: valor no admitido «21,»"},
        {{"desglose", "--iva", "\xEF\xBC\x91\xEF\xBC\x96"}, "moneda: --iva: valor no admitido «"},
        {{"letras", "--genero", "neutro"},
         "moneda: --genero: valor no admitido «neutro»: se espera aislado, masculino o femenino"},
        {{"letras", "--caso", "X"}, "moneda: --caso: valor no admitido «X»"},
        // out of range
        {{"desglose", "--irpf", "100"}, "moneda: --irpf: valor no admitido «100»"},
        {{"desglose", "--iva", "100,01"}, "moneda: --iva: valor no admitido «100,01»"},
        {{"desglose", "--iva", "9223372036854775807"}, "moneda: --iva: valor no admitido «9223"},
        // negative
        {{"desglose", "--iva", "-5"}, "moneda: --iva: valor no admitido «-5»"},
        {{"desglose", "--irpf", "-0,5"}, "moneda: --irpf: valor no admitido «-0,5»"},
        // repeated, missing, together, unknown
        {{"desglose", "--iva", "4", "--iva", "7"}, "moneda: --iva: admite 1 valor como mucho"},
        {{"desglose", "--iva"}, "moneda: --iva: falta su valor"},
        {{"desglose", "--base", "--cuadrar"}, "moneda: --base y --cuadrar no pueden ir juntas"},
        {{"letras", "--foo"}, "moneda: argumento inesperado: --foo"},
        {{"--json=si", "letras"}, "moneda: --json no lleva valor"},
        {{}, "moneda: falta el subcomando"},
    };
    // What the option parser says in English, none of which may show.
    const char* english[] = {"The ",    "required", "expected",  "excludes", "missing",
                             "allowed", "At Most",  "Could not", "Usage",    "subcommand"};
    for (const BadOption& c : cases) {
        for (const bool onTheLine : {false, true}) {
            std::vector<std::string> args = c.args;
            if (onTheLine && !args.empty()) args.insert(args.begin() + 1, "116");
            const Case shown{args, "", "", 2, {}};
            const Outcome run = Moneda(args, onTheLine ? "" : "116\n232\n");
            EXPECT_EQ(run.status, 2) << Describe(shown) << "\nstderr: " << run.err;
            EXPECT_EQ(run.out, "") << Describe(shown);
            EXPECT_EQ(run.err.rfind(c.message, 0), 0u)
                << Describe(shown) << "\nstderr: " << run.err << "\nwanted: " << c.message;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2)
                << Describe(shown) << ": one message and the hint\n"
                << run.err;
            for (const char* word : english)
                EXPECT_EQ(run.err.find(word), std::string::npos)
                    << Describe(shown) << ": \"" << word << "\" in " << run.err;
        }
    }
}

TEST(MonedaCli, Texto) {
    ExpectCases({
        {{"texto", "1234567,895"}, "", "1.234.567,90\n", 0},
        {{"texto", "-0,005"}, "", "-0,01\n", 0},
        {{"texto", "6,01", "--pesetas"}, "", "1.000\n", 0},
        {{"texto", "--pesetas", "--", "-6,01"}, "", "-1.000\n", 0},
        {{"texto", "1000", "--euros"}, "", "6,01\n", 0},
        {{"texto", "--euros", "--", "-1000"}, "", "-6,01\n", 0},
        // "1.2" reads with its "." as the decimal point: 1,20 euros.
        {{"texto", "--pesetas"},
         "1\n30.000.000\n1.2\n1.2.3,4\n",
         "166\n\n200\n\n",
         1,
         {"moneda: línea 2: fuera del rango", "moneda: línea 4: importe ilegible"}},
        {{"texto", "1.234", "116.50"}, "", "1.234,00\n116,50\n", 0},
        {{"texto", "1", "--pesetas", "--euros"}, "", "", 2, {"moneda:"}},
        {{"--json", "texto"},
         "\xE2\x82\xAC 1.234,5\n",
         "{\"entrada\":\"\xE2\x82\xAC 1.234,5\",\"texto\":\"1.234,50\"}\n",
         0},
    });
}

TEST(MonedaCli, Fecha) {
    ExpectCases({
        {{"fecha", "2004-03-05"}, "", "05/03/2004\n", 0},
        {{"fecha", "2026-12-17", "--letras"},
         "",
         "diecisiete de diciembre de dos mil veintis\xC3\xA9is\n",
         0},
        {{"fecha", "2005-01-01", "--letras", "--mayusculas"},
         "",
         "UNO DE ENERO DE DOS MIL CINCO\n",
         0},
        {{"fecha", "2005-01-01", "--letras", "--compatible"},
         "",
         "uno de enero del  dos mil cinco\n",
         0},
        {{"fecha", "1999-12-31", "--letras", "--compatible"},
         "",
         "treinta y uno de diciembre de  mil novecientos noventa y nueve\n",
         0},
        {{"fecha", "2005-01-01", "--mayusculas"}, "", "", 2, {"moneda:"}},
        {{"fecha"},
         "2024-02-29\n2023-02-29\n5/3/2004\n0099-01-01\n",
         "29/02/2024\n\n\n\n",
         1,
         {"moneda: línea 2: fecha ilegible o inexistente", "moneda: línea 3:", "moneda: línea 4:"}},
        {{"--json", "fecha", "--letras"},
         "2021-03-21\n",
         "{\"entrada\":\"2021-03-21\",\"fecha\":\"veintiuno de marzo de dos mil veintiuno\"}\n",
         0},
    });
}

TEST(MonedaCli, Nif) {
    ExpectCases({
        {{"nif", "12345678"}, "", "Z\n", 0},
        {{"nif", "12.345.678", "1 234-567"}, "", "Z\nL\n", 0},
        {{"nif", "0", "23", "22"}, "", "T\nT\nE\n", 0},
        {{"nif"},
         "12345678\n123456789\n.5\n-5\n00000023\n",
         "Z\n\n\n\nT\n",
         1,
         {"moneda: línea 2: número de DNI ilegible", "moneda: línea 3:", "moneda: línea 4:"}},
        {{"--json", "nif", "12345678"}, "", "{\"entrada\":\"12345678\",\"letra\":\"Z\"}\n", 0},
        {{"--json", "nif"},
         "1,5\n12345678\n",
         "\n{\"entrada\":\"12345678\",\"letra\":\"Z\"}\n",
         1,
         {"moneda: línea 1: número de DNI ilegible"}},
        // A text with a letter is a whole NIF, checked in every form it takes.
        {{"nif", "12345678Z", "12.345.678-z", "K1234567L", "X1234567L", "Y1234567X", "A58818501"},
         "",
         "v\xC3\xA1lido\nv\xC3\xA1lido\nv\xC3\xA1lido\nv\xC3\xA1lido\nv\xC3\xA1lido\nv\xC3\xA1lido"
         "\n",
         0},
        {{"nif", "12345678A", "K1234567Z", "abc"},
         "",
         "inv\xC3\xA1lido\ninv\xC3\xA1lido\ninv\xC3\xA1lido\n",
         1},
        // Letters and checks in one batch: a bad line, an invalid NIF, and the exit status 1.
        {{"nif"},
         "12345678\nX1234567L\n\xE2\x86\x92\nX1234567A\n",
         "Z\nv\xC3\xA1lido\n\ninv\xC3\xA1lido\n",
         1,
         {"moneda: línea 3: el carácter U+2192"}},
        {{"--json", "nif"},
         "12345678Z\n12345678A\n23\n",
         "{\"entrada\":\"12345678Z\",\"valido\":true}\n{\"entrada\":\"12345678A\",\"valido\":false}"
         "\n"
         "{\"entrada\":\"23\",\"letra\":\"T\"}\n",
         1},
    });
}

TEST(MonedaCli, Cif) {
    const std::string anonima = "Sociedad An\xC3\xB3nima";
    ExpectCases({
        {{"cif", "A58818501"}, "", "v\xC3\xA1lido\t" + anonima + "\n", 0},
        {{"cif", "A-1234567.4"}, "", "v\xC3\xA1lido\t" + anonima + "\n", 0},
        {{"cif", "P1234567D"}, "", "v\xC3\xA1lido\tCorporaci\xC3\xB3n Local\n", 0},
        {{"cif", "A12345675"}, "", "inv\xC3\xA1lido\t" + anonima + "\n", 1},
        {{"cif", "P1234567d"}, "", "inv\xC3\xA1lido\tCorporaci\xC3\xB3n Local\n", 1},
        {{"cif"},
         "A12345674\n\xE2\x86\x92\nb12345674\n",
         "v\xC3\xA1lido\t" + anonima + "\n\nv\xC3\xA1lido\tSociedad de Responsabilidad Limitada\n",
         1,
         {"moneda: línea 2: el carácter U+2192"}},
        {{"--json", "cif"},
         "A12345674\nA12345675\n",
         "{\"entrada\":\"A12345674\",\"tipo\":\"" + anonima +
             "\",\"valido\":true}\n"
             "{\"entrada\":\"A12345675\",\"tipo\":\"" +
             anonima + "\",\"valido\":false}\n",
         1},
    });
}

TEST(MonedaCli, CccAndNss) {
    ExpectCases({
        {{"ccc", "2100 0813 61 0123456789"}, "", "v\xC3\xA1lido\n", 0},
        {{"ccc"},
         "21000813610123456789\n2100-0813-62-0123456789\n2100 0813 61\n2100081361012345678:\n",
         "v\xC3\xA1lido\ninv\xC3\xA1lido\ninv\xC3\xA1lido\ninv\xC3\xA1lido\n",
         1},
        {{"--json", "ccc", "2100 0813 61 0123456789"},
         "",
         "{\"entrada\":\"2100 0813 61 0123456789\",\"valido\":true}\n",
         0},
        {{"nss", "28 1234567 42", "28/01234567/42", "281234567840"},
         "",
         "v\xC3\xA1lido\nv\xC3\xA1lido\nv\xC3\xA1lido\n",
         0},
        {{"nss", "1234567890"}, "", "inv\xC3\xA1lido\n", 1},
    });
}

TEST(MonedaCli, Nie) {
    ExpectCases({
        {{"nie", "X1234567L", "y-1234567-x", "Z 1234567 R"},
         "",
         "v\xC3\xA1lido\nv\xC3\xA1lido\nv\xC3\xA1lido\n",
         0},
        // Wrong letter, a DNI, a K form, no letter: none is a NIE.
        {{"nie"},
         "X1234567A\n12345678Z\nK1234567L\nX1234567\n\xFF\n",
         "inv\xC3\xA1lido\ninv\xC3\xA1lido\ninv\xC3\xA1lido\ninv\xC3\xA1lido\n\n",
         1,
         {"moneda: línea 5: bytes que no son UTF-8"}},
        {{"--json", "nie", "X1234567L"}, "", "{\"entrada\":\"X1234567L\",\"valido\":true}\n", 0},
    });
}

TEST(MonedaCli, Iban) {
    const std::string valido = "v\xC3\xA1lido\t", invalido = "inv\xC3\xA1lido\t";
    ExpectCases({
        {{"iban", "es9121000418450200051332"}, "", valido + "ES91 2100 0418 4502 0005 1332\n", 0},
        {{"iban", "GB82 WEST 1234 5698 7654 32", "DE89-3704-0044-0532-0130-00"},
         "",
         valido + "GB82 WEST 1234 5698 7654 32\n" + valido + "DE89 3704 0044 0532 0130 00\n",
         0},
        // A changed digit, a Spanish IBAN whose CCC fails although mod 97 holds, too short.
        {{"iban"},
         "ES9121000418450200051333\nES2921000418460200051332\nES91\n\xE2\x86\x92\n",
         invalido + "ES91 2100 0418 4502 0005 1333\n" + invalido +
             "ES29 2100 0418 4602 0005 1332\n" + invalido + "ES91\n\n",
         1,
         {"moneda: línea 4: el carácter U+2192"}},
        {{"--json", "iban"},
         "ES91 2100 0418 4502 0005 1332\n",
         "{\"entrada\":\"ES91 2100 0418 4502 0005 1332\",\"iban\":\"ES91 2100 0418 4502 0005 "
         "1332\","
         "\"valido\":true}\n",
         0},
    });
}

// Words read back into figures: the check on a cheque.
TEST(MonedaCli, Leer) {
    ExpectCases({
        {{"leer", "veinti\xC3\xBAn euros con un c\xC3\xA9ntimo", "UN MILLON DE EUROS"},
         "",
         "21,01\n1.000.000,00\n",
         0},
        {{"leer", "--numero", "menos dos mil veintiuno"}, "", "-2021\n", 0},
        {{"leer", "doscientas una libras", "--moneda", "libra/libras/f"}, "", "201,00\n", 0},
        {{"leer"},
         "mil\nveinte eurso\n\nveintiun Euros con un c\xC3\xA9ntimos\nveinte tres\n",
         "1.000,00\n\n\n21,01\n\n",
         1,
         {"moneda: línea 2: palabra desconocida \xC2\xAB"
          "eurso\xC2\xBB (byte 8)",
          "moneda: línea 3: no hay ninguna palabra",
          "moneda: línea 5: palabra fuera de lugar \xC2\xABtres\xC2\xBB (byte 8)"}},
        {{"--json", "leer"},
         "cincuenta c\xC3\xA9ntimos\n",
         "{\"entrada\":\"cincuenta c\xC3\xA9ntimos\",\"importe\":\"0,50\"}\n",
         0},
        {{"--json", "leer", "--numero"}, "uno\n", "{\"entrada\":\"uno\",\"numero\":\"1\"}\n", 0},
        {{"leer", "uno", "--numero", "--moneda", "peseta"}, "", "", 2, {"moneda:"}},
    });
}

TEST(MonedaCli, UsageVersionAndHelp) {
    ExpectCases({
        {{}, "", "", 2, {"moneda:"}},
        {{"suma", "1"}, "", "", 2, {"moneda:"}},
        {{"--version"}, "", std::string("moneda ") + MONEDA_PROJECT_VERSION + "\n", 0},
    });
    const Outcome help = Moneda({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* name : {"desglose", "letras", "importe", "fecha", "leer", "texto", "nif",
                             "cif", "ccc", "nss", "nie", "iban"})
        EXPECT_NE(help.out.find(name), std::string::npos) << name;
    for (const char* name : {"desglose", "letras", "importe", "fecha", "leer", "texto", "nif",
                             "cif", "ccc", "nss", "nie", "iban"}) {
        const Outcome sub = Moneda({name, "--help"});
        EXPECT_EQ(sub.status, 0) << name;
        EXPECT_NE(sub.out.find("$ moneda " + std::string(name)), std::string::npos)
            << name << " has no example";
    }
}

// Output that cannot be written, help and version included, and input that
// cannot be read: status 1 and the reason in Spanish.
TEST(MonedaCli, SystemErrorsInSpanish) {
#ifdef _WIN32
    GTEST_SKIP() << "needs a POSIX shell, /dev/full and SIGPIPE, which Windows has not";
#else
    struct Run {
        std::string shell;
        int status;
        std::string message;
    };
    const std::string moneda = std::string("'") + MONEDA_CLI_PATH + "'";
    const Run runs[] = {
        {moneda + " --help >/dev/full", 1,
         "moneda: no se pudo escribir la salida: no queda espacio en el dispositivo\n"},
        {moneda + " --version >/dev/full", 1,
         "moneda: no se pudo escribir la salida: no queda espacio en el dispositivo\n"},
        {moneda + " letras --help >/dev/full", 1,
         "moneda: no se pudo escribir la salida: no queda"},
        {moneda + " cif </", 1, "moneda: error al leer la entrada: es un directorio\n"},
        {"trap '' PIPE; seq 100000 | " + moneda +
             " letras | head -c 1 >/dev/null; exit \\${PIPESTATUS[1]}",
         1,
         "moneda: no se pudo escribir la salida: el otro extremo de la tuber\xC3\xAD"
         "a se ha "
         "cerrado\n"},
    };
    char errPath[] = "/tmp/moneda-cli-err-XXXXXX";
    const int fd = mkstemp(errPath);
    ASSERT_GE(fd, 0);
    close(fd);
    for (const Run& r : runs) {
        const std::string command = "bash -c \"" + r.shell + "\" 2>" + errPath;
        const int wstatus = std::system(command.c_str());
        std::ifstream file(errPath, std::ios::binary);
        const std::string err{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1, r.status) << r.shell << "\n"
                                                                            << err;
        EXPECT_EQ(err.rfind(r.message, 0), 0u) << r.shell << "\nstderr: " << err;
    }
    std::remove(errPath);
#endif
}

// How lines are read: ends of lines, the byte order mark, a line too long to
// hold, and a batch long enough to cross many output blocks in order.
TEST(MonedaCli, Streaming) {
    const std::string valid = "v\xC3\xA1lido\tSociedad An\xC3\xB3nima\n";
    ExpectCases({
        {{"cif"}, "", "", 0},
        {{"cif"}, "A12345674", valid, 0},
        {{"cif"}, "A12345674\r\nA12345674\r\n", valid + valid, 0},
        // Ctrl-Z is an ordinary byte, on Windows too: the lines holding it are
        // checked with it, and the lines after it are answered.
        {{"cif"},
         "A12345674\r\n\x1A\r\nA12345674\x1A\r\nA12345674\r\n",
         valid + "inv\xC3\xA1lido\tError en primera letra\n" +
             "inv\xC3\xA1lido\tSociedad An\xC3\xB3nima\n" + valid,
         1},
        // Arguments beyond ASCII arrive in UTF-8, whatever the system's code page.
        {{"importe", "12,50 \xE2\x82\xAC", "1,5 \xC3\xB1"},
         "",
         "doce euros con cincuenta c\xC3\xA9ntimos\n\n",
         1,
         {"moneda: argumento 2: importe ilegible"}},
        {{"cif"},
         "\xEF\xBB\xBF"
         "A12345674\n",
         valid,
         0},
        {{"cif"},
         "A12345674\n" + std::string(3 << 20, '7') + "\nA12345674\n",
         valid + "\n" + valid,
         1,
         {"moneda: línea 2: línea de más de 1048576 bytes"}},
        // The "\r" of a "\r\n" is not part of the line's length.
        {{"nif"},
         std::string(1 << 20, '7') + "\r\n" + std::string((1 << 20) + 1, '7') + "\r\n",
         "\n\n",
         1,
         {"moneda: línea 1: número de DNI ilegible", "moneda: línea 2: línea de más de"}},
    });

    std::string input, expected;
    for (int n = 0; n < 200000; n += 3) {
        input += std::to_string(n) + "\n";
        expected += std::string(1, LetraNIF(n)) + "\n";
    }
    const Outcome run = Moneda({"nif"}, input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out == expected)
        << "the answers of a long batch differ from the letters of its numbers";
}

namespace {

// "-1.234,56" in cents.
long long Cents(const std::string& amount) {
    long long v = 0;
    for (const char c : amount)
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return amount.starts_with("-") ? -v : v;
}

std::vector<std::vector<std::string>> Rows(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        rows.emplace_back();
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) rows.back().push_back(field);
    }
    return rows;
}

}  // namespace

// Every base desglose prints for a total, given back to desglose --base with
// the same rates, gives that total within a cent; and the base of --cuadrar
// gives it exactly whenever no miss is stated.
TEST(MonedaCli, DesgloseRoundTrip) {
    const char* rates[] = {"16\t0\t0",   "16\t4\t15",    "7\t1\t0",
                           "4\t0,5\t18", "16\t1,75\t15", "0\t0\t15"};
    std::vector<std::string> totals;
    for (long long cents = 1; cents < 3'000'000; cents = cents * 7 / 5 + 13) {
        totals.push_back(std::to_string(cents / 100) + "," + (cents % 100 < 10 ? "0" : "") +
                         std::to_string(cents % 100));
    }
    std::string input;
    for (const char* r : rates)
        for (const std::string& t : totals) input += t + "\t" + r + "\n";

    const auto shown = Rows(Moneda({"desglose"}, input).out);
    const auto balanced = Rows(Moneda({"desglose", "--cuadrar"}, input).out);
    std::string bases, balancedBases;
    std::vector<long long> wanted;
    std::size_t i = 0;
    for (const char* r : rates) {
        for (const std::string& t : totals) {
            ASSERT_EQ(shown.at(i).size(), 4u);
            bases += shown[i][0] + "\t" + r + "\n";
            balancedBases += balanced.at(i).at(0) + "\t" + r + "\n";
            wanted.push_back(Cents(t));
            ++i;
        }
    }
    const auto back = Rows(Moneda({"desglose", "--base"}, bases).out);
    const auto balancedBack = Rows(Moneda({"desglose", "--base"}, balancedBases).out);
    ASSERT_EQ(back.size(), wanted.size());
    ASSERT_EQ(balancedBack.size(), wanted.size());
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        EXPECT_LE(std::llabs(Cents(back[k].at(4)) - wanted[k]), 1)
            << "line " << k + 1 << " base " << shown[k][0];
        EXPECT_EQ(Cents(balancedBack[k].at(4)) - wanted[k], Cents(balanced[k].at(4)))
            << "line " << k + 1;
    }
}
