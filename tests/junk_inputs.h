// One table of hostile texts, fed to every routine of the library that takes
// a text: empty and one-byte texts (every byte 0-255, the euro sign 0x80 and
// the superscript two 0xB2 among them), a text of every byte, texts made only
// of separators, digits or operators, numbers at the edges of the integer
// readers, and very long texts (1 MiB of every byte, 16 MiB of spaces) that
// a routine repeating itself once per character could not survive.
#pragma once

#include <string>
#include <vector>

#include <moneda/CString.h>

struct JunkInput {
    std::string nombre;  // printed when a property fails
    CString texto;
    // 16 MiB: meant for the routines defined by repeating themselves once per
    // character or per character of a set; the others may skip it.
    bool enorme = false;
};

inline std::string JunkRepetir(const std::string& trozo, std::size_t largo) {
    std::string resultado;
    resultado.reserve(largo + trozo.size());
    while (resultado.size() < largo) resultado += trozo;
    resultado.resize(largo);
    return resultado;
}

inline const std::vector<JunkInput>& JunkInputs() {
    static const std::vector<JunkInput> tabla = [] {
        std::vector<JunkInput> t;
        auto anadir = [&t](std::string nombre, std::string texto, bool enorme = false) {
            t.push_back({std::move(nombre), CString(std::move(texto)), enorme});
        };
        std::string todos;
        for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);

        anadir("empty", "");
        anadir("euro sign", "\x80");
        anadir("superscript two", "\xB2");
        anadir("euro amount", "\x80 1.234,56");
        for (int b = 0; b < 256; ++b)
            anadir("byte " + std::to_string(b), std::string(1, static_cast<char>(b)));
        anadir("every byte", todos);
        anadir("every byte backwards", std::string(todos.rbegin(), todos.rend()));
        anadir("zero bytes", std::string(5, '\0'));
        anadir("separators", "-/_,. -/_,. ");
        anadir("spaces", std::string(40, ' '));
        anadir("digits", JunkRepetir("0123456789", 40));
        anadir("nines", std::string(400, '9'));
        anadir("operators", "+-*/,.+-*/,.");
        anadir("operators and digits", "1/0-0*9+,5.,/-*");
        anadir("minus signs", "-----");
        anadir("minus then digits", "-" + std::string(30, '9'));
        anadir("int edges", "-2147483648 2147483647 4294967296");
        anadir("int64 edges", "-9223372036854775808 18446744073709551616");
        anadir("dangling comma", "1234,");
        anadir("parentheses", "( 12,5 EUR )");
        anadir("bank account", "2100 0813 61 0123456789");
        anadir("NIF", "12345678Z");
        anadir("CIF", "P-1234567-D");
        anadir("Social Security", "28/01234567/42");
        anadir("NIE", "x-1234567-l");
        anadir("IBAN", "ES91 2100 0418 4502 0005 1332");
        anadir("IBAN with letters", "gb29nwbk60161331926819");
        anadir("month name", "SEPTIEMBRE");
        anadir("accented",
               "Espa\xF1"
               "a \xE9\xF3\xFA\xC1\xD1");
        anadir("1 MiB of every byte", JunkRepetir(todos, 1u << 20));
        anadir("1 MiB of digits and separators", JunkRepetir("12.345,6 -", 1u << 20));
        anadir("16 MiB of spaces", std::string(16u << 20, ' '), true);
        return t;
    }();
    return tabla;
}
