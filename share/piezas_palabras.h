// The pieces the writer of words copies, shared with the reader of words,
// which checks a group of a text against the same bytes. Not part of the
// public interface.
#pragma once

#include <array>
#include <cstddef>

namespace moneda::palabras_detail {

// Fixed words, by id.
enum Fija : unsigned char {
    kCero,
    kMenos,
    kCon,
    kDe,
    kMil,
    kPalabraMillon,  // each scale word is followed by its plural
    kPalabraMillones,
    kPalabraBillon,
    kPalabraBillones,
    kPalabraTrillon,
    kPalabraTrillones,
    kPrimerMes,
    kNumFijas = kPrimerMes + 12
};

constexpr int kFormas = 3;  // the values of Genero
constexpr int kCajas = 2;   // small letters and capitals, for the unit words

// Every piece is stored with one leading blank in a slot of 32 bytes whose
// last byte holds its length, so that one fixed-size copy writes any piece and
// the next copy overwrites what the previous one wrote past its end. A reader
// may load any of the 32 bytes.
struct alignas(32) Pieza {
    std::array<char, 32> letras{};
    constexpr std::size_t Largo() const { return static_cast<unsigned char>(letras[31]); }
};

// A group below a thousand is its hundreds piece and the piece of its rest.
// The pieces are in small letters: a text in capitals is written in small
// letters and then set in capitals where it lies.
// The forms differ only in the rests that end in "uno" (1, 21, 31 ... 91),
// so each distinct rest is held once.
constexpr std::size_t kRestosDistintos = 100 + 2 * 9;

struct Tablas {
    // The distinct rests of every form; the empty piece is 0.
    std::array<Pieza, kRestosDistintos> restos;
    // [forma][rest 0-99]: the place of its piece in `restos`.
    std::array<std::array<unsigned char, 100>, kFormas> indiceDeResto;
    // [femenino][digit][rest is zero]; the digit 0 is the empty piece
    std::array<std::array<std::array<Pieza, 2>, 10>, 2> centenas;
    std::array<Pieza, kNumFijas> fijas;

    // The rest 0-99 in a form.
    constexpr const Pieza& Resto(std::size_t forma, unsigned resto) const {
        return restos[indiceDeResto[forma][resto]];
    }
};

// Made at compile time (when the WebAssembly module starts), in palabras.cpp.
extern const Tablas kTablas;

}  // namespace moneda::palabras_detail
