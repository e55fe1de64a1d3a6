#pragma once
// The power-on condition of the Miscellaneous page: which conditions the
// radio offers decides the link mode of the (hidden) power-on group and
// channel pair. "PRI-1 CH" fixes the pair on the PRI-1 channel, "PRI-2 CH"
// lets it follow each group's PRI-2 position, "Power ON CH" lets the user
// choose, and every other condition needs no channel. A condition the pair
// cannot serve falls back to the last one accepted, then to "Backup".
// Where the data lack what the pair would offer, nothing can be served or
// refused: a condition is taken as it is and links nothing.
#include "data/image/RadioDataImage.h"
#include "ui/controls/DynamicItemChangeComboBox.h"

class ZoneListCombo;

class PowerOnCondCombo : public DynamicItemChangeComboBox {
public:
    static constexpr int kBackup = 0;
    static constexpr int kPri1Channel = 2;
    static constexpr int kPri2Channel = 3;
    static constexpr int kPowerOnChannel = 4;

    explicit PowerOnCondCombo(ZoneListCombo* zoneCombo);

    // The conditions this radio offers: never "CH Position", "Power ON CH",
    // "Group01" or "Group Scan"; "PRI-1 CH" only with a display that shows
    // it (types 2, 5, 6); "Follow Me Scan" from firmware 1.09.00.01 on.
    void Setup(const OptionItem* table, const RadioDataImage* image);
    int OnSelChange() override;
    // The PRI-1 channel changed: the next "PRI-1 CH" link reads the pair
    // from the image again.
    void RequestRefresh() { m_refresh = true; }
    // Whether the data hold what the pair offers (true until told).
    void SetGroupsHeld(bool held) { m_groupsHeld = held; }

private:
    bool ApplyCondition(int key, bool keep);

    ZoneListCombo* m_zoneCombo;
    int m_lastAccepted = kBackup;
    bool m_refresh = false;
    bool m_groupsHeld = true;
};
