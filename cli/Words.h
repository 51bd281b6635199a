// The subcommands of words: numbers, amounts and dates in words, and words
// read back into figures (Words.cpp).
#pragma once

#include <memory>
#include <vector>

#include "Subcommand.h"

void AppendWordSubcommands(std::vector<std::unique_ptr<Subcommand>>& subcommands);
