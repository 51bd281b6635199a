// Dates and month names in Spanish.
//
// Only the day, month and year of a date are read; a date that is not valid
// reads as -1 for all three and is written from those values: MesEnLetras
// gives "--- ERROR EN MES ---", FechaEnLetras " de --- ERROR EN MES --- de  uno",
// and FechaEnCifras "-1/-1/-1" (each part keeps its "-", so the text can
// never pass for a real date).
//
// The year words come from NumeroALetras with their own leading blank, so two
// blanks follow "de"/"del": "uno de enero del  dos mil cinco". The day words
// carry no accents ("dieciseis", "veintidos").
//
// Not checked: the range of AnioEnCifras. Its tens digit t is the largest
// value up to 9 with 10*t <= y, so years outside 1900-2099 give characters
// that are not digits (2100 gives "l 209:").
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <moneda/moneda.h>

namespace {

constexpr std::array<std::string_view, 12> kMeses{
    "enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
constexpr std::array<std::string_view, 12> kMesesMayusculas{
    "ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
    "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
constexpr std::string_view kErrorMes = "--- ERROR EN MES ---";
constexpr std::string_view kErrorMesMayusculas = "ERROR";

constexpr std::array<std::string_view, 31> kDias{
    "uno",          "dos",        "tres",        "cuatro",     "cinco",       "seis",
    "siete",        "ocho",       "nueve",       "diez",       "once",        "doce",
    "trece",        "catorce",    "quince",      "dieciseis",  "diecisiete",  "dieciocho",
    "diecinueve",   "veinte",     "veintiuno",   "veintidos",  "veintitres",  "veinticuatro",
    "veinticinco",  "veintiseis", "veintisiete", "veintiocho", "veintinueve", "treinta",
    "treinta y uno"};

constexpr std::string_view kDeMes = " de ";
constexpr std::string_view kDeAnio = " de";
constexpr std::string_view kDelAnio = "l";  // " de" + "l" = " del", from 2000 on
constexpr std::string_view kAntesDelAnio = " ";
constexpr char kSeparadorCifras = '/';
constexpr std::string_view kSiglo19 = " 19";
constexpr std::string_view kSiglo20 = "l 20";

constexpr int kGeneroSolo = 2;  // years stand alone: " dos mil uno"
constexpr int kMinusculas = 1;

// The entry for 1-based index i of a table, or `fuera` outside it.
template <std::size_t N>
std::string_view Buscar(const std::array<std::string_view, N>& tabla, int i,
                        std::string_view fuera) {
    return i >= 1 && static_cast<std::size_t>(i) <= N ? tabla[static_cast<std::size_t>(i) - 1]
                                                      : fuera;
}

// Floor division by 10, also for negative values.
std::int64_t DecenasHaciaAbajo(std::int64_t y) { return y >= 0 ? y / 10 : -((-y + 9) / 10); }

}  // namespace

CString MesEnLetras(COleDateTime fecha) {
    return CString(Buscar(kMeses, fecha.GetMonth(), kErrorMes));
}

CString FechaEnCifras(COleDateTime fecha) {
    return RellenarCeros(EnteroACifras(fecha.GetDay()), 2) + kSeparadorCifras +
           RellenarCeros(EnteroACifras(fecha.GetMonth()), 2) + kSeparadorCifras +
           EnteroACifras(fecha.GetYear());
}

CString FechaEnLetras(COleDateTime fecha) {
    const int anio = fecha.GetYear();
    std::string t(Buscar(kDias, fecha.GetDay(), {}));
    t += kDeMes;
    t += MesEnLetras(fecha).View();
    t += kDeAnio;
    if (anio > 1999) t += kDelAnio;
    t += kAntesDelAnio;
    t += NumeroALetras(anio, kGeneroSolo, kMinusculas).View();
    return CString(std::move(t));
}

CString AnioEnCifras(COleDateTime fecha) {
    const std::int64_t anio = fecha.GetYear();
    std::string t(anio > 1999 ? kSiglo20 : kSiglo19);
    const std::int64_t y = anio - (anio > 1999 ? 2000 : 1900);
    const std::int64_t decenas = std::min<std::int64_t>(9, DecenasHaciaAbajo(y));
    // Each character code is taken modulo 256, as an 8-bit character.
    t += static_cast<char>(static_cast<unsigned char>('0' + decenas));
    t += static_cast<char>(static_cast<unsigned char>('0' + (y - 10 * decenas)));
    return CString(std::move(t));
}

CString MesEnMayusculas(int mes) {
    return CString(Buscar(kMesesMayusculas, mes, kErrorMesMayusculas));
}

int NumeroDeMes(CString mes) {
    for (std::size_t i = 0; i < kMesesMayusculas.size(); ++i)
        if (mes.View() == kMesesMayusculas[i]) return static_cast<int>(i) + 1;
    return 0;
}
