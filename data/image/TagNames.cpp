#include "data/image/TagNames.h"

#include "data/image/EditReads.h"
#include "data/types/DataTypeRegistry.h"

#include <algorithm>

namespace {

// The fixed tags fill data types 108-109 and the custom tags 110-171, each
// run one stretch of the tag buffer.
constexpr std::uint16_t kFixedTagFirstType = 108;
constexpr std::uint16_t kCustomTagFirstType = 110;
constexpr int kTagsPerType = 2048 / kTagNameSize;

// The name's bytes, or null; const in, const out. An edit reads the data
// type the name lies in.
template <typename Image> auto NameAddress(Image* image, std::uint16_t firstType, int tag, int count) {
    auto* base = GetDataAddr(firstType, image);
    if (base == nullptr || tag < 0 || tag >= count)
        return decltype(base){nullptr};
    EditReads::NoteBlock(image, static_cast<std::uint16_t>(firstType + tag / kTagsPerType));
    return base + kTagNameSize * tag;
}

int ReadName(const std::uint8_t* name, std::uint8_t* out) {
    if (name == nullptr)
        return 0;
    int n = 0;
    while (n < kTagNameSize && name[n] != 0xFF) {
        out[n] = name[n];
        ++n;
    }
    return n;
}

int WriteName(std::uint8_t* name, const std::uint8_t* text, int count) {
    if (name == nullptr)
        return 0;
    const int stored = text != nullptr ? std::clamp(count, 0, kTagNameSize) : 0;
    std::fill(std::copy(text, text + stored, name), name + kTagNameSize, 0xFF);
    return 1;
}

// The same for a name of the image: a name changed while the data are shown
// is a store made while showing.
int WriteWatchedName(RadioDataImage* image, std::uint16_t firstType, int tag, int count,
                     const std::uint8_t* text, int length) {
    std::uint8_t* name = NameAddress(image, firstType, tag, count);
    if (name == nullptr || !ShowingData::Now())
        return WriteName(name, text, length);
    std::uint8_t before[kTagNameSize];
    std::copy(name, name + kTagNameSize, before);
    const int written = WriteName(name, text, length);
    if (!std::equal(before, before + kTagNameSize, name))
        EditReads::StoredWhileShowing(image, static_cast<std::uint16_t>(firstType + tag / kTagsPerType));
    return written;
}

} // namespace

int GetFixedTagText(const RadioDataImage* image, int tag, std::uint8_t* out) {
    return ReadName(NameAddress(image, kFixedTagFirstType, tag, kFixedTagCount), out);
}

int GetCustomTagText(const RadioDataImage* image, int tag, std::uint8_t* out) {
    return ReadName(NameAddress(image, kCustomTagFirstType, tag, kCustomTagCount), out);
}

int SetFixedTagText(RadioDataImage* image, int tag, const std::uint8_t* text, int count) {
    return WriteWatchedName(image, kFixedTagFirstType, tag, kFixedTagCount, text, count);
}

int SetCustomTagText(RadioDataImage* image, int tag, const std::uint8_t* text, int count) {
    return WriteWatchedName(image, kCustomTagFirstType, tag, kCustomTagCount, text, count);
}

bool HoldsCustomTag(const RadioDataImage* image, int tag) {
    return tag >= 0 && tag < kCustomTagCount &&
           image->Holds(static_cast<std::uint16_t>(kCustomTagFirstType + tag / kTagsPerType));
}

const std::uint8_t* CustomTagBytes(const RadioDataImage* image, int tag) {
    return NameAddress(image, kCustomTagFirstType, tag, kCustomTagCount);
}

std::uint8_t* CustomTagBytes(RadioDataImage* image, int tag) {
    return NameAddress(image, kCustomTagFirstType, tag, kCustomTagCount);
}
