#pragma once
// Common > Direct CH (dialog 363): the radio's four direct channels, each a
// group and a member position chosen from a linked pair of combos, or
// "Disable". A position one row has chosen is not offered to another row
// for the same group. A row whose stored group the list lacks shows blank
// and disabled, and OK leaves its stored values as they were. A radio of
// variant 0 has no direct channels: only the buttons and headings show.
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "settings/directch/ChListCombo_DirectCHSpecial.h"
#include "settings/directch/DirectChChosenChannels.h"
#include "settings/directch/ZoneListCombo_DirectCHSpecial.h"

#include <array>
#include <memory>

class CDirectCHDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_DIRECT_CH;
    static constexpr int kRows = 4;
    static constexpr int kFirstGroup = IDC_DIRECT_CH_1_GROUP;
    static constexpr int kFirstChannel = IDC_DIRECT_CH_1_CHANNEL;
    static constexpr int kGroupHeading = IDC_DIRECT_CH_GROUP_NO_LABEL;
    static constexpr int kChannelHeading = IDC_DIRECT_CH_CH_NO_LABEL;

    explicit CDirectCHDlg(RadioDataImage* image, CWnd* parent = nullptr);

    ZoneListCombo_DirectCHSpecial& GroupCombo(int row) { return *m_groups[static_cast<std::size_t>(row)]; }
    ChListCombo_DirectCHSpecial& ChannelCombo(int row) { return *m_channels[static_cast<std::size_t>(row)]; }

    // A row's combos tell the related items the channel they name.
    void ShowRelatedItems(int rid) override;

    // One table of three columns: label, group, channel.
    void BuildHtml(std::string& out, RadioDataImage* image) override;
    // The caption, then the column headings.
    void BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void FillCombos() override;
    void LoadFromImage() override;
    const OptionItem* GetControlOptions(int controlId) override;

private:
    // The channel of the row's group and position; -1 when it names none.
    int RowChannel(int row);

    DirectChChosenChannels m_chosen;
    std::array<std::unique_ptr<ChListCombo_DirectCHSpecial>, kRows> m_channels;
    std::array<std::unique_ptr<ZoneListCombo_DirectCHSpecial>, kRows> m_groups;
    // The translated tables while a print is built (the shared ones keep their labels).
    OptionTable m_groupNamesPrint;
    OptionTable m_systemNamesPrint;
    OptionTable m_channelLabelsPrint;
};
