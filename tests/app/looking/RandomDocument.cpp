#include "looking/RandomDocument.h"

#include "data/channels/ChannelDATA.h"
#include "data/channels/ChannelFrequency.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/AreaFieldCatalog.h"
#include "data/fields/DirectFieldCatalog.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/TagNames.h"

#include "support/GroupImage.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Data types 1-6 say which radio this is (firmware, product, serial number,
// band, counts, the PC-programming flags): a document keeps its radio's.
constexpr std::uint16_t kLastIdentityType = 6;
constexpr int kDisplayTypes = 7;
constexpr int kZoneKinds = 7;
constexpr int kMostMembers = 6;

std::uint32_t RandomIn(std::mt19937& random, std::uint32_t low, std::uint32_t high) {
    if (high <= low)
        return low;
    return low + static_cast<std::uint32_t>(random() % (std::uint64_t{high} - low + 1));
}

void RandomizeDirectFields(RadioDataImage* image, std::mt19937& random) {
    for (const NamedDirectField& named : AllDirectFields()) {
        const DirectField& field = named.field;
        if (field.dataType <= kLastIdentityType)
            continue;
        const std::uint32_t high = std::min(field.setMax, field.WidthMax());
        for (std::uint32_t row = 0; row < field.rows; ++row)
            for (std::uint32_t inner = 0; inner < field.innerRows; ++inner)
                WriteStoredField(field, image->bytes, RandomIn(random, field.setMin, high), row, inner);
    }
}

void RandomizeAreaFields(RadioDataImage* image, std::mt19937& random) {
    for (const NamedAreaField& named : AllAreaFields())
        for (std::uint32_t row = 0; row < named.field.rows; ++row)
            WriteAreaField(named.field, image, static_cast<std::uint32_t>(random()), row);
}

// A frequency within the radio's band, on a step the radio allows.
double RandomFrequencyMhz(const RadioDataImage* image, std::mt19937& random) {
    const std::uint32_t low = GetRadioInfoMinFrequency(image);  // 0.1 MHz
    const std::uint32_t high = GetRadioInfoMaxFrequency(image); // 0.1 MHz
    const std::int64_t hz = std::int64_t{RandomIn(random, low, std::max(low, high))} * 100000 +
                            std::int64_t{RandomIn(random, 0, 7999)} * 12;
    return static_cast<double>(RoundToChannelStep(GetBandRules(image).value(), hz)) / 1e6;
}

// A tag as a file may hold it, lower case and characters the radio does
// not show among its letters, up to the 8 characters of a tag.
std::string RandomTag(std::mt19937& random) {
    static const std::string kCharacters = "ABCXYZabcxyz0189 -#&*~";
    std::string tag(RandomIn(random, 1, 8), ' ');
    for (char& c : tag)
        c = kCharacters[random() % kCharacters.size()];
    return tag;
}

// The tag's characters stored as they are, as the program itself never
// stores them (it keeps a tag as the radio shows it).
void SetRawChannelTag(RadioDataImage* image, int channel, const std::string& text) {
    WriteChannelTag(image, channel, " "); // gives the channel a tag of its own
    const auto row = static_cast<std::uint32_t>(channel);
    const auto tag = static_cast<int>(ReadStoredField(kField_ChannelTagIndex, image->bytes, row));
    SetCustomTagText(image, tag, reinterpret_cast<const std::uint8_t*>(text.data()),
                     static_cast<int>(text.size()));
}

// Groups of every kind in turn, their members channels 0, 1, 2, ... in use.
void SetUpGroups(RadioDataImage* image, std::mt19937& random) {
    for (int channel = 0; channel < 1024; ++channel)
        ChannelDATA(image, channel, nullptr).SetInUse(0);
    std::vector<TestGroup> groups;
    const int count = static_cast<int>(RandomIn(random, kZoneKinds, 2 * kZoneKinds));
    int first = static_cast<int>(random() % kZoneKinds);
    for (int k = 0; k < count; ++k)
        groups.push_back({(first + k) % kZoneKinds, static_cast<int>(RandomIn(random, 1, kMostMembers))});
    SetGroups(image, groups);
    int channels = 0;
    for (const TestGroup& group : groups)
        channels = std::max(channels, group.members);
    for (int channel = 0; channel < channels; ++channel) {
        ChannelDATA row(image, channel, nullptr);
        row.SetInUse(1);
        row.SetRxFrequency(RandomFrequencyMhz(image, random), 0);
        SetRawChannelTag(image, channel, RandomTag(random));
    }
}

} // namespace

void MakeRandomDocument(RadioImageHolder& document, unsigned seed) {
    std::mt19937 random(seed);
    RadioDataImage* image = document.Image();
    RandomizeDirectFields(image, random);
    RandomizeAreaFields(image, random);
    SetRadioInfoDisplayType(image, seed % kDisplayTypes);
    SetUpGroups(image, random);
}
