/*
 * Describes the page mostly as data: a table that binds controls to stored fields, a table of
 * restriction codes by radio variant, and a record naming the controls and rows the base page
 * works with. The constructor hands all three to ScanSettingPage. Reading goes through FirstList
 * and storing through AllLists, so a store makes the scan lists alike even if they differed
 * before. The scan type combo is the one control with code here: it is bound in DoDataExchange,
 * given its rows in SetUpPageCombos and run once in OnLoaded.
 */
#include "groups/scan/CScanSettingBasicPage1Dlg.h"

#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "groups/scan/ScanOptionTables.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"

namespace {

using Page = CScanSettingBasicPage1Dlg;

// The page shows scan list 0 and stores into every list.
template <std::uint32_t (*Get)(const RadioDataImage*, int)>
std::uint32_t FirstList(const RadioDataImage* image) {
    return Get(image, 0);
}
template <int (*Set)(RadioDataImage*, int, std::uint32_t)>
int AllLists(RadioDataImage* image, std::uint32_t value) {
    int stored = 1;
    // The setter stands to the left of && so that it runs for every list, even after one has
    // failed. With the operands swapped, a failure at list 3 would leave lists 4 and up unwritten.
    // The result is 1 only if all stores succeeded.
    for (int list = 0; list < kZoneCount; ++list)
        stored = Set(image, list, value) && stored;
    return stored;
}
// Gives the last three members of a binding from one name: TalkBack becomes
// FirstList<GetScanListTalkBack>, AllLists<SetScanListTalkBack> and &kField_ScanListTalkBack.
#define HS_SCAN_LIST(Name) FirstList<GetScanList##Name>, AllLists<SetScanList##Name>, &kField_ScanList##Name

constexpr ScanControlKind kCombo = ScanControlKind::Combo;
constexpr ScanControlKind kCheck = ScanControlKind::Check;
// Group Scan has no field of its own: it always shows on and stores nothing.
constexpr ScanBindingEntry kBindings[] = {
    {Page::kScanType, kCombo, ScanTypeOptions, HS_SCAN_LIST(ScanType)},
    {Page::kPriCheckTime, kCombo, PriCheckTimeOptions, HS_SCAN_LIST(PriCheckTime)},
    {Page::kTalkBack, kCheck, nullptr, HS_SCAN_LIST(TalkBack)},
    {Page::kRevert, kCombo, nullptr, HS_SCAN_LIST(ScanRevertCh)},
    {Page::kGroup, kCombo, nullptr, HS_SCAN_LIST(SelectGroup)},
    {Page::kChannel, kCombo, nullptr, HS_SCAN_LIST(SelectCh)},
    {Page::kPri1Scan, kCheck, nullptr, HS_SCAN_LIST(Pri1Scan)},
    {Page::kPri2Scan, kCheck, nullptr, HS_SCAN_LIST(Pri2Scan)},
    {Page::kGroupScan, kCheck, nullptr, ZeroFieldValue, IgnoreFieldValue},
    {Page::kScanBeep, kCheck, nullptr, HS_SCAN_LIST(ScanBeep)},
    {Page::kScanEdit, kCheck, nullptr, HS_SCAN_LIST(ScanEdit)},
    {Page::kDisplay, kCombo, ScanDisplayRows1, HS_SCAN_LIST(ScanDisplay)},
    {Page::kResumeTime1, kCombo, ScanResumeTimeRows1, HS_SCAN_LIST(ScanResumeTime1)},
    {Page::kResumeTime2, kCombo, ScanResumeTimeRows1, HS_SCAN_LIST(ScanResumeTime2)},
};
#undef HS_SCAN_LIST

constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kLeave = CodesByVariant(0, 0, 0, 0, 0);
// One array per setting: the print pairs a label with its control by it.
constexpr VariantCodes kScanType = kHidden, kGroup = kHidden, kGroupScan = kHidden;
constexpr VariantCodes kPriCheckTime = kLeave, kTalkBack = kLeave, kRevert = kLeave, kChannel = kLeave,
                       kPri2Scan = kLeave, kScanBeep = kLeave, kScanEdit = kLeave, kResumeTime1 = kLeave,
                       kResumeTime2 = kLeave;
constexpr VariantCodes kPri1Scan = CodesByVariant(5, 5, 5, 5, 5);
// The code depends on the variant here: the first and fourth get 3, the code of the kHidden
// settings, and the others 0, the code of kLeave.
constexpr VariantCodes kDisplay = CodesByVariant(3, 0, 0, 3, 0);

// Page::kRevert is a control ID, plain kRevert the codes of that setting. The rows point to the
// arrays, so settings with equal numbers, such as kTalkBack and kRevert, still differ by address.
// The kRestrictionEndId row closes the table and must stay last.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_SCAN_SETTING_BASIC_PAGE1_TYPE_LABEL, 0, kScanType.codes},
    {Page::kScanType, 1, kScanType.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE1_PRI_CHECK_TIME_LABEL, 0, kPriCheckTime.codes},
    {Page::kPriCheckTime, 1, kPriCheckTime.codes},
    {Page::kTalkBack, 1, kTalkBack.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE1_REVERT_CH_LABEL, 0, kRevert.codes},
    {Page::kRevert, 1, kRevert.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE1_SELECT_CH_GROUP_LABEL, 0, kGroup.codes},
    {Page::kGroup, 1, kGroup.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE1_SELECT_CH_CH_LABEL, 0, kChannel.codes},
    {Page::kChannel, 1, kChannel.codes},
    {Page::kPri1Scan, 1, kPri1Scan.codes},
    {Page::kPri2Scan, 1, kPri2Scan.codes},
    {Page::kGroupScan, 1, kGroupScan.codes},
    {Page::kScanBeep, 1, kScanBeep.codes},
    {Page::kScanEdit, 1, kScanEdit.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE1_DISPLAY_LABEL, 0, kDisplay.codes},
    {Page::kDisplay, 1, kDisplay.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE1_RESUME_TIME_1_LABEL, 0, kResumeTime1.codes},
    {Page::kResumeTime1, 1, kResumeTime1.codes},
    {IDC_SCAN_SETTING_BASIC_PAGE1_RESUME_TIME_2_LABEL, 0, kResumeTime2.codes},
    {Page::kResumeTime2, 1, kResumeTime2.codes},
    {kRestrictionEndId, 0, nullptr},
};

// Matches the list that FirstList reads; page 2 passes kZoneCount in the same place.
constexpr int kScanListRow = 0;

constexpr ScanPageControls kControls = {Page::kPriCheckTime, Page::kRevert,    Page::kGroup,
                                        Page::kChannel,      Page::kDisplay,   Page::kPri1Scan,
                                        kScanListRow,        ScanDisplayRows1, ScanResumeTimeRows1};

} // namespace

CScanSettingBasicPage1Dlg::CScanSettingBasicPage1Dlg(SettingsScreen* container, RadioDataImage* image)
    : ScanSettingPage(IDD, container, image, kBindings, kRestriction, kControls) {}

void CScanSettingBasicPage1Dlg::DoDataExchange(CDataExchange* pDX) {
    ScanSettingPage::DoDataExchange(pDX);
    DDX_Control(pDX, kScanType, m_type);
}

void CScanSettingBasicPage1Dlg::SetUpPageCombos() {
    // Inside the class kScanType means the control ID, which hides the codes array of the same
    // name above.
    m_type.SetTableAndImage(Shown(kScanType), m_image);
    m_type.Rebuild();
}

// The loaded type is the scan type combo's first choice.
void CScanSettingBasicPage1Dlg::OnLoaded() {
    // Windows sends CBN_SELCHANGE for a user's choice but not for a selection made by code, so the
    // handler is called by hand.
    m_type.OnSelChange();
    ScanSettingPage::OnLoaded();
}
