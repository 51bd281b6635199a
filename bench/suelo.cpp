// The fragments of the floors, made once (see suelo.h).
#include "suelo.h"

#include <cstdio>
#include <cstdlib>

namespace suelo {
namespace {

constexpr const char* kUno[] = {" Un", " Una", " Uno", ""};
constexpr const char* kVeintiuno[] = {" Veintiun", " Veintiuna", " Veintiuno", ""};
// clang-format off
constexpr const char* kUnidades[] = {
    "", "", " Dos", " Tres", " Cuatro", " Cinco", " Seis", " Siete", " Ocho", " Nueve"};
constexpr const char* kDiecis[] = {
    " Diez",   " Once",            " Doce",       " Trece",     " Catorce",
    " Quince", " Diecis\xE9" "is", " Diecisiete", " Dieciocho", " Diecinueve"};
constexpr const char* kVeintes[] = {
    " Veinte",      "",                 " Veintid\xF3" "s", " Veintitr\xE9" "s", " Veinticuatro",
    " Veinticinco", " Veintis\xE9" "is", " Veintisiete",     " Veintiocho",      " Veintinueve"};
constexpr const char* kDecenas[] = {
    "", "", "", " Treinta", " Cuarenta", " Cincuenta", " Sesenta", " Setenta", " Ochenta",
    " Noventa"};
constexpr const char* kCientos[] = {
    "", "", " Doscientos", " Trescientos", " Cuatrocientos", " Quinientos", " Seiscientos",
    " Setecientos", " Ochocientos", " Novecientos"};
constexpr const char* kCientas[] = {
    "", "", " Doscientas", " Trescientas", " Cuatrocientas", " Quinientas", " Seiscientas",
    " Setecientas", " Ochocientas", " Novecientas"};
// clang-format on

std::string Grupo(int n, int clase) {
    std::string t;
    const int h = n / 100, r = n % 100, u = r % 10;
    if (h == 1)
        t += r == 0 ? " Cien" : " Ciento";
    else if (h > 1)
        t += clase == 0 || clase == 2 ? kCientos[h] : kCientas[h];
    if (r >= 30) {
        t += kDecenas[r / 10];
        if (u != 0) t += std::string(" y") + (u == 1 ? kUno[clase] : kUnidades[u]);
    } else if (r >= 20) {
        t += r == 21 ? kVeintiuno[clase] : kVeintes[r - 20];
    } else if (r >= 10) {
        t += kDiecis[r - 10];
    } else if (r == 1) {
        t += kUno[clase];
    } else {
        t += kUnidades[r];
    }
    return t;
}

Trozo Hacer(std::string t, int caso) {
    for (char& c : t) {
        if (caso == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (caso == 1 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    Trozo r;
    if (t.size() > r.letras.size()) {
        std::fprintf(stderr, "suelo: fragment too long: %s\n", t.c_str());
        std::abort();
    }
    std::memcpy(r.letras.data(), t.data(), t.size());
    r.largo = t.size();
    return r;
}

Fragmentos Construir() {
    Fragmentos f;
    for (int caso = 0; caso < 3; ++caso) {
        for (int clase = 0; clase < 4; ++clase)
            for (int n = 0; n < 1000; ++n) f.grupos[caso][clase][n] = Hacer(Grupo(n, clase), caso);
        f.cero[caso] = Hacer(" Cero", caso);
        f.mil[caso] = Hacer(" Mil", caso);
        f.unMillon[caso] = Hacer(" Un Milll\xF3n", caso);
        f.millones[caso] = Hacer(" Millones", caso);
        f.menos[caso] = Hacer(" Menos", caso);
        f.euros[caso] = Hacer(" Euros", caso);
        f.con[caso] = Hacer(" con", caso);
        f.centimos[caso] = Hacer(" Centimos", caso);
    }
    return f;
}

Pieza HacerPieza(std::string_view palabra, int caso) {
    const Trozo t = Hacer(std::string(palabra), caso);
    Pieza w;
    if (t.largo > w.letras.size()) std::abort();
    std::memcpy(w.letras.data(), t.letras.data(), t.largo);
    w.largo = t.largo;
    return w;
}

template <std::size_t N>
std::array<Pieza, N> HacerPiezas(const char* const (&palabras)[N], int caso) {
    std::array<Pieza, N> r;
    for (std::size_t i = 0; i < N; ++i) r[i] = HacerPieza(palabras[i], caso);
    return r;
}

std::array<Piezas, 3> ConstruirPiezas() {
    std::array<Piezas, 3> todas;
    for (int caso = 0; caso < 3; ++caso) {
        Piezas& w = todas[caso];
        w.unidades = HacerPiezas(kUnidades, caso);
        w.diecis = HacerPiezas(kDiecis, caso);
        w.veintes = HacerPiezas(kVeintes, caso);
        w.decenas = HacerPiezas(kDecenas, caso);
        w.cientos = HacerPiezas(kCientos, caso);
        w.cientas = HacerPiezas(kCientas, caso);
        w.uno = HacerPiezas(kUno, caso);
        w.veintiuno = HacerPiezas(kVeintiuno, caso);
        w.cero = HacerPieza(" Cero", caso);
        w.cien = HacerPieza(" Cien", caso);
        w.ciento = HacerPieza(" Ciento", caso);
        w.y = HacerPieza(" y", caso);
        w.mil = HacerPieza(" Mil", caso);
        w.unMillon = HacerPieza(" Un Milll\xF3n", caso);
        w.millones = HacerPieza(" Millones", caso);
    }
    return todas;
}

}  // namespace

const std::array<Piezas, 3>& kPiezas = *new std::array<Piezas, 3>(ConstruirPiezas());

const Fragmentos& kFragmentos = *new Fragmentos(Construir());

}  // namespace suelo
