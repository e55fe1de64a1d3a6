#pragma once
// Page "CH Switch Table" of Common > Mobile D-SUB 15 (dialog 366): for each
// of the 16 codes the accessory connector's channel switch inputs select,
// a group and one member position of it, or "Not Used". A position of a
// group may stand in one row only (ChListCombo_MobileDsub2Special).
#include "resources/ResourceIds.h"
#include "settings/mobiledsub/ChListCombo_MobileDsub2Special.h"
#include "settings/mobiledsub/MobileDSubPage.h"
#include "settings/mobiledsub/ZoneListCombo_MobileDsub2Special.h"

#include <memory>
#include <string>
#include <vector>

class CMobileDSubPage2Dlg : public MobileDSubPage {
public:
    static constexpr UINT IDD = IDD_MOBILE_D_SUB_PAGE2;
    static constexpr int kCodes = 16;
    static constexpr int kFirstZoneCombo = IDC_MOBILE_D_SUB_PAGE2_ACC_CH_0_GROUP;
    static constexpr int kFirstChannelCombo = IDC_MOBILE_D_SUB_PAGE2_ACC_CH_0_CHANNEL;

    CMobileDSubPage2Dlg(SettingsScreen* container, RadioDataImage* image);
    ~CMobileDSubPage2Dlg() override;

    BOOL OnInitDialog() override;
    void StoreToImage() override;
    // Before the related items of a row, the row's channel becomes the
    // related table's current channel.
    void ShowRelatedItems(int rid) override;

    ZoneListCombo_MobileDsub2Special& ZoneCombo(int code) { return *m_zones[static_cast<std::size_t>(code)]; }
    ChListCombo_MobileDsub2Special& ChannelCombo(int code) {
        return *m_channels[static_cast<std::size_t>(code)];
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void FillCombos() override;
    void LoadFromImage() override;
    const OptionItem* GetControlOptions(int controlId) override;

private:
    // The channel of the row's group and position; -1 when it names none.
    int RowChannel(int code);

    std::string m_notUsedText;
    ChSwitchUsedChannelLists m_used;
    std::vector<std::unique_ptr<ChListCombo_MobileDsub2Special>> m_channels;
    std::vector<std::unique_ptr<ZoneListCombo_MobileDsub2Special>> m_zones;
};
