#pragma once
// How the group list makes its List cells the members of the shown group:
// a channel number stored into the position's channel-list entry (or the
// entry emptied), the stored group/channel selection kept on the channel it
// named, and the channels the channel grid assigns inserted at the
// selection. Every change is written into the image at once and the row is
// rebuilt from it.
#include <cstdint>
#include <string>

class CZoneList;

class ZoneListMembers {
public:
    explicit ZoneListMembers(CZoneList& pane) : m_pane(pane) {}

    // Writes the row's List text and stores it as the pane stores an edit.
    void SetListText(long gridRow, const std::string& text);
    // The same for a member moved within the list (Insert, Delete, a drag):
    // it keeps its channel even when that channel is not in use, since the
    // refusal is meant for a channel newly entered, not for one the group
    // already holds.
    void MoveListText(long gridRow, const std::string& text);
    // A stored List edit of the row: an all-digit text (the empty text
    // included) names the position's member; any other changes nothing
    // (false).
    bool ApplyListEdit(long gridRow);
    // A channel outside the channel count (or -1) empties the position, a
    // channel not in use is refused (unless moved), any other becomes the
    // member; the stored selection follows the remembered channel.
    void ApplyChannel(int channel, int zone, long gridRow);
    // Writes the member (0xFFFF: empty, only while no cell editor is open).
    void StoreMember(std::uint32_t channel, int zone, long gridRow);
    // The channels from the first selected row down (16 positions at most in
    // a ZQ-Trunk group), the members there moving down by as many.
    void InsertChannels(const int* channels, int count);
    // Bit 0 of the group's record: set while the group has no position
    // holding a channel.
    void UpdateUnusedFlag(int zone);
    // The stored selection on the first group and position that hold the
    // remembered channel (none when it is 0xFFFF).
    void StoreRememberedSelection();

    // The last row a member can be written to: the 16th position while the
    // sixteen-member flag reads 1 or the group is of kind 4, else the last.
    long LastUsableRow(int zone);

private:
    long FirstSelectedRow();
    void SelectOnly(long gridRow);

    CZoneList& m_pane;
    bool m_moving = false;
};
