#pragma once
// The group half of a channel switch table row: "Not Used" (key 255) and
// the groups in use, each showing its positions in the row's channel combo
// (ChListCombo_MobileDsub2Special). A stored group that is not offered
// leaves the combo without a selection rather than choosing one for the user.
#include "settings/mobiledsub/ChListCombo_MobileDsub2Special.h"
#include "ui/controls/ZoneListCombo.h"

#include <string>

class ZoneListCombo_MobileDsub2Special : public ZoneListCombo {
public:
    // notUsedText: the page's "Not Used" in the display language; it must
    // outlive the combo.
    ZoneListCombo_MobileDsub2Special(ChListCombo_MobileDsub2Special* channelCombo,
                                     const std::string* notUsedText);

    // The pair's set-up, then "Not Used" before the groups; the channel
    // combo shows group 0.
    bool Attach(const OptionTable& zoneNumbers, const OptionTable& channelTable,
                RadioDataImage* image) override;
    // Groups not in use never show; no row is chosen for the user.
    void Rebuild() override;

private:
    const std::string* m_notUsedText;
    OptionTable m_rows;
};
