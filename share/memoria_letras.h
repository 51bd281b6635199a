// How the memory for words stated in <moneda/moneda.h> (kMemoriaDeLetras) is
// shared among the sources that hold it. Each source checks its own share
// with a static_assert; together they stay within the statement. Not part of
// the public interface.
#pragma once

#include <cstddef>

#include <moneda/moneda.h>

namespace moneda::memoria_letras {

// The older routines' vocabularies in each case and their rests by case and
// gender class (letras.cpp).
inline constexpr std::size_t kLetras = 42 * 1024;
// Today's words: the pieces in small letters and the ready-made currencies'
// unit words in each case (palabras.cpp).
inline constexpr std::size_t kPalabras = 7 * 1024;
// The reader of words: its tables of words, keys and grammar, and the names
// of the two ready-made currencies, made on first use (lectura_palabras.cpp).
inline constexpr std::size_t kLectura = 11 * 1024 + 512;

static_assert(kLetras + kPalabras + kLectura <= kMemoriaDeLetras,
              "the shares of the words' memory outgrow what the header states");

}  // namespace moneda::memoria_letras
