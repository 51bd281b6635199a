#include "RegionalSettings.h"

bool UserRegionalSeparators(std::u16string&, std::u16string&) { return false; }
