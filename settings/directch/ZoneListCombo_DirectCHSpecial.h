#pragma once
// The group combo of a Direct CH row: "Disable" (key 255) first, then the
// groups in use, and no group chosen until the dialog loads the stored one.
// Choosing "Disable" leaves only "Disable" in the row's channel combo.
#include "settings/directch/ChListCombo_DirectCHSpecial.h"
#include "ui/controls/ZoneListCombo.h"

class ZoneListCombo_DirectCHSpecial : public ZoneListCombo {
public:
    explicit ZoneListCombo_DirectCHSpecial(ChListCombo_DirectCHSpecial* channelCombo);

    bool Attach(const OptionTable& zoneNumbers, const OptionTable& channelTable,
                RadioDataImage* image) override;
    // Groups marked not used never show; nothing is selected for the user.
    void Rebuild() override;
    // Every row the user can choose is served, so a refusal only comes from
    // a stored group the list lacks: the row then stays blank and disabled
    // as loaded, and its stored values stay.
    int OnUserSelChange() override;

private:
    std::array<OptionItem, kZoneRowCount + 1> m_specialRows;
};
