#pragma once
// The channel half of a channel switch table row. Every row of the table
// names one member position of a group, and one position of a group may
// stand in one row only: the rows of a page share one list of the
// positions taken per group (ChSwitchUsedChannelLists), each combo keeps
// its own registration in it up to date, and a combo's list leaves out
// what the other rows hold whenever it is rebuilt (its group changes or it
// gets the focus). The first row of every group's list is "Not Used"
// (key 0xFFFF, no channel); group 255 offers only that row.
#include "ui/controls/ChListCombo.h"

#include <array>
#include <string>
#include <vector>

// The member positions the rows hold, per group 0-31.
using ChSwitchUsedChannelLists = std::array<std::vector<int>, kZoneCount>;

// The group key of a row that names no channel.
constexpr int kChSwitchNotUsedZone = 255;

class ChListCombo_MobileDsub2Special : public ChListCombo {
public:
    // used: the page's lists; notUsedText: the page's "Not Used" in the
    // display language. Both must outlive the combo.
    ChListCombo_MobileDsub2Special(ChSwitchUsedChannelLists* used, const std::string* notUsedText);

    // The group's positions not held by another row, after "Not Used";
    // keep as for ChListCombo. False only for no group (-1).
    bool SelectZone(int zone, bool keep) override;
    // Positions without a usable channel never show; no row is chosen for the user.
    void Rebuild() override;
    // Registers the selected position for the shown group, releasing the
    // one registered before; keeps CBN_SELCHANGE from the page.
    int OnSelChange() override;
    // The list again for the shown group (on the focus).
    void ReshowZone();

    int GetShownZone() const { return m_shownZone; }

private:
    // Whether another row of the group holds the position.
    bool IsHeldElsewhere(int zone, int key) const;

    ChSwitchUsedChannelLists* m_used;
    const std::string* m_notUsedText;
    OptionTable m_rows;
    int m_shownZone = -1;
    int m_registeredZone = -1;
    int m_registeredKey = kOptionEnd;
};
