#include "StandardStreams.h"

std::vector<std::string> ArgumentsInUtf8(int argc, char** argv) { return {argv, argv + argc}; }

void PrepareStandardStreams() {}
