// What the command line accepts as a value, stricter than the library.
//
// The library answers every text (an unreadable amount reads as zero, a
// number reader skips letters); a script needs to hear that "12,3x" or
// "fecha" was not a value, instead of getting the answer for zero. These
// readers tell a value from a slip and say why in a short Spanish message;
// the value itself is then read by the library's own routine, so the command
// line gives the very answer the library gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <moneda/COleCurrency.h>
#include <moneda/COleDateTime.h>
#include <moneda/CString.h>

// The amount as TextoAMoneda reads it, or nothing when it reads zero from a
// text that does not spell a zero (unreadable or out of range): a zero is
// only digits "0" with blanks, separators, a sign, parentheses and the euro.
std::optional<COleCurrency> ReadAmount(const CString& text);

// A rate: blanks, an optional "-", digits, at most one decimal separator ("," or
// a lone ".") with digits after it, an optional "%". Returned with a decimal
// comma, as the library reads it; an empty text is the rate 0.
std::optional<CString> ReadRate(const CString& text);

// A whole number: an optional sign, then digits, or groups of three digits
// joined by "." ("1.000.000"). Nothing beyond the 64-bit range, whose most
// negative value has no magnitude to spell.
std::optional<std::int64_t> ReadWholeNumber(const CString& text);

// A date as AAAA-MM-DD that exists in the calendar, years 100 to 9999.
std::optional<COleDateTime> ReadDate(const CString& text);

// What a text given to the NIF subcommand is, read in one pass.
enum class NifText {
    // The number of a DNI alone: 1 to 8 digits, with blanks, and "." or "-"
    // between them; no sign and no letter. Such a text reads as its number
    // with LetraNIFDeTexto, which skips the rest.
    dniNumber,
    // Any other text with a letter A to Z in either case: it is meant as a
    // whole NIF, not as the number of one.
    withLetter,
    neither,
};
NifText ClassifyNif(const CString& text);
