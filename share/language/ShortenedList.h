#pragma once
// A list of names in a message, cut after the first few so that the message
// stays short, with how many it leaves out: "A, B, C, and 4 more" (the words
// of the count from the string table).
#include <cstddef>
#include <string>
#include <vector>

std::string ShortenedList(const std::vector<std::string>& names, std::size_t shown);
