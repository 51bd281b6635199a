// What the command line and the npm package accept as a value, stricter
// than the library.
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
#include <string_view>

#include <moneda/COleCurrency.h>
#include <moneda/COleDateTime.h>
#include <moneda/CString.h>

// The amount as TextoAMoneda reads it, or nothing when it reads zero from a
// text that does not spell a zero (unreadable or out of range): a zero is
// digits "0" with blanks, separators, a sign, parentheses and the euro, or an
// amount whose only other digits are decimals too small to reach the
// ten-thousandth ("0,00004"), which rounds to zero.
std::optional<COleCurrency> ReadAmount(const CString& text);

// A rate in per cent, from 0 to 100: blanks, digits, at most one decimal
// separator ("," or a lone ".") with digits after it, an optional "%".
// Returned with a decimal comma, as the library reads it; an empty text is the
// rate 0. A negative rate has no use in an invoice (a withholding is already
// deducted as a positive rate) and is refused. A `withholding` stays below
// 100: one of the whole total leaves no base to work back to.
std::optional<CString> ReadRate(const CString& text, bool withholding = false);

// What the rates accept, for their messages: IVA and RE, then IRPF.
inline constexpr const char* kRateExpected =
    "se espera un tanto por ciento de 0 a 100, como 21, 5,2 o 1.75";
inline constexpr const char* kWithholdingExpected =
    "se espera un tanto por ciento de 0 a menos de 100, como 15 o 7,5";

// A whole number: an optional sign, then digits, or groups of three digits
// joined by "." ("1.000.000"). Nothing beyond the 64-bit range, whose most
// negative value has no magnitude to spell.
std::optional<std::int64_t> ReadWholeNumber(std::string_view text);

// A date as AAAA-MM-DD that exists in the calendar, years 100 to 9999.
std::optional<COleDateTime> ReadDate(std::string_view text);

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
NifText ClassifyNif(std::string_view text);
inline NifText ClassifyNif(const CString& text) { return ClassifyNif(text.View()); }
