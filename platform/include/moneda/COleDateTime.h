// COleDateTime: a calendar date with a status, as far as the library reads it.
//
// A date built from a year (100-9999), a month and a day that exist in the
// Gregorian calendar is valid; any other is invalid, and an invalid date
// answers -1 to GetDay, GetMonth and GetYear. Times of day are not kept.
#pragma once

#include <moneda/export.h>

class MONEDA_API COleDateTime {
public:
    // valid: a date; invalid: no such date; null: no date.
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    // An invalid date: there is nothing to read from it.
    COleDateTime() = default;
    // The date, or an invalid one when it does not exist.
    COleDateTime(int year, int month, int day) { SetDate(year, month, day); }

    // Returns 0 when the date is valid, 1 when it is not.
    int SetDate(int year, int month, int day);

    // The status.
    DateTimeStatus GetStatus() const { return m_status; }
    // Sets the status; the day, month and year are kept.
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // The day of the month, 1 to 31; -1 unless valid.
    int GetDay() const { return m_status == valid ? m_day : -1; }
    // The month, 1 to 12; -1 unless valid.
    int GetMonth() const { return m_status == valid ? m_month : -1; }
    // The full year, 100 to 9999; -1 unless valid.
    int GetYear() const { return m_status == valid ? m_year : -1; }

private:
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    DateTimeStatus m_status = invalid;
};
