#include <gtest/gtest.h>

#include <string>

#include <moneda/moneda.h>

namespace {

struct DateCase {
    int year, month, day;
    const char* text;
};

template <typename Write>
void ExpectDates(Write write, std::initializer_list<DateCase> cases) {
    for (const DateCase& c : cases) {
        const COleDateTime date(c.year, c.month, c.day);
        ASSERT_EQ(date.GetStatus(), COleDateTime::valid)
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(write(date), c.text) << c.year << "-" << c.month << "-" << c.day;
    }
}

const COleDateTime kInvalid;

}  // namespace

TEST(MesEnLetras, MonthNameOrError) {
    ExpectDates(MesEnLetras, {
                                 {2005, 1, 1, "enero"},
                                 {2005, 2, 28, "febrero"},
                                 {2005, 9, 30, "septiembre"},
                                 {1999, 12, 31, "diciembre"},
                             });
    EXPECT_EQ(MesEnLetras(kInvalid), "--- ERROR EN MES ---");
}

TEST(FechaEnCifras, TwoDigitDayAndMonth) {
    ExpectDates(FechaEnCifras, {
                                   {2004, 3, 5, "05/03/2004"},
                                   {1999, 12, 25, "25/12/1999"},
                                   {2005, 1, 1, "01/01/2005"},
                                   {100, 10, 10, "10/10/100"},
                                   {9999, 12, 31, "31/12/9999"},
                               });
    EXPECT_EQ(FechaEnCifras(kInvalid), "-1/-1/-1");
}

TEST(FechaEnLetras, DayMonthAndYearInWords) {
    ExpectDates(
        FechaEnLetras,
        {
            {2005, 1, 1, "uno de enero del  dos mil cinco"},
            {1999, 12, 31, "treinta y uno de diciembre de  mil novecientos noventa y nueve"},
            {2021, 3, 21, "veintiuno de marzo del  dos mil veintiuno"},
            {2000, 1, 1, "uno de enero del  dos mil"},
            {2001, 5, 16, "dieciseis de mayo del  dos mil uno"},
            {1985, 6, 22, "veintidos de junio de  mil novecientos ochenta y cinco"},
        });
    EXPECT_EQ(FechaEnLetras(kInvalid), " de --- ERROR EN MES --- de  uno");
}

TEST(FechaEnLetras, EveryDayHasItsWord) {
    const char* const words[] = {
        "uno",          "dos",        "tres",        "cuatro",     "cinco",       "seis",
        "siete",        "ocho",       "nueve",       "diez",       "once",        "doce",
        "trece",        "catorce",    "quince",      "dieciseis",  "diecisiete",  "dieciocho",
        "diecinueve",   "veinte",     "veintiuno",   "veintidos",  "veintitres",  "veinticuatro",
        "veinticinco",  "veintiseis", "veintisiete", "veintiocho", "veintinueve", "treinta",
        "treinta y uno"};
    for (int day = 1; day <= 31; ++day) {
        const std::string expected = std::string(words[day - 1]) + " de julio de  mil novecientos";
        EXPECT_EQ(FechaEnLetras(COleDateTime(1900, 7, day)).Str(), expected) << day;
    }
}

TEST(AnioEnCifras, YearTailAfterDe) {
    ExpectDates(
        AnioEnCifras,
        {
            {1985, 1, 1, " 1985"},
            {2005, 1, 1, "l 2005"},
            {1900, 1, 1, " 1900"},
            {1999, 1, 1, " 1999"},
            {2000, 1, 1, "l 2000"},
            {2099, 1, 1, "l 2099"},
            // Outside 1900-2099 the same arithmetic gives characters past "9" or before "0".
            {2100, 1, 1, "l 209:"},
            {2345, 1, 1, "l 209/"},
            {1899, 1, 1, " 19/9"},
            {100, 1, 1, " 19|0"},
        });
    // Year -1: y = -1901, tens -191, codes 48 - 191 and 48 + 9 taken modulo 256.
    EXPECT_EQ(AnioEnCifras(kInvalid), " 19q9");
}

TEST(MesEnMayusculas, CapitalNameOrError) {
    const char* const names[] = {"ENERO",      "FEBRERO", "MARZO",     "ABRIL",
                                 "MAYO",       "JUNIO",   "JULIO",     "AGOSTO",
                                 "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MesEnMayusculas(month), names[month - 1]) << month;
        EXPECT_EQ(NumeroDeMes(names[month - 1]), month) << names[month - 1];
    }
    for (int month : {0, 13, -1, -2147483647 - 1, 2147483647})
        EXPECT_EQ(MesEnMayusculas(month), "ERROR") << month;
}

TEST(NumeroDeMes, ExactCapitalNameOnly) {
    for (const char* text :
         {"SETIEMBRE", "Enero", "enero", " ENERO", "ENERO ", "", "ERROR", "ENER", "ENEROS"})
        EXPECT_EQ(NumeroDeMes(text), 0) << '"' << text << '"';
    EXPECT_EQ(NumeroDeMes(CString("ENERO\0", 6)), 0);
}
