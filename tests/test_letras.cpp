#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <moneda/moneda.h>

namespace {

constexpr long long kMin64 = std::numeric_limits<long long>::min();
constexpr long long kMax64 = std::numeric_limits<long long>::max();
constexpr int kAsBuilt = 2;

struct GenderRow {
    long long number;
    const char* masculine;  // gender 0
    const char* feminine;   // gender 1
    const char* alone;      // gender 2
};

struct WordsCase {
    long long number;
    int gender;
    int caso;
    const char* words;
};

void ExpectWords(const std::vector<WordsCase>& cases) {
    for (const WordsCase& c : cases)
        EXPECT_EQ(NumeroALetras(c.number, c.gender, c.caso), c.words)
            << "number " << c.number << " gender " << c.gender << " case " << c.caso;
}

std::string Lower(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

std::string Upper(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

COleCurrency Count(std::int64_t count) { return COleCurrency::FromCount(count); }

}  // namespace

TEST(NumeroALetras, GendersAsBuilt) {
    const GenderRow rows[] = {
        {0, " Cero", " Cero", " Cero"},
        {1, " Un", " Una", " Uno"},
        {21, " Veintiun", " Veintiuna", " Veintiuno"},
        {100, " Cien", " Cien", " Cien"},
        {101, " Ciento Un", " Ciento Una", " Ciento Uno"},
        {1000, " Mil", " Mil", " Mil"},
        {1001, " Mil Un", " Mil Una", " Mil Uno"},
        {21000, " veintiun Mil", " veintiuna Mil", " veintiuno Mil"},
        {100000, " cien Mil", " cien Mil", " cien Mil"},
        {1000000, " Un Milll\xF3n", " Un Milll\xF3n", " Un Milll\xF3n"},
        {1001000, " Un Milll\xF3n Mil", " Un Milll\xF3n Mil", " Un Milll\xF3n Mil"},
        {2000001, " dos Millones Un", " dos Millones Una", " dos Millones Uno"},
        {21000000, " veintiun Millones", " veintiun Millones", " veintiun Millones"},
        {200000000, " doscientos Millones", " doscientos Millones", " doscientos Millones"},
        {200000, " doscientos Mil", " doscientas Mil", " doscientos Mil"},
        {231, " Doscientos Treinta y Un", " Doscientas Treinta y Una", " Doscientos Treinta y Uno"},
        {999999999,
         " novecientos noventa y nueve Millones novecientos noventa y nueve Mil Novecientos "
         "Noventa y Nueve",
         " novecientos noventa y nueve Millones novecientas noventa y nueve Mil Novecientas "
         "Noventa y Nueve",
         " novecientos noventa y nueve Millones novecientos noventa y nueve Mil Novecientos "
         "Noventa y Nueve"},
    };
    for (const GenderRow& r : rows) {
        EXPECT_EQ(NumeroALetras(r.number, 0, kAsBuilt), r.masculine) << r.number;
        EXPECT_EQ(NumeroALetras(r.number, 1, kAsBuilt), r.feminine) << r.number;
        EXPECT_EQ(NumeroALetras(r.number, 2, kAsBuilt), r.alone) << r.number;
        // Capitals and small letters re-case every word of the same text.
        for (int gender = 0; gender < 3; ++gender) {
            const std::string built = NumeroALetras(r.number, gender, kAsBuilt).Str();
            EXPECT_EQ(NumeroALetras(r.number, gender, 0).Str(), Upper(built)) << r.number;
            EXPECT_EQ(NumeroALetras(r.number, gender, 1).Str(), Lower(built)) << r.number;
        }
    }
}

TEST(NumeroALetras, WordsOfTheVocabulary) {
    ExpectWords({
        {-5, 0, kAsBuilt, " Cinco"},
        {1100, 0, kAsBuilt, " Mil Cien"},
        {2001000, 0, kAsBuilt, " dos Millones Mil"},
        {1000001, 0, kAsBuilt, " Un Milll\xF3n Un"},
        {2000, 0, kAsBuilt, " dos Mil"},
        {2500000, 0, kAsBuilt, " dos Millones quinientos Mil"},
        {30, 0, kAsBuilt, " Treinta"},
        {31, 0, kAsBuilt, " Treinta y Un"},
        {16, 0, kAsBuilt, " Diecis\xE9is"},
        {22, 0, 0, " VEINTID\xF3S"},
        {23, 0, 0, " VEINTITR\xE9S"},
        {26, 0, 0, " VEINTIS\xE9IS"},
        {1, 1, 0, " UNA"},
        {1000000, 0, 0, " UN MILLL\xF3N"},
        {0, 0, 0, " CERO"},
        {0, 0, 1, " cero"},
        {2001, 2, 1, " dos mil uno"},
        {1999, 2, 1, " mil novecientos noventa y nueve"},
        {1000000000, 0, kAsBuilt, " mil Millones"},
        {1000000000000, 0, kAsBuilt, " un milll\xF3n Millones"},
        {19, 0, kAsBuilt, " Diecinueve"},
        {45678, 1, kAsBuilt, " cuarenta y cinco Mil Seiscientas Setenta y Ocho"},
        {110, 0, 7, " Ciento Diez"},
    });
}

TEST(NumeroALetras, UnknownGenderHasNoWordForOne) {
    ExpectWords({
        {31, 3, kAsBuilt, " Treinta y"},
        {1, -1, kAsBuilt, ""},
        {21, 9, kAsBuilt, ""},
        {300, 5, kAsBuilt, " Trescientas"},
        {1021, 4, kAsBuilt, " Mil"},
    });
}

TEST(NumeroALetras, ExtremesOfEveryOverload) {
    const char* const two31 =
        " dos mil ciento cuarenta y siete Millones cuatrocientos ochenta y tres Mil Seiscientos "
        "Cuarenta y Ocho";
    EXPECT_EQ(NumeroALetras(std::numeric_limits<int>::min(), 0, kAsBuilt), two31);
    EXPECT_EQ(NumeroALetras(static_cast<long>(std::numeric_limits<int>::min()), 0, kAsBuilt),
              two31);
    EXPECT_EQ(NumeroALetras(2147483648LL, 0, kAsBuilt), two31);
    // 9 223 372 036 854 775 808, the magnitude of the most negative value.
    const std::string words63 =
        " nueve millones doscientos veintitr\xE9s mil trescientos setenta y dos millones treinta "
        "y seis mil ochocientos cincuenta y cuatro millones setecientos setenta y cinco mil "
        "ochocientos ";
    EXPECT_EQ(NumeroALetras(kMin64, 0, 1).Str(), words63 + "ocho");
    EXPECT_EQ(NumeroALetras(kMax64, 0, 1).Str(), words63 + "siete");
    EXPECT_EQ(NumeroALetras(static_cast<long long>(-7), 1, kAsBuilt), " Siete");
    EXPECT_EQ(NumeroALetras(7L, 1, kAsBuilt), " Siete");
}

TEST(NumeroALetras, OneLeadingBlankAndNoDoubleBlank) {
    std::mt19937_64 random(424242);
    std::uniform_int_distribution<long long> any(kMin64, kMax64);
    std::uniform_int_distribution<long long> small(-2000000, 2000000);
    for (int i = 0; i < 30000; ++i) {
        const long long n = i % 3 == 0   ? any(random)
                            : i % 3 == 1 ? small(random)
                                         : any(random) >> (i % 60);
        const int gender = i % 4 == 3 ? static_cast<int>(random() % 11) - 5 : i % 3;
        const int caso = static_cast<int>(random() % 4);
        const std::string words = NumeroALetras(n, gender, caso).Str();
        if (words.empty()) continue;
        ASSERT_EQ(words[0], ' ') << n << " gender " << gender;
        ASSERT_NE(words[1], ' ') << n << " gender " << gender;
        ASSERT_EQ(words.find("  "), std::string::npos)
            << n << " gender " << gender << ": " << words;
        ASSERT_NE(words.back(), ' ') << n << " gender " << gender;
    }
}

TEST(EurosEnLetras, CentsHeldInThreeCases) {
    const struct {
        std::int32_t centimos;
        const char* asBuilt;
        const char* capitals;
        const char* small;
    } rows[] = {
        {0, " Cero Euros", " CERO EUROS", " cero euros"},
        {5, " Cero Euros con Cinco Centimos", " CERO EUROS CON CINCO CENTIMOS",
         " cero euros con cinco centimos"},
        {100, " Un Euros", " UN EUROS", " un euros"},
        {230, " Dos Euros con Treinta Centimos", " DOS EUROS CON TREINTA CENTIMOS",
         " dos euros con treinta centimos"},
        {2130, " Veintiun Euros con Treinta Centimos", " VEINTIUN EUROS CON TREINTA CENTIMOS",
         " veintiun euros con treinta centimos"},
        {-250, " Menos Dos Euros con Cincuenta Centimos", " MENOS DOS EUROS CON CINCUENTA CENTIMOS",
         " menos dos euros con cincuenta centimos"},
        {-5, " Menos Cero Euros con Cinco Centimos", " MENOS CERO EUROS CON CINCO CENTIMOS",
         " menos cero euros con cinco centimos"},
        {250000, " dos Mil Quinientos Euros", " DOS MIL QUINIENTOS EUROS",
         " dos mil quinientos euros"},
        {100000000, " Un Milll\xF3n Euros", " UN MILLL\xF3N EUROS", " un milll\xF3n euros"},
        {29, " Cero Euros con Veintinueve Centimos", " CERO EUROS CON VEINTINUEVE CENTIMOS",
         " cero euros con veintinueve centimos"},
        {2100, " Veintiun Euros", " VEINTIUN EUROS", " veintiun euros"},
    };
    for (const auto& r : rows) {
        const CImporte importe(r.centimos);
        EXPECT_EQ(importe.EurosEnLetras(2), r.asBuilt) << r.centimos;
        EXPECT_EQ(importe.EurosEnLetras(0), r.capitals) << r.centimos;
        EXPECT_EQ(importe.EurosEnLetras(1), r.small) << r.centimos;
        EXPECT_EQ(importe.Centimos(), r.centimos);
    }
    EXPECT_EQ(CImporte(std::numeric_limits<std::int32_t>::min()).EurosEnLetras(1),
              " menos veintiun millones cuatrocientos setenta y cuatro mil ochocientos treinta y "
              "seis euros con cuarenta y ocho centimos");
}

TEST(PesetasEnLetras, FeminineWordsOfTheConvertedAmount) {
    // Amounts set from pesetas that convert back to the same count.
    const struct {
        std::int32_t pesetas;
        const char* words;
    } rows[] = {
        {0, " Cero Pesetas"},
        {2, " Dos Pesetas"},
        {22, " Veintid\xF3s Pesetas"},
        {166, " Ciento Sesenta y Seis Pesetas"},
        {210, " Doscientas Diez Pesetas"},
        {1000, " Mil Pesetas"},
        {100000, " cien Mil Pesetas"},
    };
    for (const auto& r : rows) {
        CImporte importe;
        importe.AsignarPesetas(r.pesetas);
        ASSERT_EQ(importe.Pesetas(), r.pesetas);
        EXPECT_EQ(importe.PesetasEnLetras(2), r.words) << r.pesetas;
    }
    CImporte veintidos;
    veintidos.AsignarPesetas(22);
    EXPECT_EQ(veintidos.PesetasEnLetras(0), " VEINTID\xF3S PESETAS");
    EXPECT_EQ(CImporte(-100).PesetasEnLetras(2), " Menos Ciento Sesenta y Seis Pesetas");
    // One peseta is only reached from below: -1 cent gives -1 peseta.
    EXPECT_EQ(CImporte(-1).PesetasEnLetras(2), " Menos Una Pesetas");
    EXPECT_EQ(CImporte(-601).PesetasEnLetras(1), " menos novecientas noventa y nueve pesetas");
    // A saturated conversion is written as the 32-bit value it gives.
    EXPECT_EQ(CImporte(std::numeric_limits<std::int32_t>::min()).PesetasEnLetras(1),
              " menos dos mil ciento cuarenta y siete millones cuatrocientas ochenta y tres mil "
              "seiscientas cuarenta y ocho pesetas");
}

TEST(ImporteEnLetras, RoundsToCentsInSmallLetters) {
    const struct {
        std::int64_t count;
        const char* words;
    } rows[] = {
        {0, "cero Euros"},
        {49, "cero Euros"},
        {50, " un c\xE9ntimos"},
        {2100, " veintiun c\xE9ntimos"},
        {9950, " un Euros"},
        {10050, " un Euros con un c\xE9ntimos"},
        {210000, " veintiun Euros"},
        {12345678, " mil doscientos treinta y cuatro Euros con cincuenta y siete c\xE9ntimos"},
        {-5000, "menos  cincuenta c\xE9ntimos"},
        {-500, "menos  cinco c\xE9ntimos"},
        {-40, "cero Euros"},
        {-10050, "menos  un Euros con un c\xE9ntimos"},
        {10000000000, " un milll\xF3n Euros"},
        {std::numeric_limits<std::int64_t>::max(),
         " novecientos veintid\xF3s millones trescientos treinta y siete mil doscientos tres "
         "millones seiscientos ochenta y cinco mil cuatrocientos setenta y siete Euros con "
         "cincuenta y ocho c\xE9ntimos"},
        {std::numeric_limits<std::int64_t>::min(),
         "menos  novecientos veintid\xF3s millones trescientos treinta y siete mil doscientos "
         "tres millones seiscientos ochenta y cinco mil cuatrocientos setenta y siete Euros con "
         "cincuenta y ocho c\xE9ntimos"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ImporteEnLetras(Count(r.count)), r.words) << "count " << r.count;
    // The status is not read.
    EXPECT_EQ(ImporteEnLetras(COleCurrency::FromCount(210000, COleCurrency::invalid)),
              " veintiun Euros");
}

// The words are written from tables made on first use. Threads that all start
// spelling at once, in every case and gender, race to make them; each must
// get the words a lone caller gets once the tables are made.
TEST(NumeroALetras, ThreadsRacingAtFirstUseGetTheSameWords) {
    constexpr long long kNumeros[] = {1, 21, 100, 101, 999, 1001, 21000, 1000000, 2000001, kMin64};
    constexpr int kHilos = 8;
    const auto deletrear = [&] {
        std::vector<std::string> textos;
        for (int caso = 0; caso < 3; ++caso)
            for (int genero = 0; genero < 4; ++genero)
                for (long long n : kNumeros) textos.push_back(NumeroALetras(n, genero, caso).Str());
        return textos;
    };
    std::vector<std::vector<std::string>> porHilo(kHilos);
    std::atomic<int> listos{0};
    {
        std::vector<std::jthread> hilos;
        for (int h = 0; h < kHilos; ++h)
            hilos.emplace_back([&, h] {
                ++listos;
                while (listos.load() < kHilos) std::this_thread::yield();
                porHilo[static_cast<std::size_t>(h)] = deletrear();
            });
    }
    const std::vector<std::string> solo = deletrear();
    for (const auto& textos : porHilo) EXPECT_EQ(textos, solo);
}
