#include "signalling/CDtmfAniDlg_Restraction.h"

#include "data/radio/RadioVariantRules.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

namespace {

constexpr int kIdRecordLabel = IDC_DTMF_ANI_ID_RECORD_LABEL;
constexpr int kIdRecord = IDC_DTMF_ANI_ID_RECORD;

} // namespace

void CDtmfAniDlg_Restraction::RestrictRule(int controlId) {
    if (CWnd* control = m_pDialog->GetDlgItem(controlId))
        control->EnableWindow(FALSE);
}

int CDtmfAniDlg_Restraction::VisibleRule(int controlId) {
    const bool idRecord = controlId == kIdRecordLabel || controlId == kIdRecord;
    return ShowControl(controlId, !idRecord || HasFullDisplay());
}

int CDtmfAniDlg_Restraction::ShowControl(int controlId, bool shown) {
    if (CWnd* control = m_pDialog->GetDlgItem(controlId)) {
        control->EnableWindow(shown);
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
    return shown ? 1 : 0;
}

bool CDtmfAniDlg_Restraction::HasFullDisplay() const {
    return !IsLcdTypeGroupB(m_pImage, 0);
}
