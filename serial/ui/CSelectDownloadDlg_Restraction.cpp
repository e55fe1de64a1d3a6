/*
 * Hides and disables check boxes of the download dialog by a fixed table. Apply walks the rows
 * once: a hide row is final, a rule row asks VisibleRule, and both end in ShowControl. A control
 * without a row keeps the state it had.
 */
#include "serial/ui/CSelectDownloadDlg_Restraction.h"

#include "data/radio/FirmwareVersions.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

#include <array>

namespace {

constexpr int kSdl1200System = IDC_SELECT_DOWNLOAD_SDL1200_SYSTEM;
constexpr int kTelvex = IDC_SELECT_DOWNLOAD_TELVEX;
constexpr int kDisplayLanguage = IDC_SELECT_DOWNLOAD_DISPLAY_LANGUAGE;
constexpr int kTag = IDC_SELECT_DOWNLOAD_TAG;

constexpr int H = kRestrictHide;
constexpr int V = kRestrictVisibleRule;

// The controls of the tree that the table does not leave alone. Direct CH
// stays offered: a full Download does not send the direct channels, so this
// is the only way they reach the radio.
constexpr std::array<SelectDownloadRestriction, 13> kTable = {{
    {IDC_SELECT_DOWNLOAD_GROUP_LIST, H},
    {IDC_SELECT_DOWNLOAD_MOBILE_D_SUB_15, H},
    {IDC_SELECT_DOWNLOAD_CH_ANNOUNCEMENT, H},
    {IDC_SELECT_DOWNLOAD_TEXT_MESSAGE, H},
    {IDC_SELECT_DOWNLOAD_DTMF_PAGE, H},
    {IDC_SELECT_DOWNLOAD_5_TONE_STATUS, H},
    {IDC_SELECT_DOWNLOAD_SDL1200_SYSTEM, V},
    {IDC_SELECT_DOWNLOAD_SDL1200_CALL, H},
    {IDC_SELECT_DOWNLOAD_GROUP_ALLOCATION, H},
    {IDC_SELECT_DOWNLOAD_DISPLAY_LANGUAGE, V},
    {IDC_SELECT_DOWNLOAD_TAG, V},
    {IDC_SELECT_DOWNLOAD_TELVEX, V},
    {IDC_SELECT_DOWNLOAD_SET_MODE, H},
}};

} // namespace

// Apply asks this only for the four rows marked V. Three of them get 0 whatever the image holds;
// Telvex alone depends on the firmware, so it is the one this rule can show.
int CSelectDownloadDlg_Restraction::VisibleRule(int control) {
    switch (control) {
    case kSdl1200System:
    case kDisplayLanguage:
    case kTag:
        return 0;
    case kTelvex:
        return IsFirmwareFeatureSupported(m_image) ? 1 : 0;
    default:
        return 1;
    }
}

void CSelectDownloadDlg_Restraction::Apply() {
    for (const SelectDownloadRestriction& row : kTable) {
        if (row.code == kRestrictHide)
            ShowControl(row.control, false);
        else if (row.code == kRestrictVisibleRule)
            ShowControl(row.control, VisibleRule(row.control) != 0);
    }
}

void CSelectDownloadDlg_Restraction::ShowControl(int control, bool shown) {
    CWnd* window = m_dialog->GetDlgItem(control);
    if (window == nullptr)
        return;
    window->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    // Disabling matters as much as hiding: the dialog goes by the enabled state, so a box that was
    // merely hidden could still be ticked from the profile and count towards the write.
    window->EnableWindow(shown ? TRUE : FALSE);
}
