#pragma once
// The Scan Revert CH combo of the scan settings. Its choices depend on the
// radio's display (PRI-1 CH only where the display shows the PRI-1
// channel; key 2 is "CH Position" without a display, "Current CH" with
// one; never "Vote"), and its choice decides the link mode of the Select CH
// group and channel combos: PRI-1 CH fixes them on the PRI-1 channel,
// Select CH lets the user choose, every other choice disables them.
//
// A choice the group combo cannot serve (no PRI-1 channel, no group with a
// usable channel) falls back to the choice before it, and from there to
// the default, key 2. Where the data lack the groups the pair would offer,
// nothing can be served or refused: a choice is taken as it is and links
// nothing.
#include "ui/controls/DynamicItemChangeComboBox.h"

class ZoneListCombo;
struct RadioDataImage;

class BasicRevertScanCombo : public DynamicItemChangeComboBox {
public:
    static constexpr int kPri1Key = 0;
    static constexpr int kSelectKey = 4;
    static constexpr int kDefaultKey = 2;

    // The group combo must live as long as this combo. routeSelChange: the
    // combo handles its own CBN_SELCHANGE (a dialog's combo), else only its
    // owner runs OnSelChange (the expert grid's hidden combo).
    explicit BasicRevertScanCombo(ZoneListCombo* groupCombo, bool routeSelChange = true);

    // The rows the radio's display offers.
    virtual void SetTableAndImage(const OptionItem* table, RadioDataImage* image);
    // Puts the group and channel combos into the chosen key's link mode, or
    // falls back (see above); always 1.
    int OnSelChange() override;
    // Whether the data hold what the group combo offers (true until told).
    void SetGroupsHeld(bool held) { m_groupsHeld = held; }

    ZoneListCombo* GetGroupCombo() const { return m_groupCombo; }
    int GetCurrentKey() const { return m_currentKey; }

private:
    RadioDataImage* m_image = nullptr;
    ZoneListCombo* m_groupCombo;
    int m_defaultKey = kDefaultKey;
    int m_currentKey = kDefaultKey;
    bool m_groupsHeld = true;
};

// The revert combo of the expert grid: the same rules, run only when the grid calls them.
class RevertScanCombo : public BasicRevertScanCombo {
public:
    explicit RevertScanCombo(ZoneListCombo* groupCombo) : BasicRevertScanCombo(groupCombo, false) {}
};

// The link mode of the key on the revert combo's group combo: PRI-1 CH
// (0) fixed, Select CH (4) selectable, any other key disabled. True when
// the group combo accepted it.
bool ApplyRevertLinkMode(int key, bool keep, BasicRevertScanCombo* revertCombo);
