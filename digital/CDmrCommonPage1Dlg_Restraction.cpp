/*
 * Decides which controls of the page are shown and which can be used, from the call key a control
 * belongs to and the settings held in the image. VisibleRule shows or hides a control and answers
 * 1 or 0, while RestrictRule enables or greys it. VisibleRule hands a text message field it has
 * just shown on to RestrictRule.
 */
#include "digital/CDmrCommonPage1Dlg_Restraction.h"

#include "digital/DmrCallKeys.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

namespace {

constexpr int kTextMessageHeader = IDC_DMR_COMMON_PAGE1_TEXT_MESSAGE_HEADING;
// Max TX PDU Size and TMS UDP Port with their labels and up-down: service settings.
constexpr int kServiceControls[] = {IDC_DMR_COMMON_PAGE1_MAX_TX_PDU_SIZE_LABEL,
                                    IDC_DMR_COMMON_PAGE1_TMS_UDP_PORT_LABEL,
                                    IDC_DMR_COMMON_PAGE1_MAX_TX_PDU_SIZE, IDC_DMR_COMMON_PAGE1_TMS_UDP_PORT,
                                    IDC_DMR_COMMON_PAGE1_TMS_UDP_PORT_SPIN};
// The call type of a call that may carry a text message.
constexpr std::uint32_t kTextMessageCallType = 2;

void Show(CWnd* control, bool shown) {
    control->EnableWindow(shown);
    control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

bool IsServiceControl(int controlId) {
    for (int id : kServiceControls)
        if (id == controlId)
            return true;
    return false;
}

} // namespace

void CDmrCommonPage1Dlg_Restraction::RestrictRule(int controlId) {
    CWnd* control = m_pDialog->GetDlgItem(controlId);
    if (!control)
        return;
    const DmrCallKey* key = FindDmrCallKey(controlId);
    // A control that is neither the contact, type nor message field of a call key passes the three
    // branches and ends disabled.
    bool enabled = false;
    if (key && controlId == key->contactField) {
        enabled = true;
    } else if (key && controlId == key->typeCombo) {
        enabled = StoredCallKeyContact(m_pImage, *key) != kNoCallKeyContact;
    } else if (key && controlId == key->messageField) {
        enabled = StoredCallKeyContact(m_pImage, *key) != kNoCallKeyContact &&
                  key->getType(m_pImage) == kTextMessageCallType;
    }
    control->EnableWindow(enabled);
}

int CDmrCommonPage1Dlg_Restraction::VisibleRule(int controlId) {
    CWnd* control = m_pDialog->GetDlgItem(controlId);
    if (!control)
        return 0;
    // The control starts shown and enabled and the cases below take that back, so one hidden
    // earlier reappears once its condition holds again.
    Show(control, true);
    const DmrCallKey* key = FindDmrCallKey(controlId);
    if (key && key->number == 4) {
        Show(control, false);
        return 0;
    }
    if (controlId == kTextMessageHeader || (key && controlId == key->messageField)) {
        const bool shown = HasCallKeyTextMessages(m_pImage);
        Show(control, shown);
        // Show has enabled the field as well, so the rule must run after it, or a key without a
        // contact would offer a text message.
        if (shown && key)
            RestrictRule(controlId);
        return shown ? 1 : 0;
    }
    if (IsServiceControl(controlId)) {
        Show(control, false);
        return 0;
    }
    return 1;
}
