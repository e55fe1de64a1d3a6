/*
 * Drives the page from constant tables handed to the base class: option lists, image bindings,
 * edit formats and restriction codes, tied together by control id. Printing nests tables:
 * BuildHtml starts one with three marker rows, BuildFullRowHtml turns a marker into its group's
 * table, and BuildCaptionHtml picks the matching caption. These three share m_printCount, so
 * BuildHtml has to come first and the markers have to be built in order.
 */
#include "settings/misc/CMiscPage2Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/HardwareAlignmentFields.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "settings/misc/MiscOptionTables.h"
#include "share/language/LanguageTable.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/edits/HEditBase.h"
#include "ui/restriction/RestrictionEngine.h"

#include <cstdlib>

namespace {

// The same ids recur in kBindings; a combo added here alone would have choices but no image field
// behind it.
constexpr ComboEntry kCombos[] = {
    {IDC_MISC_PAGE2_PRXS_MODE, PrxsModeOptions},
    {IDC_MISC_PAGE2_PRXS_BEEP, PrxsBeepOptions},
    {IDC_MISC_PAGE2_PRXS_TX_TIME, PrxsTxTimeOptions},
    {IDC_MISC_PAGE2_CTCSS_TAIL_ELIMINATION, CtcssTailEliminationOptions},
    {IDC_MISC_PAGE2_TAIL_ELIMINATION_TIME, TailEliminationTimeOptions},
    {IDC_MISC_PAGE2_BELL, BellOptions},
    {IDC_MISC_PAGE2_EXTERNAL_PTT, ExternalPttOptions},
    {IDC_MISC_PAGE2_HOOK_FUNCTION, HookFunctionOptions},
    {IDC_MISC_PAGE2_OFF_HOOK_SCAN, OffHookScanOptions},
    {IDC_MISC_PAGE2_OFF_HOOK_SIGNALING, OffHookSignalingOptions},
    {IDC_MISC_PAGE2_OFF_HOOK_CALL_4, OffHookCall4Options},
    {IDC_MISC_PAGE2_ON_HOOK_CALL_5, OnHookCall5Options},
    {IDC_MISC_PAGE2_IGNITION_SENSE, IgnitionSenseOptions},
    {IDC_MISC_PAGE2_HORN_ALERT_TIME, HornAlertTimeOptions},
    {IDC_MISC_PAGE2_HORN_ALERT_ONE_TIME, HornAlertOneTimeOptions},
};

// Each row ties a combo to the getter and setter of its image field. The clock shift edits have no
// row, which is why LoadFromImage fills them itself.
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingEntry kBindings[] = {
    {IDC_MISC_PAGE2_PRXS_MODE, kCombo, GetCommonPrxsMode, SetCommonPrxsMode},
    {IDC_MISC_PAGE2_PRXS_BEEP, kCombo, GetCommonPrxsBeep, SetCommonPrxsBeep},
    {IDC_MISC_PAGE2_PRXS_TX_TIME, kCombo, GetCommonPrxsTxTime, SetCommonPrxsTxTime},
    {IDC_MISC_PAGE2_CTCSS_TAIL_ELIMINATION, kCombo, GetCommonCtcssTailElimination,
     SetCommonCtcssTailElimination},
    {IDC_MISC_PAGE2_TAIL_ELIMINATION_TIME, kCombo, GetHardwareTailEliminationTime,
     SetHardwareTailEliminationTime},
    {IDC_MISC_PAGE2_BELL, kCombo, GetSetModeBell, SetSetModeBell},
    {IDC_MISC_PAGE2_EXTERNAL_PTT, kCombo, GetCommonExternalPtt, SetCommonExternalPtt},
    {IDC_MISC_PAGE2_HOOK_FUNCTION, kCombo, GetMobileHookFunction, SetMobileHookFunction},
    {IDC_MISC_PAGE2_OFF_HOOK_SCAN, kCombo, GetMobileOffHookScan, SetMobileOffHookScan},
    {IDC_MISC_PAGE2_OFF_HOOK_SIGNALING, kCombo, GetMobileOffHookSignaling, SetMobileOffHookSignaling},
    {IDC_MISC_PAGE2_OFF_HOOK_CALL_4, kCombo, GetMobileOffHookCall4, SetMobileOffHookCall4},
    {IDC_MISC_PAGE2_ON_HOOK_CALL_5, kCombo, GetMobileOnHookCall5, SetMobileOnHookCall5},
    {IDC_MISC_PAGE2_IGNITION_SENSE, kCombo, GetMobileIgnitionSense, SetMobileIgnitionSense},
    {IDC_MISC_PAGE2_HORN_ALERT_TIME, kCombo, GetMobileHornAlertTime, SetMobileHornAlertTime},
    {IDC_MISC_PAGE2_HORN_ALERT_ONE_TIME, kCombo, GetMobileHornAlertOneTime, SetMobileHornAlertOneTime},
};

// The clock shift widths in ppm: positive 0..1270, negative -1270..0.
constexpr HEditFormat kEditFormats[] = {
    {IDC_MISC_PAGE2_RX_POSITIVE, 4, 0, 1270, kCharModeDecimal},
    {IDC_MISC_PAGE2_RX_NEGATIVE, 5, -1270, 0, kCharModeDecimal},
    {IDC_MISC_PAGE2_TX_POSITIVE, 4, 0, 1270, kCharModeDecimal},
    {IDC_MISC_PAGE2_TX_NEGATIVE, 5, -1270, 0, kCharModeDecimal},
};
// The ends of the edit ranges are multiples of this step, so cutting toward zero keeps an in-range
// value in range.
constexpr int kClockShiftStep = 10;

// One code per radio variant: 0 leaves a control alone and 3 hides it, here the same for all five.
constexpr VariantCodes kLeave = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);
// One array per setting: the print pairs a label with its control by it.
constexpr VariantCodes kPrxsMode = kLeave, kPrxsBeep = kLeave, kPrxsTxTime = kLeave,
                       kTailElimination = kLeave, kBell = kLeave, kSignalingGroup = kLeave, kMarker1 = kLeave,
                       kMarker2 = kLeave, kMarker3 = kLeave;
// A setting's label and control rows point at the same constant, so they change together. The
// clock shift and mobile groups have constants of their own, which decide whether those blocks are
// printed.
constexpr VariantCodes kTailTime = kHidden, kRxPositive = kHidden, kRxNegative = kHidden,
                       kTxPositive = kHidden, kTxNegative = kHidden, kExternalPtt = kHidden, kHook = kHidden,
                       kOffHookScan = kHidden, kOffHookSignaling = kHidden, kOffHookCall4 = kHidden,
                       kOnHookCall5 = kHidden, kIgnition = kHidden, kHornTime = kHidden,
                       kHornOneTime = kHidden, kMobileGroup = kHidden, kClockShiftGroup = kHidden;

// Row order matters to the print: BuildFullRowHtml picks runs of rows by a first and a last id, so
// a setting's rows must stay between the ends of its group. The group rows sit outside those runs,
// and IsGroupPrintable looks them up. The end row stops that scan and has to stay last.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_MISC_PAGE2_PRXS_MODE_LABEL, 0, kPrxsMode.codes},
    {IDC_MISC_PAGE2_PRXS_MODE, 1, kPrxsMode.codes},
    {IDC_MISC_PAGE2_PRXS_BEEP_LABEL, 0, kPrxsBeep.codes},
    {IDC_MISC_PAGE2_PRXS_BEEP, 1, kPrxsBeep.codes},
    {IDC_MISC_PAGE2_PRXS_TX_TIME_LABEL, 0, kPrxsTxTime.codes},
    {IDC_MISC_PAGE2_PRXS_TX_TIME, 1, kPrxsTxTime.codes},
    {IDC_MISC_PAGE2_CTCSS_TAIL_ELIMINATION_LABEL, 0, kTailElimination.codes},
    {IDC_MISC_PAGE2_CTCSS_TAIL_ELIMINATION, 1, kTailElimination.codes},
    {IDC_MISC_PAGE2_TAIL_ELIMINATION_TIME_LABEL, 0, kTailTime.codes},
    {IDC_MISC_PAGE2_TAIL_ELIMINATION_TIME, 1, kTailTime.codes},
    {IDC_MISC_PAGE2_BELL_LABEL, 0, kBell.codes},
    {IDC_MISC_PAGE2_BELL, 1, kBell.codes},
    {IDC_MISC_PAGE2_RX_POSITIVE_LABEL, 0, kRxPositive.codes},
    {IDC_MISC_PAGE2_RX_POSITIVE, 1, kRxPositive.codes},
    {IDC_MISC_PAGE2_RX_POSITIVE_UNIT, 1, kRxPositive.codes},
    {IDC_MISC_PAGE2_RX_NEGATIVE_LABEL, 0, kRxNegative.codes},
    {IDC_MISC_PAGE2_RX_NEGATIVE, 1, kRxNegative.codes},
    {IDC_MISC_PAGE2_RX_NEGATIVE_UNIT, 1, kRxNegative.codes},
    {IDC_MISC_PAGE2_TX_POSITIVE_LABEL, 0, kTxPositive.codes},
    {IDC_MISC_PAGE2_TX_POSITIVE, 1, kTxPositive.codes},
    {IDC_MISC_PAGE2_TX_POSITIVE_UNIT, 1, kTxPositive.codes},
    {IDC_MISC_PAGE2_TX_NEGATIVE_LABEL, 0, kTxNegative.codes},
    {IDC_MISC_PAGE2_TX_NEGATIVE, 1, kTxNegative.codes},
    {IDC_MISC_PAGE2_TX_NEGATIVE_UNIT, 1, kTxNegative.codes},
    {IDC_MISC_PAGE2_EXTERNAL_PTT_LABEL, 0, kExternalPtt.codes},
    {IDC_MISC_PAGE2_EXTERNAL_PTT, 1, kExternalPtt.codes},
    {IDC_MISC_PAGE2_HOOK_FUNCTION_LABEL, 0, kHook.codes},
    {IDC_MISC_PAGE2_HOOK_FUNCTION, 1, kHook.codes},
    {IDC_MISC_PAGE2_OFF_HOOK_SCAN_LABEL, 0, kOffHookScan.codes},
    {IDC_MISC_PAGE2_OFF_HOOK_SCAN, 1, kOffHookScan.codes},
    {IDC_MISC_PAGE2_OFF_HOOK_SIGNALING_LABEL, 0, kOffHookSignaling.codes},
    {IDC_MISC_PAGE2_OFF_HOOK_SIGNALING, 1, kOffHookSignaling.codes},
    {IDC_MISC_PAGE2_OFF_HOOK_CALL_4_LABEL, 0, kOffHookCall4.codes},
    {IDC_MISC_PAGE2_OFF_HOOK_CALL_4, 1, kOffHookCall4.codes},
    {IDC_MISC_PAGE2_ON_HOOK_CALL_5_LABEL, 0, kOnHookCall5.codes},
    {IDC_MISC_PAGE2_ON_HOOK_CALL_5, 1, kOnHookCall5.codes},
    {IDC_MISC_PAGE2_IGNITION_SENSE_LABEL, 0, kIgnition.codes},
    {IDC_MISC_PAGE2_IGNITION_SENSE, 1, kIgnition.codes},
    {IDC_MISC_PAGE2_HORN_ALERT_TIME_LABEL, 0, kHornTime.codes},
    {IDC_MISC_PAGE2_HORN_ALERT_TIME, 1, kHornTime.codes},
    {IDC_MISC_PAGE2_HORN_ALERT_ONE_TIME_LABEL, 0, kHornOneTime.codes},
    {IDC_MISC_PAGE2_HORN_ALERT_ONE_TIME, 1, kHornOneTime.codes},
    {CMiscPage2Dlg::kMobileGroup, 0, kMobileGroup.codes},
    {CMiscPage2Dlg::kSignalingGroup, 0, kSignalingGroup.codes},
    {CMiscPage2Dlg::kClockShiftGroup, 0, kClockShiftGroup.codes},
    {kRestrictionEndId, 0, nullptr},
};

// Three placeholder rows, one for each printed group. Each has a code array of its own, so that no
// two are paired as the label and control of one setting.
constexpr RestrictionEntry kPrintMarkers[] = {
    {kPrintMarkerId, 0, kMarker1.codes},
    {kPrintMarkerId, 0, kMarker2.codes},
    {kPrintMarkerId, 0, kMarker3.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

CMiscPage2Dlg::CMiscPage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {
    // The handler checks the id against the first and last clock shift constants itself, whatever
    // lower bound is given here.
    ON_CONTROL_RANGE(EN_KILLFOCUS, 2301, kLastClockShift, &CMiscPage2Dlg::OnEditKillFocus);
    ON_CONTROL_RANGE(CBN_SELCHANGE, 2101, 2119, &CMiscPage2Dlg::OnComboSelChange);
}

BOOL CMiscPage2Dlg::OnInitDialog() {
    SettingsPage::OnInitDialog();
    // The negative widths run from -1270 to 0, so these two edits have to accept a minus sign.
    for (int id : {IDC_MISC_PAGE2_RX_NEGATIVE, IDC_MISC_PAGE2_TX_NEGATIVE})
        if (auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(id)))
            edit->SetAllowNegative(true);
    return TRUE;
}

void CMiscPage2Dlg::LoadFromImage() {
    // No binding covers the clock shift edits, so without this they would not be reset on a load.
    // The loop goes by id and relies on the first and last constants enclosing all four edits.
    for (int id = kFirstClockShift; id <= kLastClockShift; ++id)
        SetDlgItemText(id, "0");
    SettingsPage::LoadFromImage();
}

// A clock shift width keeps to its range and to whole steps of 10 ppm,
// cut toward zero; an empty edit reads 0.
void CMiscPage2Dlg::OnEditKillFocus(UINT id) {
    if (static_cast<int>(id) < kFirstClockShift || static_cast<int>(id) > kLastClockShift)
        return;
    auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(static_cast<int>(id)));
    if (!edit)
        return;
    // An empty edit skips NormalizeText; strtol then finds no digits and gives 0, which is written
    // back.
    if (!edit->GetWindowText().empty())
        edit->NormalizeText();
    const long value = std::strtol(edit->GetWindowText().c_str(), nullptr, 10);
    // Integer division drops the remainder toward zero: 1234 becomes 1230, and -1234 becomes
    // -1230, not -1240.
    edit->SetWindowText(FormatString("%ld", value / kClockShiftStep * kClockShiftStep));
}

void CMiscPage2Dlg::OnComboSelChange(UINT id) {
    const OptionItem* options = GetControlOptions(static_cast<int>(id));
    if (options &&
        GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id))), options) != kOptionEnd)
        ShowRelatedItems(MakeRid(0, IDD, static_cast<int>(id)));
}

// Finds the group's own row and tests its code for the radio's variant. A null image counts as
// variant 0, and a group without a row is not printed.
bool CMiscPage2Dlg::IsGroupPrintable(int groupId, RadioDataImage* image) {
    const int variant = image ? GetRadioVariant(image) : 0;
    for (const RestrictionEntry* row = kRestriction; row->controlId != kRestrictionEndId; ++row)
        if (row->controlId == groupId)
            return IsControlPrintable(variant, *row, restriction.get());
    return false;
}

void CMiscPage2Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    // Each print has to restart the count. Left at 3 by an earlier print, it would give the outer
    // table the mobile group's caption and send every marker to the mobile part.
    m_printCount = 0;
    BuildControlTableHtml(out, image, 2, kPrintMarkers);
}

void CMiscPage2Dlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    // The count goes up before the inner table is built, so during part 0 it is already 1 and
    // BuildCaptionHtml chooses the signaling group. It also goes up for a group that prints
    // nothing, which keeps the later markers on their own groups.
    const int part = m_printCount++;
    if (part == 0)
        BuildControlTableHtml(
            out, image, 2,
            PrintRows(kRestriction, IDC_MISC_PAGE2_PRXS_MODE_LABEL, IDC_MISC_PAGE2_BELL).data());
    else if (part == 1 && IsGroupPrintable(kClockShiftGroup, image))
        BuildControlTableHtml(
            out, image, 2,
            PrintRows(kRestriction, IDC_MISC_PAGE2_RX_POSITIVE_LABEL, IDC_MISC_PAGE2_TX_NEGATIVE_UNIT)
                .data());
    else if (part >= 2 && IsGroupPrintable(kMobileGroup, image))
        BuildControlTableHtml(
            out, image, 2,
            PrintRows(kRestriction, IDC_MISC_PAGE2_EXTERNAL_PTT_LABEL, IDC_MISC_PAGE2_HORN_ALERT_ONE_TIME)
                .data());
}

void CMiscPage2Dlg::BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) {
    // Count 0 means the outer table, before any marker, which takes the page's usual caption.
    // Counts 1, 2 and 3 belong to parts 0, 1 and 2.
    if (m_printCount == 0) {
        SettingsPage::BuildCaptionHtml(out, image, columns);
        return;
    }
    const int group = m_printCount == 1   ? kSignalingGroup
                      : m_printCount == 2 ? kClockShiftGroup
                                          : kMobileGroup;
    BuildGroupCaptionHtml(out, columns, GetDlgItemText(group));
}

// The rows of the inner tables hold no marker id, so the nesting stops at one level.
bool CMiscPage2Dlg::IsFullRowControl(int controlId) {
    return controlId == kPrintMarkerId;
}

// A marker stands for a whole table and has no text of its own, so the base class is not asked for
// any.
void CMiscPage2Dlg::GetControlHtmlText(std::string& out, int controlId) {
    if (controlId == kPrintMarkerId)
        out.clear();
    else
        SettingsPage::GetControlHtmlText(out, controlId);
}
