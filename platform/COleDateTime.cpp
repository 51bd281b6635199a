#include <moneda/COleDateTime.h>

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

int COleDateTime::SetDate(int year, int month, int day) {
    bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
              day <= DaysInMonth(year, month);
    m_year = year;
    m_month = month;
    m_day = day;
    m_status = ok ? valid : invalid;
    return ok ? 0 : 1;
}
