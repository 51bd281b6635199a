// The calculator's stored texts unscramble to the caption and link targets
// the program shows and opens.
#include <gtest/gtest.h>

#include "StoredTexts.h"
#include <moneda/moneda.h>

TEST(StoredTexts, UnscrambleToTheirPlainTexts) {
    EXPECT_EQ(DecodificarTexto(kCaptionScrambled), "Morvane");
    EXPECT_EQ(DecodificarTexto(kBannerTargetScrambled), "https://www.example.com/morvane");
    EXPECT_EQ(DecodificarTexto(kAuthorLinkScrambled), "mailto:lf@example.com");
    EXPECT_EQ(DecodificarTexto(kSiteLinkScrambled), "https://www.example.com/");
}
