/*
 * Decides by the control id alone: the ids in one fixed group are hidden and disabled, and others
 * are shown and enabled.
 */
#include "signalling/fivetone/C5ToneCommonPage1Dlg_Restraction.h"

#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace {

// Labels and box are listed too, or they would stay visible around the hidden combos.
constexpr int kTp40Group[] = {
    IDC_5_TONE_COMMON_PAGE1_1ST_LEAD_IN_TONE_LABEL, IDC_5_TONE_COMMON_PAGE1_LEAD_IN_TONE_GAP_TIME_LABEL,
    IDC_5_TONE_COMMON_PAGE1_1ST_LEAD_IN_TONE, IDC_5_TONE_COMMON_PAGE1_LEAD_IN_TONE_GAP_TIME,
    IDC_5_TONE_COMMON_PAGE1_TP40_BOX};

} // namespace

int C5ToneCommonPage1Dlg_Restraction::VisibleRule(int controlId) {
    const bool shown =
        std::find(std::begin(kTp40Group), std::end(kTp40Group), controlId) == std::end(kTp40Group);
    // The result is the same when the dialog lacks the control.
    if (CWnd* control = m_pDialog->GetDlgItem(controlId)) {
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        control->EnableWindow(shown);
    }
    return shown ? 1 : 0;
}
