#include "settings/misc/CMiscPage2Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/HardwareAlignmentFields.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CComboBox.h"
#include "settings/SettingsPrint.h"
#include "settings/misc/MiscOptionTables.h"
#include "share/language/LanguageTable.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/edits/HEditBase.h"
#include "ui/restriction/RestrictionEngine.h"

#include <cstdlib>

namespace {

constexpr ComboEntry kCombos[] = {
    {2110, PrxsModeOptions},
    {2119, PrxsBeepOptions},
    {2120, PrxsTxTimeOptions},
    {2121, CtcssTailEliminationOptions},
    {2122, TailEliminationTimeOptions},
    {2123, BellOptions},
    {2107, ExternalPttOptions},
    {2111, HookFunctionOptions},
    {2112, OffHookScanOptions},
    {2113, OffHookSignalingOptions},
    {2114, OffHookCall4Options},
    {2115, OnHookCall5Options},
    {2116, IgnitionSenseOptions},
    {2117, HornAlertTimeOptions},
    {2118, HornAlertOneTimeOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingEntry kBindings[] = {
    {2110, kCombo, GetCommonPrxsMode, SetCommonPrxsMode},
    {2119, kCombo, GetCommonPrxsBeep, SetCommonPrxsBeep},
    {2120, kCombo, GetCommonPrxsTxTime, SetCommonPrxsTxTime},
    {2121, kCombo, GetCommonCtcssTailElimination, SetCommonCtcssTailElimination},
    {2122, kCombo, GetHardwareTailEliminationTime, SetHardwareTailEliminationTime},
    {2123, kCombo, GetSetModeBell, SetSetModeBell},
    {2107, kCombo, GetCommonExternalPtt, SetCommonExternalPtt},
    {2111, kCombo, GetMobileHookFunction, SetMobileHookFunction},
    {2112, kCombo, GetMobileOffHookScan, SetMobileOffHookScan},
    {2113, kCombo, GetMobileOffHookSignaling, SetMobileOffHookSignaling},
    {2114, kCombo, GetMobileOffHookCall4, SetMobileOffHookCall4},
    {2115, kCombo, GetMobileOnHookCall5, SetMobileOnHookCall5},
    {2116, kCombo, GetMobileIgnitionSense, SetMobileIgnitionSense},
    {2117, kCombo, GetMobileHornAlertTime, SetMobileHornAlertTime},
    {2118, kCombo, GetMobileHornAlertOneTime, SetMobileHornAlertOneTime},
};

// The clock shift widths in ppm: positive 0..1270, negative -1270..0.
constexpr HEditFormat kEditFormats[] = {
    {2303, 4, 0, 1270, kCharModeDecimal},
    {2304, 5, -1270, 0, kCharModeDecimal},
    {2305, 4, 0, 1270, kCharModeDecimal},
    {2306, 5, -1270, 0, kCharModeDecimal},
};
constexpr int kClockShiftStep = 10;

constexpr VariantCodes kLeave = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);
// One array per setting: the print pairs a label with its control by it.
constexpr VariantCodes kPrxsMode = kLeave, kPrxsBeep = kLeave, kPrxsTxTime = kLeave,
                       kTailElimination = kLeave, kBell = kLeave, kSignalingGroup = kLeave, kMarker1 = kLeave,
                       kMarker2 = kLeave, kMarker3 = kLeave;
constexpr VariantCodes kTailTime = kHidden, kRxPositive = kHidden, kRxNegative = kHidden,
                       kTxPositive = kHidden, kTxNegative = kHidden, kExternalPtt = kHidden, kHook = kHidden,
                       kOffHookScan = kHidden, kOffHookSignaling = kHidden, kOffHookCall4 = kHidden,
                       kOnHookCall5 = kHidden, kIgnition = kHidden, kHornTime = kHidden,
                       kHornOneTime = kHidden, kMobileGroup = kHidden, kClockShiftGroup = kHidden;

constexpr RestrictionEntry kRestriction[] = {
    {2009, 0, kPrxsMode.codes},
    {2110, 1, kPrxsMode.codes},
    {2017, 0, kPrxsBeep.codes},
    {2119, 1, kPrxsBeep.codes},
    {2020, 0, kPrxsTxTime.codes},
    {2120, 1, kPrxsTxTime.codes},
    {2021, 0, kTailElimination.codes},
    {2121, 1, kTailElimination.codes},
    {2022, 0, kTailTime.codes},
    {2122, 1, kTailTime.codes},
    {2023, 0, kBell.codes},
    {2123, 1, kBell.codes},
    {2024, 0, kRxPositive.codes},
    {2303, 1, kRxPositive.codes},
    {3102, 1, kRxPositive.codes},
    {2025, 0, kRxNegative.codes},
    {2304, 1, kRxNegative.codes},
    {3103, 1, kRxNegative.codes},
    {2026, 0, kTxPositive.codes},
    {2305, 1, kTxPositive.codes},
    {3104, 1, kTxPositive.codes},
    {2027, 0, kTxNegative.codes},
    {2306, 1, kTxNegative.codes},
    {3105, 1, kTxNegative.codes},
    {2010, 0, kExternalPtt.codes},
    {2107, 1, kExternalPtt.codes},
    {2008, 0, kHook.codes},
    {2111, 1, kHook.codes},
    {2012, 0, kOffHookScan.codes},
    {2112, 1, kOffHookScan.codes},
    {2013, 0, kOffHookSignaling.codes},
    {2113, 1, kOffHookSignaling.codes},
    {2014, 0, kOffHookCall4.codes},
    {2114, 1, kOffHookCall4.codes},
    {2015, 0, kOnHookCall5.codes},
    {2115, 1, kOnHookCall5.codes},
    {2016, 0, kIgnition.codes},
    {2116, 1, kIgnition.codes},
    {2018, 0, kHornTime.codes},
    {2117, 1, kHornTime.codes},
    {2019, 0, kHornOneTime.codes},
    {2118, 1, kHornOneTime.codes},
    {CMiscPage2Dlg::kMobileGroup, 0, kMobileGroup.codes},
    {CMiscPage2Dlg::kSignalingGroup, 0, kSignalingGroup.codes},
    {CMiscPage2Dlg::kClockShiftGroup, 0, kClockShiftGroup.codes},
    {kRestrictionEndId, 0, nullptr},
};

constexpr RestrictionEntry kPrintMarkers[] = {
    {kPrintMarkerId, 0, kMarker1.codes},
    {kPrintMarkerId, 0, kMarker2.codes},
    {kPrintMarkerId, 0, kMarker3.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

CMiscPage2Dlg::CMiscPage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {
    ON_CONTROL_RANGE(EN_KILLFOCUS, 2301, kLastClockShift, &CMiscPage2Dlg::OnEditKillFocus);
    ON_CONTROL_RANGE(CBN_SELCHANGE, 2101, 2119, &CMiscPage2Dlg::OnComboSelChange);
}

BOOL CMiscPage2Dlg::OnInitDialog() {
    SettingsPage::OnInitDialog();
    for (int id : {2304, 2306})
        if (auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(id)))
            edit->SetAllowNegative(true);
    return TRUE;
}

void CMiscPage2Dlg::LoadFromImage() {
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
    if (!edit->GetWindowText().empty())
        edit->NormalizeText();
    const long value = std::strtol(edit->GetWindowText().c_str(), nullptr, 10);
    edit->SetWindowText(FormatString("%ld", value / kClockShiftStep * kClockShiftStep));
}

void CMiscPage2Dlg::OnComboSelChange(UINT id) {
    const OptionItem* options = GetControlOptions(static_cast<int>(id));
    if (options &&
        GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id))), options) != kOptionEnd)
        ShowRelatedItems(MakeRid(0, IDD, static_cast<int>(id)));
}

bool CMiscPage2Dlg::IsGroupPrintable(int groupId, RadioDataImage* image) {
    const int variant = image ? GetRadioVariant(image) : 0;
    for (const RestrictionEntry* row = kRestriction; row->controlId != kRestrictionEndId; ++row)
        if (row->controlId == groupId)
            return IsControlPrintable(variant, *row, restriction.get());
    return false;
}

void CMiscPage2Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    m_printCount = 0;
    BuildControlTableHtml(out, image, 2, kPrintMarkers);
}

void CMiscPage2Dlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    const int part = m_printCount++;
    if (part == 0)
        BuildControlTableHtml(out, image, 2, PrintRows(kRestriction, 2009, 2123).data());
    else if (part == 1 && IsGroupPrintable(kClockShiftGroup, image))
        BuildControlTableHtml(out, image, 2, PrintRows(kRestriction, 2024, 3105).data());
    else if (part >= 2 && IsGroupPrintable(kMobileGroup, image))
        BuildControlTableHtml(out, image, 2, PrintRows(kRestriction, 2010, 2118).data());
}

void CMiscPage2Dlg::BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) {
    if (m_printCount == 0) {
        SettingsPage::BuildCaptionHtml(out, image, columns);
        return;
    }
    const int group = m_printCount == 1   ? kSignalingGroup
                      : m_printCount == 2 ? kClockShiftGroup
                                          : kMobileGroup;
    BuildGroupCaptionHtml(out, columns, GetDlgItemText(group));
}

bool CMiscPage2Dlg::IsFullRowControl(int controlId) {
    return controlId == kPrintMarkerId;
}

void CMiscPage2Dlg::GetControlHtmlText(std::string& out, int controlId) {
    if (controlId == kPrintMarkerId)
        out.clear();
    else
        SettingsPage::GetControlHtmlText(out, controlId);
}
