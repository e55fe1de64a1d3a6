/*
 * Finds a channel's record and tag in the image and keeps the link between them. The record
 * functions return pointers into the image's own bytes, so a write through one changes the image
 * at once. Tag reading and writing both go through ChannelTagSlot, which works out the default
 * slot without storing it; only StoreChannelTagSlot puts it into the record.
 */
#include "data/channels/ChannelRecord.h"

#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/EditReads.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "data/types/HeldReads.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kDefaultTagSlot = 3968; // this index or more: the default slot
constexpr int kDefaultSlotBase = 32;
constexpr std::uint32_t kIntAfStep = 600000;
constexpr std::uint32_t kIntAfGuard = 5000;

// Does no range test, so callers check IsChannel first. Channel 1 starts at 126432 + 64 = 126496.
std::uint32_t RecordOffset(int n) {
    return kChannelAreaOffset + ChannelRecord::kSize * static_cast<std::uint32_t>(n);
}

} // namespace

// A record the data do not hold keeps its blank: the slot found is stored
// only where it will be saved and written.
void StoreChannelTagSlot(RadioDataImage* image, int n) {
    if (!IsChannel(n))
        return;
    const auto row = static_cast<std::uint32_t>(n);
    // The stored default is at most 1023 + 32 = 1055, far below the limit, so a second call finds
    // a named slot and changes nothing.
    if (ReadStoredField(kField_ChannelTagIndex, image->bytes, row) >= kDefaultTagSlot &&
        HoldsChannelRecord(image, n))
        WriteStoredField(kField_ChannelTagIndex, image->bytes, static_cast<std::uint32_t>(ChannelTagSlot(image, n)),
                         row);
}

int ChannelTagSlot(const RadioDataImage* image, int n) {
    if (!IsChannel(n))
        return -1;
    const auto row = static_cast<std::uint32_t>(n);
    const std::uint32_t slot = ReadStoredField(kField_ChannelTagIndex, image->bytes, row);
    // For channel 5 an index of 65535 gives slot 37, while an index of 100 gives slot 100, which
    // other channels may name too.
    return static_cast<int>(slot >= kDefaultTagSlot ? row + kDefaultSlotBase : slot);
}

bool IsChannel(int n) {
    return n >= 0 && n < kChannelCount;
}

ChannelRecord* GetChannelRecord(RadioDataImage* image, int n) {
    if (!IsChannel(n))
        return nullptr;
    // The read is noted when the pointer is handed out, since later accesses through it pass no
    // function here.
    EditReads::NoteBytes(image->bytes, RecordOffset(n));
    return reinterpret_cast<ChannelRecord*>(image->bytes + RecordOffset(n));
}

const ChannelRecord* GetChannelRecord(const RadioDataImage* image, int n) {
    if (!IsChannel(n))
        return nullptr;
    EditReads::NoteBytes(image->bytes, RecordOffset(n));
    return reinterpret_cast<const ChannelRecord*>(image->bytes + RecordOffset(n));
}

int ChannelSlotCount(const RadioDataImage* image) {
    return static_cast<int>(GetRadioInfoMaxCh(image));
}

int ListedChannelCount(const RadioDataImage* image) {
    constexpr std::uint16_t kRadioInformation = 5;
    // The cap at 1,024 keeps a caller that loops over the count within the valid channels.
    return image->Holds(kRadioInformation) ? std::min(ChannelSlotCount(image), kChannelCount) : kChannelCount;
}

std::string ReadChannelTag(const RadioDataImage* image, int n) {
    if (!IsChannel(n))
        return {};
    std::uint8_t name[kTagNameSize] = {};
    const int length = GetCustomTagText(image, ChannelTagSlot(image, n), name);
    return PadText(length, name, kChannelTagWidth);
}

void WriteChannelTag(RadioDataImage* image, int n, const std::string& text) {
    if (!IsChannel(n))
        return;
    // The slot is found through the channel's record.
    std::uint8_t coded[kTagTextBytes];
    EncodeTagText(text, coded);
    // Fixes the index before the text is stored, so that the record names the slot the text goes
    // into.
    StoreChannelTagSlot(image, n);
    SetCustomTagText(image, ChannelTagSlot(image, n), coded, static_cast<int>(text.size()));
}

void UpdateChannelIntAfShift(RadioDataImage* image, int n, std::uint32_t frequencyHz) {
    if (!IsChannel(n))
        return;
    // 450,012,500 Hz leaves 12,500 and sets the bit; 449,998,000 Hz leaves 598,000, within 5 kHz
    // of the next multiple, and clears it. Exactly 5,000 or 595,000 clears it too.
    const std::uint32_t offset = frequencyHz % kIntAfStep;
    const bool shift = offset > kIntAfGuard && offset < kIntAfStep - kIntAfGuard;
    WriteStoredField(kField_ChannelIntAfShift, image->bytes, shift ? 1 : 0, static_cast<std::uint32_t>(n));
}
