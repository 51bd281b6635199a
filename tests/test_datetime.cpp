#include <gtest/gtest.h>

#include <moneda/COleDateTime.h>

TEST(COleDateTime, ValidDatesAnswerTheirPartsInvalidOnesMinusOne) {
    struct Case {
        int year, month, day;
        bool valid;
    };
    for (const Case& c :
         {Case{2005, 3, 5, true}, Case{2000, 2, 29, true}, Case{1900, 2, 29, false},
          Case{2004, 2, 29, true}, Case{2005, 4, 31, false}, Case{2005, 13, 1, false},
          Case{2005, 0, 1, false}, Case{2005, 1, 0, false}, Case{99, 1, 1, false},
          Case{9999, 12, 31, true}, Case{10000, 1, 1, false}}) {
        COleDateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.GetStatus() == COleDateTime::valid, c.valid)
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.GetYear(), c.valid ? c.year : -1);
        EXPECT_EQ(date.GetMonth(), c.valid ? c.month : -1);
        EXPECT_EQ(date.GetDay(), c.valid ? c.day : -1);
    }
    EXPECT_EQ(COleDateTime().GetDay(), -1);
}
