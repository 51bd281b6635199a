#include <gtest/gtest.h>

#include <vector>

#include "Breakdown.h"
#include "convenciones.h"

namespace {

struct Row {
    const char *total, *iva, *re, *irpf;
    const char *base, *ivaAmount, *reAmount, *irpfAmount;
};

void ExpectRows(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        Breakdown b = ComputeBreakdown(r.total, r.iva, r.re, r.irpf);
        const std::string where = std::string("total \"") + r.total + "\" IVA " + r.iva + " RE " + r.re +
                                  " IRPF " + r.irpf;
        EXPECT_EQ(b.base, r.base) << where << " base " << b.base.GetString();
        EXPECT_EQ(b.iva, r.ivaAmount) << where << " IVA " << b.iva.GetString();
        EXPECT_EQ(b.re, r.reAmount) << where << " RE " << b.re.GetString();
        EXPECT_EQ(b.irpf, r.irpfAmount) << where << " IRPF " << b.irpf.GetString();
    }
}

}  // namespace

TEST(ComputeBreakdown, WorksBackFromTheTotal) {
    ExpectRows({
        {"116,00", "16", "0", "0", "100,00", "16,00", "0,00", "0,00"},
        {"100", "16", "0", "0", "86,21", "13,79", "0,00", "0,00"},
        {"100", "16", "4", "15", "95,24", "15,24", "3,81", "-14,29"},
        {"116", "16", "0", "15", "114,85", "18,38", "0,00", "-17,23"},
        {"100", "4", "0,5", "0", "95,69", "3,83", "0,48", "0,00"},
        {"100", "16", "1,75", "18", "100,25", "16,04", "1,75", "-18,05"},
        {"1234,567", "7", "1", "0", "1.143,12", "80,02", "11,43", "0,00"},
        {"-116,00", "16", "0", "0", "-100,00", "-16,00", "0,00", "0,00"},
        {"0,01", "16", "0", "15", "0,01", "0,00", "0,00", "-0,00"},
        {"", "16", "4", "15", "0,00", "0,00", "0,00", "0,00"},
    });
}

TEST(ComputeBreakdown, UnreadableTotalsAndMissingRatesCountAsZero) {
    ExpectRows({
        {"abc", "16", "4", "15", "0,00", "0,00", "0,00", "0,00"},
        {"1.2", "16", "0", "0", "0,00", "0,00", "0,00", "0,00"},
        {"250", "", "", "", "250,00", "0,00", "0,00", "0,00"},
        {"1.000", "", "4", "", "961,54", "0,00", "38,46", "0,00"},
    });
}

TEST(ComputeBreakdown, TotalsBeyondTheOldIntermediateRangeGetTheirTrueBreakdown) {
    ExpectRows({
        // The largest total whose product by 10000 fits 64 bits: unchanged.
        {"92.233.720.368,5477", "0", "0", "0", "92.233.720.368,55", "0,00", "0,00", "0,00"},
        {"92.233.720.368,5478", "0", "0", "0", "92.233.720.368,55", "0,00", "0,00", "0,00"},
        {"116.000.000.000", "16", "0", "0", "100.000.000.000,00", "16.000.000.000,00", "0,00", "0,00"},
        {"-116.000.000.000.000", "16", "0", "15", "-114.851.485.148.514,85", "-18.376.237.623.762,38",
         "0,00", "17.227.722.772.277,23"},
        {"922.337.203.685.477,5807", "16", "4", "0", "768.614.336.404.564,65", "122.978.293.824.730,34",
         "30.744.573.456.182,59", "0,00"},
    });
}

TEST(ComputeBreakdown, ResultsOutsideTheCurrencyRangeShowNoFalseNumber) {
    const CString out = kOutOfRangeText;
    ExpectRows({
        // The base grows beyond the total when withholding exceeds the taxes.
        {"900.000.000.000.000", "0", "0", "18", out.GetString(), out.GetString(), out.GetString(),
         out.GetString()},
        // A withholding of 100 % leaves nothing to divide by.
        {"100", "0", "0", "100", out.GetString(), out.GetString(), out.GetString(), out.GetString()},
    });
}
