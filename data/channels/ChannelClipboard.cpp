/*
 * Moves whole channels by rewriting their records and tag texts one position at a time. Copying
 * fills the shared snapshot and a list of channel numbers; pasting and inserting turn an entry of
 * that list back into a clip through PasteFromClipboard, so the edited image may change freely
 * after the copy. Deleting and inserting shift neighbours with MoveChannel, each loop running in
 * the direction that reads a channel before it is overwritten. The two look-ups at the end read
 * the combo box's image instead.
 */
#include "data/channels/ChannelClipboard.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kNoChannel = 0xFFFF;

// Both positions must have a record, since neither pointer is tested. The source stays as it was,
// so a shift leaves a duplicate behind until the next step or the caller overwrites it.
void MoveChannel(RadioDataImage* image, int from, int to) {
    ChannelRecord* target = GetChannelRecord(image, to);
    const ChannelRecord* source = GetChannelRecord(image, from);
    ChannelRecord moved = *source;
    moved.bytes[kChannelTagIndexOffset] = target->bytes[kChannelTagIndexOffset];
    moved.bytes[kChannelTagIndexOffset + 1] = target->bytes[kChannelTagIndexOffset + 1];
    *target = moved;
    WriteChannelTag(image, to, ReadChannelTag(image, from));
}

void PasteFromClipboard(RadioDataImage* image, int target, int clip) {
    ChannelClipboard& clipboard = ChannelClipboard::Instance();
    PasteChannelClip(image, target, MakeChannelClip(clipboard.Snapshot(), clipboard.Channel(clip)));
}

} // namespace

ChannelClipboard& ChannelClipboard::Instance() {
    static ChannelClipboard clipboard;
    return clipboard;
}

// What an edit reads of the snapshot it pastes from is told apart from what
// it reads of the data it edits.
ChannelClipboard::ChannelClipboard() {
    m_snapshot.Image()->pastedFrom = true;
}

void ChannelClipboard::Copy(const int* channels, int count, const RadioDataImage* image) {
    m_channels.clear();
    CopyRadioImage(m_snapshot.Image(), image);
    if (image->tagBuffer == nullptr) // no tags to copy: the clips have empty tags
        std::memset(m_snapshot.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    for (int i = 0; i < count; ++i)
        if (IsChannel(channels[i]))
            m_channels.push_back(channels[i]);
}

void CopyChannelsToClipboard(const int* channels, int count, const RadioDataImage* image) {
    ChannelClipboard::Instance().Copy(channels, count, image);
}

void PasteChannels(RadioDataImage* image, const int* targets, int count) {
    ChannelClipboard& clipboard = ChannelClipboard::Instance();
    const int copied = clipboard.Count();
    // One copied channel and 4 targets make 4 pairs, all using clip 0; 3 copied channels and 5
    // targets make 3, and an empty clipboard makes none.
    const int pairs = copied == 1 ? count : std::min(count, copied);
    for (int i = 0; i < pairs; ++i) {
        const int clip = copied == 1 ? 0 : i;
        if (!IsChannel(targets[i]))
            continue;
        PasteFromClipboard(image, targets[i], clip);
        CopyChannelAllocBit(image, clipboard.Snapshot(), targets[i], clipboard.Channel(clip));
    }
}

void DeleteChannelRecord(RadioDataImage* image, int n) {
    const int slots = ChannelSlotCount(image);
    if (n < 0 || n >= slots)
        return;
    // Ascending, so position s is read before the next step overwrites it; going down would spread
    // the last channel over the whole range.
    for (int s = n + 1; s < slots; ++s)
        MoveChannel(image, s, s - 1);
    WriteChannelTag(image, slots - 1, "");
}

void DeleteChannels(RadioDataImage* image, const int* channels, int count) {
    CopyChannelsToClipboard(channels, count, image);
    // From the highest number down, because a deletion renumbers what follows it: removing 3
    // before 5 would leave the old channel 5 at position 4.
    for (int i = count - 1; i >= 0; --i)
        DeleteChannelRecord(image, channels[i]);
}

void InsertClipChannels(RadioDataImage* image, int n) {
    const int slots = ChannelSlotCount(image);
    if (n < 0 || n >= slots)
        return;
    const int inserted = std::min(ChannelClipboard::Instance().Count(), slots - n);
    // With 10 slots, n = 4 and 2 clips, position 9 takes 7, then 8 takes 6, down to 6 taking 4,
    // which frees 4 and 5.
    for (int d = slots - 1; d >= n + inserted; --d)
        MoveChannel(image, d - inserted, d);
    for (int i = 0; i < inserted; ++i)
        PasteFromClipboard(image, n + i, i);
}

void InsertNewChannel(RadioDataImage* image, int n) {
    const int slots = ChannelSlotCount(image);
    if (n < 0 || n >= slots)
        return;
    for (int d = slots - 1; d >= n + 1; --d)
        MoveChannel(image, d - 1, d);
    PasteChannelClip(image, n, MakeChannelClip(image, n));
    WriteChannelTag(image, n, "");
}

std::string GetComboChannelTag(const ChannelComboSource& combo, int n) {
    return ReadChannelTag(combo.ComboImage(), n);
}

int GetZoneMemberChannel(const ChannelComboSource& combo, int zone, int member) {
    if (combo.ZoneKind(zone) == 1)
        return kNoChannel;
    const RadioDataImage* image = combo.ComboImage();
    const int entry = GetZoneListStart(zone, image) + member;
    if (member < 0 || entry >= kChannelListLength)
        return kNoChannel;
    const auto channel = static_cast<int>(
        ReadStoredField(kField_ChListEntry, image->bytes, static_cast<std::uint32_t>(entry)));
    if (!IsChannel(channel) || channel >= combo.ChannelLimit() || GetChAllocBit(image, channel) != 0)
        return kNoChannel;
    return channel;
}
