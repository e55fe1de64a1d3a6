/*
 * Turns a table row and a variant into one code, then acts on it. The screen and the print share
 * that lookup, including the softer reading of label rows, and differ in what they do with the
 * result. Controls are reached through the rule object's dialog, which also answers the codes that
 * need the screen's own judgement.
 */
#include "ui/restriction/RestrictionEngine.h"

#include "platform/sys/core/DebugOutput.h"
#include "platform/win/windows/CWnd.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/restriction/CRestraction.h"

namespace {

// A bad variant or a row without codes counts as "leave". Only the first code of a triple is read:
// variant 3 takes codes[9].
int RawCode(int variant, const RestrictionEntry& row) {
    if (!row.codes || variant < 0 || variant >= kRestrictionVariants)
        return kRestrictLeave;
    return row.codes[variant * kRestrictionCodeStride];
}

// A label follows its value only as far as being hidden; it is never
// cleared or disabled on its own, and a label whose value is cleared keeps
// showing on the screen but leaves the print.
int MapLabelCode(int code, bool forPrint) {
    switch (code) {
    case kRestrictDisable:
    case kRestrictRule:
        return kRestrictLeave;
    case kRestrictClear:
        return forPrint ? kRestrictClear : kRestrictLeave;
    // The label still follows the rule's showing or hiding, but without the disabling: 7 becomes
    // 5.
    case kRestrictVisibleRuleDisable:
        return kRestrictVisibleRule;
    default:
        return code;
    }
}

int MappedCode(int variant, const RestrictionEntry& row, bool forPrint) {
    const int code = RawCode(variant, row);
    return row.isInput == 0 ? MapLabelCode(code, forPrint) : code;
}

void ApplyRow(int variant, const RestrictionEntry& row, CRestraction* rules) {
    CWnd* control = rules->GetDialog()->GetDlgItem(row.controlId);
    if (!control) {
        DebugPrintf("Restriction: control %d is not in the dialog\n", row.controlId);
        return;
    }
    switch (MappedCode(variant, row, false)) {
    case kRestrictDisable:
        control->EnableWindow(FALSE);
        break;
    case kRestrictRule:
        rules->RestrictRule(row.controlId);
        break;
    case kRestrictHide:
    case kRestrictHideAlso:
        control->ShowWindow(SW_HIDE);
        control->EnableWindow(FALSE);
        break;
    case kRestrictVisibleRule:
        rules->VisibleRule(row.controlId);
        break;
    case kRestrictClear:
        ClearAndDisableControl(control);
        break;
    case kRestrictVisibleRuleDisable:
        // The rule may enable the control, so disabling has to come second.
        rules->VisibleRule(row.controlId);
        control->EnableWindow(FALSE);
        break;
    default:
        break;
    }
}

} // namespace

void ApplyRestrictionTable(int variant, const RestrictionEntry* table, CRestraction* rules) {
    if (!table || !rules || !rules->GetDialog())
        return;
    // Only the end row stops the walk, so a table without one would be read past its end.
    for (const RestrictionEntry* row = table; row->controlId != kRestrictionEndId; ++row)
        ApplyRow(variant, *row, rules);
}

bool IsControlPrintable(int variant, const RestrictionEntry& row, CRestraction* rules) {
    if (row.controlId == kRestrictionEndId || !row.codes)
        return false;
    switch (MappedCode(variant, row, true)) {
    case kRestrictLeave:
    case kRestrictDisable:
    case kRestrictRule:
        return true;
    case kRestrictVisibleRule:
    case kRestrictVisibleRuleDisable:
        // Without rules these codes count as not printed.
        return rules && rules->VisibleRule(row.controlId) == 1;
    default:
        return false;
    }
}

void ClearAndDisableControl(CWnd* control) {
    if (!control)
        return;
    control->EnableWindow(FALSE);
    // Selection -1 leaves the combo box with nothing chosen; its list entries stay.
    if (IsComboBoxControl(control))
        control->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1));
    else if (IsEditControl(control))
        control->SetWindowText("");
    else if (IsCheckBoxControl(control))
        control->SendMessage(BM_SETCHECK, BST_UNCHECKED);
}
