// Marks the declarations a shared build of the library exports; everything
// else stays hidden. On GCC and Clang the same attribute serves the library
// and its users, so the header needs no build-time setting.
#pragma once

#define MONEDA_API __attribute__((visibility("default")))
