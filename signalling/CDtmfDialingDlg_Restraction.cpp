#include "signalling/CDtmfDialingDlg_Restraction.h"

#include "data/radio/RadioVariantRules.h"
#include "resources/ResourceIds.h"
#include "signalling/CDtmfDialingDlg.h"

int CDtmfDialingDlg_Restraction::VisibleRule(int controlId) {
    using D = CDtmfDialingDlg;
    if (controlId == IDC_DTMF_DIALING_KEYPAD_LABEL || controlId == D::kKeypad)
        return ShowControl(controlId, !IsLcdTypeGroupA(m_pImage) && !IsKeyTypeOneWithLcd(m_pImage));
    const bool laterCode =
        (controlId >= D::kFirstCodeLabel + 1 && controlId < D::kFirstCodeLabel + D::kCodeCount) ||
        (controlId >= D::kFirstCode + 1 && controlId < D::kFirstCode + D::kCodeCount);
    const bool name = controlId >= D::kFirstName && controlId < D::kFirstName + D::kCodeCount;
    if (controlId == D::kTagHeading || laterCode || name)
        return ShowControl(controlId, HasFullDisplay());
    if (controlId == IDC_DTMF_DIALING_SPLIT_CODE_LABEL || controlId == D::kSplitCode)
        return ShowControl(controlId, !IsLcdTypeGroupA(m_pImage));
    return ShowControl(controlId, true);
}
