// The calculator's stored texts, kept only in scrambled form (CodificarTexto)
// and unscrambled with DecodificarTexto at the moment of use, so the caption
// and the link targets don't stand in the program as plain text.
//
// To change one: scramble the new plain text with CodificarTexto, paste the
// result here (escaping any '"' or '\'), and update the plain text in
// tests/test_stored_texts.cpp.
#pragma once

// The calculator window's caption.
inline constexpr const char* kCaptionScrambled = "1KCS<P7FIY?T@MC38SQCH";
// The target of the calculator's banner button.
inline constexpr const char* kBannerTargetScrambled =
    "1HFSAP7HIY9T@KE3@MQIB>CH<OEWAS(PD:BHUCH8<P=HHPHK4HE,EMRHC.EE0OCX=O2RA6EFTOD-:R*JEVHK9HH)9R?AJ";
// The targets of the About box's author and site buttons.
inline constexpr const char* kAuthorLinkScrambled =
    "1MFSBN7GHY?S@LE39SQJC>DN<HDW<N(HC:<PUIG8EN=CJPGK4GD,CGRPB.@L0OD";
inline constexpr const char* kSiteLinkScrambled =
    "1HFSAP7HIY9T@KE3@MQIB>CH<OEWAS(PD:BHUCH8<P=HHPHK4HE,EMRHC.EE0OCX=O2RA6EF";
