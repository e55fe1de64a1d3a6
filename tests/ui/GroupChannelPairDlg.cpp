#include "GroupChannelPairDlg.h"

#include <cstdio>

const OptionTable& TestGroupNumbers() {
    static const OptionTable table = [] {
        OptionTable rows;
        for (int group = 0; group < kZoneCount; ++group) {
            char label[4];
            std::snprintf(label, sizeof label, "%02d", group + 1);
            rows.push_back(OptionItem{group, label, {}});
        }
        rows.push_back(OptionItem{kOptionEnd, {}, {}});
        return rows;
    }();
    return table;
}

namespace {

// Handed to the channel combo, which keeps it without showing it.
const OptionTable& ChannelNames() {
    static const OptionTable table = MakeOptionTable({{0, "CH"}});
    return table;
}

} // namespace

CGroupChannelPairDlg::CGroupChannelPairDlg(RadioDataImage* image, GroupChannelChoice stored, CWnd* parent)
    : CDialog(kTemplateId, parent), choice(stored), m_image(image) {}

BOOL CGroupChannelPairDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    groupCombo.SubclassDlgItem(kGroupCombo, this);
    channelCombo.SubclassDlgItem(kChannelCombo, this);
    groupCombo.Attach(TestGroupNumbers(), ChannelNames(), m_image);
    // Load as the screens do: the group, its handler fills the channel
    // combo, then the member; the messages only once the values are in.
    groupCombo.SelectKey(choice.group);
    groupCombo.OnSelChange();
    channelCombo.SelectKey(choice.position);
    channelCombo.OnSelChange();
    groupCombo.SetShowMessages(true);
    return TRUE;
}

void CGroupChannelPairDlg::OnOK() {
    choice = {groupCombo.GetSelectedKey(), channelCombo.GetSelectedKey()};
    CDialog::OnOK();
}
