#include "serial/ui/CSelectDownloadDlg_Restraction.h"

#include "data/radio/FirmwareVersions.h"
#include "platform/win/windows/CWnd.h"

#include <array>

namespace {

constexpr int kSdl1200System = 2233;
constexpr int kTelvex = 2241;
constexpr int kDisplayLanguage = 2238;
constexpr int kTag = 2239;

constexpr int H = kRestrictHide;
constexpr int V = kRestrictVisibleRule;

// The controls of the tree that the table does not leave alone. Direct CH
// stays offered: a full Download does not send the direct channels, so this
// is the only way they reach the radio.
constexpr std::array<SelectDownloadRestriction, 13> kTable = {{
    {2203, H}, // Group List
    {2211, H}, // Mobile D-SUB 15
    {2213, H}, // CH Announcement
    {2217, H}, // Text Message
    {2222, H}, // DTMF Page
    {2230, H}, // 5-Tone Status
    {2233, V}, // SDL1200 System
    {2234, H}, // SDL1200 Call
    {2237, H}, // Group Allocation
    {2238, V}, // Display Language
    {2239, V}, // Tag
    {2241, V}, // Telvex
    {2242, H}, // Set Mode
}};

} // namespace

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
    window->EnableWindow(shown ? TRUE : FALSE);
}
