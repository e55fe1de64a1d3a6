#include "ui/panes/CViewSetup.h"

#include "data/channels/ChannelDATA.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/types/DataTypeRegistry.h"
#include "data/types/HeldReads.h"
#include "resources/ResourceIds.h"
#include "share/program/XmlProfile.h"
#include "share/tables/StaticTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"
#include "ui/panes/ViewSettings.h"

namespace {

constexpr const char* kSetupTypeSection = "SetupType";
constexpr const char* kSdl1200Key = "SDL1200";
constexpr std::uint32_t kSignalingType4 = 4;
// The pairs and labels of the screens whose setup type is not offered.
constexpr int kHiddenControls[] = {IDC_VIEW_SETUP_SDL1200_LABEL, IDC_VIEW_SETUP_SCAN_LABEL,
                                   IDC_VIEW_SETUP_SDL1200_BASIC, IDC_VIEW_SETUP_SDL1200_EXPERT,
                                   IDC_VIEW_SETUP_SCAN_BASIC,    IDC_VIEW_SETUP_SCAN_EXPERT};

} // namespace

CViewSetup::CViewSetup(RadioDataImage* image, CWnd* parent) : CDialog(IDD, parent), m_image(image) {
    ON_WM_HELPINFO(&CViewSetup::OnHelpInfo);
}

BOOL CViewSetup::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(IDD, this);
    return TRUE;
}

BOOL CViewSetup::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogControls(this, 0, IDD);
    for (const SetupTypeKey& row : SetupTypeKeyTable()) {
        if (row.controlId == -1)
            break;
        const int type = row.profileKey == kSdl1200Key ? 0 : GetSetupType(row.profileKey);
        CheckDlgButton(row.controlId + type, BST_CHECKED);
    }
    for (const int id : kHiddenControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    return TRUE;
}

void CViewSetup::OnOK() {
    // Enter on a radio button reaches here too: it neither closes nor stores.
    if (!IsDlgItemFocused(this, IDOK))
        return;
    for (const SetupTypeKey& row : SetupTypeKeyTable()) {
        if (row.controlId == -1)
            break;
        const int type = IsDlgButtonChecked(row.controlId) == BST_CHECKED ? 0 : 1;
        WriteProfileInt(kSetupTypeSection, row.profileKey, type);
    }
    if (m_image != nullptr)
        ResetSignalingType4Numbers();
    EndDialog(IDOK);
}

// A side effect over every channel, made only in the records the data hold:
// a blank record has no Signaling Type to go by. Data that lack the radio
// information give no channel count, so every record they hold counts.
void CViewSetup::ResetSignalingType4Numbers() {
    const int channels =
        HoldsFieldRow(m_image, kField_RadioInfoMaxCh, 0) ? ChannelSlotCount(m_image) : kChannelCount;
    for (int channel = 0; channel < channels; ++channel) {
        if (!HoldsChannelRecord(m_image, channel))
            continue;
        ChannelDATA data(m_image, channel, nullptr);
        if (data.GetSignalingType() == kSignalingType4)
            data.SetSignalingNo(0);
    }
}
