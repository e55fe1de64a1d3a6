#pragma once
// A line on the program's error output, written at once: what a person who
// started the program from a terminal reads there, whatever the program
// does next.
#include <string>

void WriteErrorLine(const std::string& text);
