// The user's regional settings, where the system has them apart from the
// locale variables of the environment.
//
// Windows has them (RegionalSettingsWindows.cpp): the user default locale's
// decimal and thousands separators, as the user set them in the regional
// settings. POSIX systems have none (RegionalSettingsPosix.cpp): their
// locale is the environment's alone.
#pragma once

#include <string>

// The separators' texts, as the system gives them; false where it has none.
bool UserRegionalSeparators(std::u16string& decimal, std::u16string& grouping);
