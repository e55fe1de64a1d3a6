#pragma once
// Channels named in a message as the user numbers them, from 1, each run of
// consecutive channels as its ends: channels 149, 150, 151 and 199 are
// "150 - 152, 200". After the first few runs the text says how many it
// leaves out.
#include <string>
#include <vector>

// channels: 0-based and ascending.
std::string ChannelNumbersText(const std::vector<int>& channels);
