// The Windows side of RegionalSettings.h. This file alone in the library
// includes <windows.h>, and it includes none of the library's headers, whose
// names (CString, LCID, HRESULT) the system's headers also declare.
#include "RegionalSettings.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

bool UserLocaleText(LCTYPE item, std::u16string& text) {
    // A separator holds at most four characters and the terminating null.
    wchar_t buffer[8];
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, 8);
    if (length <= 0) return false;
    text.assign(buffer, buffer + length - 1);
    return true;
}

}  // namespace

bool UserRegionalSeparators(std::u16string& decimal, std::u16string& grouping) {
    return UserLocaleText(LOCALE_SDECIMAL, decimal) && UserLocaleText(LOCALE_STHOUSAND, grouping);
}
