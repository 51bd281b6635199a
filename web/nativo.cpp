// The flat interface of nucleo.h, natively, for the package's tests: each
// line of standard input is "operation<TAB>a<TAB>b" followed by the row's
// texts, each after a tab; each answer line is
// "state<TAB>value<TAB>text index<TAB>byte offset<TAB>character<TAB>text".
//
// With "--medir PASSES", the lines are one batch of a single operation (taken
// from the first line), written into the input area once and run again and
// again for PASSES passes of 5 ms each; it prints the least time per row in
// nanoseconds, for the benchmark that sets the module beside native code.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "nucleo.h"

namespace {

std::vector<std::string_view> Campos(std::string_view resto) {
    std::vector<std::string_view> campos;
    for (;;) {
        const std::size_t tab = resto.find('\t');
        campos.push_back(resto.substr(0, tab));
        if (tab == std::string_view::npos) return campos;
        resto.remove_prefix(tab + 1);
    }
}

int Medir(int pasadas) {
    std::vector<std::string> lineas;
    for (std::string linea; std::getline(std::cin, linea);) lineas.push_back(std::move(linea));
    if (lineas.empty()) return 2;
    std::string entrada;
    std::vector<std::int32_t> largos;
    int operacion = 0, a = 0, b = 0;
    for (const std::string& linea : lineas) {
        const auto campos = Campos(linea);
        if (campos.size() < 3) return 2;
        operacion = std::atoi(std::string(campos[0]).c_str());
        a = std::atoi(std::string(campos[1]).c_str());
        b = std::atoi(std::string(campos[2]).c_str());
        for (std::size_t i = 3; i < campos.size(); ++i) {
            entrada.append(campos[i]);
            largos.push_back(static_cast<std::int32_t>(campos[i].size()));
        }
    }
    moneda_preparar(static_cast<std::uint32_t>(entrada.size()),
                    static_cast<std::uint32_t>(largos.size()));
    const AreasNucleo* areas = moneda_areas();
    entrada.copy(areas->entrada, entrada.size());
    std::copy(largos.begin(), largos.end(), areas->largos);
    // Timed as the benchmark times the module: the batch alone, its inputs
    // already in place, run again until a pass has taken 5 ms; the least
    // time per batch over the passes.
    using Reloj = std::chrono::steady_clock;
    const auto filas = static_cast<std::int32_t>(lineas.size());
    double mejor = 1e300;
    for (int pasada = 0; pasada < pasadas; ++pasada) {
        const auto inicio = Reloj::now();
        std::chrono::duration<double, std::nano> tiempo{};
        long vueltas = 0;
        do {
            moneda_ejecutar(operacion, filas, a, b);
            ++vueltas;
            tiempo = Reloj::now() - inicio;
        } while (tiempo < std::chrono::milliseconds(5));
        mejor = std::min(mejor, tiempo.count() / static_cast<double>(vueltas));
    }
    std::printf("%.2f\n", mejor / static_cast<double>(lineas.size()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc == 3 && std::string_view(argv[1]) == "--medir") return Medir(std::atoi(argv[2]));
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
