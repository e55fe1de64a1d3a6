#pragma once
// The channel grid's clipboard and the operations that move whole channels:
// copy, paste, delete, insert and new. One clipboard serves the whole program
// and lives for the whole run; a copy or cut replaces it, nothing else clears
// it. It holds a snapshot of the image and its tag buffer taken at the copy,
// so paste and insert write the channels as they were then.
//
// The shifting operations move channels within positions 0 to
// ChannelSlotCount - 1: a move copies the record except that the target keeps
// its tag index, then writes the source's tag text into the target's slot, so
// tag slots stay with the positions and the texts move. They never move the
// allocation or scan bits, the PRI-2 channel or the zones' channel lists.
#include "data/channels/ChannelClip.h"
#include "data/channels/ChannelComboSource.h"
#include "data/image/RadioImageHolder.h"

#include <vector>

class ChannelClipboard {
public:
    static ChannelClipboard& Instance();

    // Replaces the clipboard with the listed channels of the image (numbers
    // outside 0-1023 are left out).
    void Copy(const int* channels, int count, const RadioDataImage* image);
    int Count() const { return static_cast<int>(m_channels.size()); }
    int Channel(int i) const { return m_channels[static_cast<std::size_t>(i)]; }
    RadioDataImage* Snapshot() { return m_snapshot.Image(); }

private:
    ChannelClipboard();

    RadioImageHolder m_snapshot;
    std::vector<int> m_channels;
};

void CopyChannelsToClipboard(const int* channels, int count, const RadioDataImage* image);
// One copied channel goes to every target; otherwise copied channel i to
// target i, as far as both lists go. The allocation bit goes with each.
void PasteChannels(RadioDataImage* image, const int* targets, int count);
// Channels after n move up one; the last position keeps its record and gets
// an empty tag.
void DeleteChannelRecord(RadioDataImage* image, int n);
// Copies the listed channels (ascending) to the clipboard, then deletes them.
void DeleteChannels(RadioDataImage* image, const int* channels, int count);
// The copied channels go in at position n, without their allocation bits; the
// channels from n move down and those pushed past the last position are
// dropped. Only as many copied channels as there are positions from n to the
// last go in.
void InsertClipChannels(RadioDataImage* image, int n);
// The channels from n move down one; channel n keeps its record and gets an
// empty tag.
void InsertNewChannel(RadioDataImage* image, int n);

// Channel n's tag on the image the combo box shows.
std::string GetComboChannelTag(const ChannelComboSource& combo, int n);
// The channel of entry k of zone z's member list, or 0xFFFF when the zone has
// no list, the entry is empty, outside the list, at or above the box's
// channel limit, or a channel not in use.
int GetZoneMemberChannel(const ChannelComboSource& combo, int zone, int member);
