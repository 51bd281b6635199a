// The identifier checks, one row of a table each: adding a check is adding a
// row (Checks.cpp).
#pragma once

#include <memory>
#include <vector>

#include "Subcommand.h"

void AppendChecks(std::vector<std::unique_ptr<Subcommand>>& subcommands);
