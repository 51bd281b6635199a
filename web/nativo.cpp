// The flat interface of nucleo.h, natively, for the package's tests: each
// line of standard input is "operation<TAB>a<TAB>b" followed by the row's
// texts, each after a tab; each answer line is
// "state<TAB>value<TAB>text index<TAB>byte offset<TAB>character<TAB>text".
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "nucleo.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::string linea;
    while (std::getline(std::cin, linea)) {
        std::vector<std::string_view> campos;
        std::string_view resto(linea);
        for (;;) {
            const std::size_t tab = resto.find('\t');
            campos.push_back(resto.substr(0, tab));
            if (tab == std::string_view::npos) break;
            resto.remove_prefix(tab + 1);
        }
        if (campos.size() < 3) return 2;
        const int operacion = std::atoi(std::string(campos[0]).c_str());
        const int a = std::atoi(std::string(campos[1]).c_str());
        const int b = std::atoi(std::string(campos[2]).c_str());
        std::string entrada;
        for (std::size_t i = 3; i < campos.size(); ++i) entrada.append(campos[i]);
        moneda_preparar(static_cast<std::uint32_t>(entrada.size()),
                        static_cast<std::uint32_t>(campos.size()));
        const AreasNucleo* areas = moneda_areas();
        entrada.copy(areas->entrada, entrada.size());
        for (std::size_t i = 3; i < campos.size(); ++i)
            areas->largos[i - 3] = static_cast<std::int32_t>(campos[i].size());
        moneda_ejecutar(operacion, 1, a, b);
        areas = moneda_areas();
        std::cout << areas->estados[0] << '\t' << areas->valores[0] << '\t' << areas->detalles[0]
                  << '\t' << areas->detalles[1] << '\t' << areas->detalles[2] << '\t'
                  << std::string_view(areas->salida, areas->largosSalida[0]) << '\n';
    }
    return 0;
}
