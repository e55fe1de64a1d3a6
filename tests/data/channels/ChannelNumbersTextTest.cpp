// Channels named in a message as the user numbers them: runs of
// consecutive channels by their ends, the first six runs only.
#include "data/channels/ChannelNumbersText.h"
#include "resources/ResourceIds.h"
#include "share/language/StringResources.h"

#include <gtest/gtest.h>

namespace {

TEST(ChannelNumbersText, RunsByTheirEndsCountedFromOneAndTheRestCounted) {
    SetStringResourceLoader([](unsigned id, std::string* text) {
        if (id != IDS_AND_MORE)
            return false;
        *text = "and %d more";
        return true;
    });
    const struct {
        std::vector<int> channels;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{0}, "1"},
        {{149, 150, 151, 199}, "150 - 152, 200"},
        {{99, 1023}, "100, 1024"},
        {{0, 2, 4, 6, 8, 10, 12, 13, 20}, "1, 3, 5, 7, 9, 11, and 2 more"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChannelNumbersText(c.channels), c.text) << c.text;
    SetStringResourceLoader({});
}

} // namespace
