/*
 * Groups ascending channel numbers into runs, turns each run into text counted from 1, and leaves
 * the shortening of a long list to ShortenedList.
 */
#include "data/channels/ChannelNumbersText.h"

#include "share/language/ShortenedList.h"

namespace {

constexpr std::size_t kRunsNamed = 6;

std::string RunText(int first, int last) {
    const std::string opening = std::to_string(first + 1);
    return first == last ? opening : opening + " - " + std::to_string(last + 1);
}

} // namespace

std::string ChannelNumbersText(const std::vector<int>& channels) {
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < channels.size();) {
        std::size_t end = i + 1;
        // Only a step of exactly 1 extends a run, so a repeated number starts a new one.
        while (end < channels.size() && channels[end] == channels[end - 1] + 1)
            ++end;
        runs.push_back(RunText(channels[i], channels[end - 1]));
        i = end;
    }
    return ShortenedList(runs, kRunsNamed);
}
