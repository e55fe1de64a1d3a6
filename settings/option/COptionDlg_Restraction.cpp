/*
 * Decides for one control at a time whether the fitted unit allows it to be edited. The decision
 * rests on the unit, the encryption path and the keypad type, read afresh from the radio data on
 * each call. A control that fails its rule is disabled, and one that passes is left untouched, so
 * the caller has to enable the controls beforehand.
 */
#include "settings/option/COptionDlg_Restraction.h"

#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"
#include "settings/option/OptionUnitCombo.h"

#include <initializer_list>

namespace {

constexpr std::uint32_t kInternalPath = 1;
constexpr std::uint8_t kNoKeypad = 0;

bool IsOneOf(std::uint32_t unit, std::initializer_list<std::uint32_t> units) {
    for (std::uint32_t u : units)
        if (u == unit)
            return true;
    return false;
}

bool IsSubCpu(std::uint32_t unit) {
    return IsOneOf(unit, {136, 137});
}

} // namespace

void COptionDlg_Restraction::RestrictRule(int controlId) {
    // The rules follow the unit the combo displays, even where the stored value differs.
    const std::uint32_t unit = OptionUnitCombo::ShownUnit(GetByteArea519(m_pImage));
    const std::uint32_t path = GetFlashEncryptionPathSelect(m_pImage);
    const std::uint32_t keypad = GetRadioInfoKeypad(m_pImage);
    bool enabled = false;
    switch (controlId) {
    case IDC_OPTION_SVM_62_SYNC_MUTE:
        enabled = unit == 130;
        break;
    case IDC_OPTION_ENCRYPTION_PATH_SELECT:
        enabled = IsSubCpu(unit);
        break;
    case IDC_OPTION_REC_MODE:
    case IDC_OPTION_PLAY_PRIORITY:
    case IDC_OPTION_POWER_ON_REC:
        enabled = IsOneOf(unit, {2, 9, 10, 11});
        break;
    case IDC_OPTION_ENCRYPTION_CARRIER:
        // Unit 131 qualifies with either path, but unit 136 only with path 1.
        enabled = IsOneOf(unit, {0, 131, 133, 134}) || (IsSubCpu(unit) && path == kInternalPath);
        break;
    case IDC_OPTION_BOARD_KEY:
        enabled = keypad != kNoKeypad && IsOneOf(unit, {131, 132, 134, 135, 136, 137});
        break;
    case IDC_OPTION_POWER_ON_MANDOWN:
        enabled = unit == 11;
        break;
    default:
        // Controls without a rule, the labels among them, keep their state.
        return;
    }
    if (!enabled)
        if (CWnd* control = m_pDialog->GetDlgItem(controlId))
            control->EnableWindow(FALSE);
}
