/*
 * Describes the group scan page with the same kinds of tables as page 1, but binds the controls
 * straight to the accessors of a single record, so a store here leaves the scan lists alone. There
 * is no scan type, PRI-2 Scan or Group Scan control. The constructor passes the tables to
 * ScanSettingPage, and the only step of its own is to take one choice out of the revert combo.
 */
#include "groups/scan/CScanSettingBasicPage2Dlg.h"

#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "groups/scan/ScanOptionTables.h"
#include "resources/ResourceIds.h"
#include "ui/options/ScanDisplayOptions.h"

namespace {

using Page = CScanSettingBasicPage2Dlg;

// RevertCh becomes GetGroupScanRevertCh, SetGroupScanRevertCh and &kField_GroupScanRevertCh. These
// take no list index, so they fit a binding without the wrappers page 1 needs.
#define HS_GROUP_SCAN(Name) GetGroupScan##Name, SetGroupScan##Name, &kField_GroupScan##Name

constexpr ScanControlKind kCombo = ScanControlKind::Combo;
constexpr ScanControlKind kCheck = ScanControlKind::Check;
constexpr ScanBindingEntry kBindings[] = {
    {Page::kPriCheckTime, kCombo, PriCheckTimeOptions, HS_GROUP_SCAN(PriCheckTime)},
    {Page::kTalkBack, kCheck, nullptr, HS_GROUP_SCAN(TalkBack)},
    {Page::kRevert, kCombo, nullptr, HS_GROUP_SCAN(RevertCh)},
    {Page::kGroup, kCombo, nullptr, HS_GROUP_SCAN(SelectGroup)},
    {Page::kChannel, kCombo, nullptr, HS_GROUP_SCAN(SelectCh)},
    {Page::kPri1Scan, kCheck, nullptr, HS_GROUP_SCAN(Pri1Scan)},
    {Page::kScanBeep, kCheck, nullptr, HS_GROUP_SCAN(ScanBeep)},
    {Page::kScanEdit, kCheck, nullptr, HS_GROUP_SCAN(ScanEdit)},
    {Page::kDisplay, kCombo, ScanDisplayRows2, HS_GROUP_SCAN(ScanDisplay)},
    {Page::kResumeTime1, kCombo, ScanResumeTimeRows2, HS_GROUP_SCAN(ResumeTime1)},
    {Page::kResumeTime2, kCombo, ScanResumeTimeRows2, HS_GROUP_SCAN(ResumeTime2)},
};
#undef HS_GROUP_SCAN

constexpr VariantCodes kLeave = CodesByVariant(0, 0, 0, 0, 0);
// One array per setting: the print pairs a label with its control by it.
constexpr VariantCodes kPriCheckTime = kLeave, kTalkBack = kLeave, kRevert = kLeave, kGroup = kLeave,
                       kChannel = kLeave, kScanBeep = kLeave, kScanEdit = kLeave, kResumeTime1 = kLeave,
                       kResumeTime2 = kLeave;
constexpr VariantCodes kPri1Scan = CodesByVariant(5, 5, 5, 5, 5);
// The same codes by variant as on page 1, so Scan Display is treated alike on both tabs.
constexpr VariantCodes kDisplay = CodesByVariant(3, 0, 0, 3, 0);

// The Select CH group has code 0 here, where page 1 gives it 3 for every variant. A label and its
// control must go on sharing one array.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_SCAN_SETTING_BASIC_PAGE2_PRI_CHECK_TIME_LABEL, 0, kPriCheckTime.codes},
    {Page::kPriCheckTime, 1, kPriCheckTime.codes},
    {Page::kTalkBack, 1, kTalkBack.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE2_REVERT_CH_LABEL, 0, kRevert.codes},
    {Page::kRevert, 1, kRevert.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE2_SELECT_CH_GROUP_LABEL, 0, kGroup.codes},
    {Page::kGroup, 1, kGroup.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE2_SELECT_CH_CH_LABEL, 0, kChannel.codes},
    {Page::kChannel, 1, kChannel.codes},
    {Page::kPri1Scan, 1, kPri1Scan.codes},
    {Page::kScanBeep, 1, kScanBeep.codes},
    {Page::kScanEdit, 1, kScanEdit.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE2_DISPLAY_LABEL, 0, kDisplay.codes},
    {Page::kDisplay, 1, kDisplay.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE2_RESUME_TIME_1_LABEL, 0, kResumeTime1.codes},
    {Page::kResumeTime1, 1, kResumeTime1.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE2_RESUME_TIME_2_LABEL, 0, kResumeTime2.codes},
    {Page::kResumeTime2, 1, kResumeTime2.codes},
    {kRestrictionEndId, 0, nullptr},
};

// A key of the revert combo, like the keys 0, 2 and 4 that BasicRevertScanCombo names.
constexpr int kPri2ChKey = 1;

// The lists count from 0, so kZoneCount is the first row past them.
constexpr ScanPageControls kControls = {Page::kPriCheckTime, Page::kRevert,    Page::kGroup,
                                        Page::kChannel,      Page::kDisplay,   Page::kPri1Scan,
                                        kZoneCount,          ScanDisplayRows2, ScanResumeTimeRows2};

} // namespace

CScanSettingBasicPage2Dlg::CScanSettingBasicPage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : ScanSettingPage(IDD, container, image, kBindings, kRestriction, kControls) {}

void CScanSettingBasicPage2Dlg::SetUpPageCombos() {
    // The key is disabled before the rebuild so that the list made here already lacks it. Page 1
    // leaves this key alone.
    RevertCombo().DisableKey(kPri2ChKey);
    RevertCombo().Rebuild();
}
