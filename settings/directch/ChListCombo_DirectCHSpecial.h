#pragma once
// The channel combo of a Direct CH row: "Disable" (key 0xFFFF) first, then
// the usable members of the row's group, leaving out the positions another
// row has chosen in that group. Each combo registers its own choice in the
// dialog's chosen-channel set and keeps it in its own list; the list is
// made again each time the combo gets the focus, so a choice made in one
// row disappears from the others when the user next goes to them.
#include "settings/directch/DirectChChosenChannels.h"
#include "ui/controls/ChListCombo.h"

// The key of the group and channel rows "Disable".
constexpr int kDirectChDisableGroup = 255;
constexpr int kDirectChDisableChannel = 0xFFFF;

class ChListCombo_DirectCHSpecial : public ChListCombo {
public:
    // The set is the dialog's and shared by its four rows; it must outlive the combo.
    explicit ChListCombo_DirectCHSpecial(DirectChChosenChannels* chosen);

    // Shows the group's rows as above; group 255 offers only "Disable", any
    // other value outside 0-31 nothing. True when any row is offered.
    bool SelectZone(int zone, bool keep) override;
    // "Not Used" members never show; nothing is selected for the user.
    void Rebuild() override;
    // Registers the selected position (and forgets the one before).
    int OnSelChange() override;
    // The shown group's list again, without the positions chosen elsewhere.
    bool Refresh();

private:
    bool IsOffered(int zone, int key) const;

    DirectChChosenChannels* m_chosen;
    OptionTable m_directRows;
    int m_currentZone = kOptionEnd;
    int m_previousZone = kOptionEnd;
    int m_previousKey = kOptionEnd;
};
