/*
 * Chooses the current group and edits its tag and two switches directly in the radio image, with
 * no separate store step. Choosing a group, by combo, spin, step or call from outside, ends in
 * OnSelChangeZone, which notes the group in m_currentGroup and loads the controls from the image.
 * In the other direction the change handlers write each edit at once, inside a NamedDirectEdit
 * that carries the setting's name. The combo has to be filled before a group can be chosen, and
 * ShowBlankSettings has to follow the restriction table, which enables controls whose data may be
 * absent.
 */
#include "groups/CZoneInfoDlg.h"

#include "data/fields/DirectField.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/radio/RadioVariantRules.h"
#include "data/types/DataTypeRegistry.h"
#include "data/types/HeldReads.h"
#include "groups/CZoneList_Restraction.h"
#include "groups/MainPaneOptionTables.h"
#include "groups/ZoneInfoPaneHost.h"
#include "platform/sys/core/CodePage.h"
#include "platform/win/controls/CSpinButtonCtrl.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CWinApp.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/ChangesNotKept.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/FocusReturn.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/help/ContextHelp.h"
#include "ui/panes/HPaneSplitterView.h"
#include "ui/restriction/RestrictionEngine.h"

#include <cstdint>

namespace {

// A count of characters rather than bytes: eight double-byte characters pass CutToTagCharacters
// uncut although they take 16 bytes.
constexpr int kTagLength = 8;
// The up-down control counts from 33 down to 0, so its up arrow lowers the
// group number; 0 and 33 lie one step beyond the first and the last group.
constexpr short kSpinLower = 33;
constexpr short kSpinUpper = 0;

// The group's switches and the flag each shows.
struct SwitchRow {
    int checkId;
    const DirectField& flag;
};
// ShowBlankSettings walks these rows, so a switch left out would stay enabled even for a group
// whose flag the data do not hold.
const SwitchRow kSwitches[] = {{kChAnnounceCheck, kField_ZoneChAnnounce},
                               {kGroupScanCheck, kField_ZoneGroupScan}};

// One codes array per setting, the code of variant v at v * 3; the same
// for every radio at the normal service level.
constexpr std::uint8_t kGroupNumberCodes[15] = {};
// For variant 2 the code stands at 2 * 3 = 6, which holds 5 here, as it does for the other four
// variants.
constexpr std::uint8_t kGroupTagCodes[15] = {5, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0};
constexpr std::uint8_t kChAnnounceCodes[15] = {2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0};
constexpr std::uint8_t kGroupScanCodes[15] = {5, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0};
// The group's kind is chosen here: without it no LTR group could be made,
// and the LTR screens could not be reached.
constexpr std::uint8_t kStatusCodes[15] = {};

// A label and its control share one codes array, so both get the same code; the second value is 0
// on labels and 1 on controls. The kRestrictionEndId row ends the loop in ApplyRestriction and
// must stay last.
const RestrictionEntry kZoneInfoRestrictionTable[] = {
    {kZoneNumberLabel, 0, kGroupNumberCodes}, {kZoneNumberCombo, 1, kGroupNumberCodes},
    {kZoneSpin, 1, kGroupNumberCodes},        {kZoneTagLabel, 0, kGroupTagCodes},
    {kZoneTagEdit, 1, kGroupTagCodes},        {kChAnnounceLabel, 0, kChAnnounceCodes},
    {kChAnnounceCheck, 1, kChAnnounceCodes},  {kGroupScanLabel, 0, kGroupScanCodes},
    {kGroupScanCheck, 1, kGroupScanCodes},    {kZoneStatusLabel, 0, kStatusCodes},
    {kZoneKindCombo, 1, kStatusCodes},        {kRestrictionEndId, 0, nullptr},
};

// The kinds the pane translates for the whole program; LTR and Passport
// keep their texts.
const std::pair<int, const char*> kTranslatedKinds[] = {
    {0, "Conventional"}, {3, "CB"}, {4, "ZQ-Trunk"}, {6, "Digital Search"}};

// The text cut to the number of tag characters (a double-byte character counts as one).
std::string CutToTagCharacters(const std::string& text, int limit) {
    // A byte offset, while the loop counts characters. With a limit of 2, a double-byte character
    // followed by "AB" moves it to 2 and then to 3, so the "B" is cut.
    std::size_t end = 0;
    // A lead byte standing last in the text counts as a single byte, so the offset cannot run past
    // the end.
    for (int count = 0; end < text.size() && count < limit; ++count)
        end += IsDBCSLeadByte(static_cast<unsigned char>(text[end])) && end + 1 < text.size() ? 2 : 1;
    return text.substr(0, end);
}

// Copies the labels and base texts of the rows into the rows of the table with the same keys.
void CopyLabelsByKey(const OptionTable& rows, OptionTable& table) {
    for (const OptionItem& row : rows) {
        // The end row is turned away before the search, as it has no label to copy. A key the
        // table lacks is passed over too.
        const int index = row.key == kOptionEnd ? -1 : FindOptionRowByKey(table.data(), row.key);
        if (index < 0)
            continue;
        // Only texts are replaced and no row is added or removed, so a pointer taken earlier from
        // the table's data, such as the one the kind combo gets, stays valid.
        table[static_cast<std::size_t>(index)].label = row.label;
        table[static_cast<std::size_t>(index)].baseText = row.baseText;
    }
}

} // namespace

// The kind combo receives the address of m_groupCombo. That member is declared earlier, so it is
// constructed before the kind combo and destroyed after it; the declaration order has to stay.
CZoneInfoDlg::CZoneInfoDlg(RadioDataImage* image)
    : HPainBaseDlg(kZoneInfoTemplate), m_image(image),
      m_kindCombo(std::make_unique<GroupStatusCombo>(&m_groupCombo)) {
    ON_CBN_SELCHANGE(kZoneNumberCombo, &CZoneInfoDlg::OnSelChangeZone);
    ON_EN_KILLFOCUS(kZoneTagEdit, &CZoneInfoDlg::OnKillFocusTag);
    ON_EN_CHANGE(kZoneTagEdit, &CZoneInfoDlg::OnChangeTag);
    ON_BN_CLICKED(kChAnnounceCheck, &CZoneInfoDlg::OnChAnnounce);
    ON_BN_CLICKED(kGroupScanCheck, &CZoneInfoDlg::OnGroupScan);
    ON_WM_VSCROLL(&CZoneInfoDlg::OnSpinScroll);
    // The range takes in the ids from the first to the last one given, so it relies on the
    // resource ids keeping their order.
    ON_CONTROL_RANGE(CBN_SETFOCUS, kZoneNumberCombo, kZoneKindCombo, &CZoneInfoDlg::OnControlFocus);
    ON_CONTROL_RANGE(BN_SETFOCUS, kChAnnounceCheck, kGroupScanCheck, &CZoneInfoDlg::OnControlFocus);
    ON_EN_SETFOCUS(kZoneTagEdit, &CZoneInfoDlg::OnTagFocus);
    ON_WM_HELPINFO(&CZoneInfoDlg::OnHelpInfo);
    ON_COMMAND(ID_FILE_PRINT, &CZoneInfoDlg::OnFilePrint);
}

CZoneInfoDlg::~CZoneInfoDlg() = default;

void CZoneInfoDlg::DoDataExchange(CDataExchange* pDX) {
    HPainBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kZoneNumberCombo, m_groupCombo);
    DDX_Control(pDX, kZoneTagEdit, m_tag);
    DDX_Control(pDX, kZoneKindCombo, *m_kindCombo);
}

// The pane stays enabled: the tag and the two switches are edited here,
// and the group can be chosen with the mouse and the keyboard as well.
BOOL CZoneInfoDlg::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    InitDialogControls(this, 0, kZoneInfoTemplate);
    // Comes before the kind combo is given the shared table, so that the combo starts with
    // translated labels.
    TranslateKindLabels();
    m_kindCombo->SetTableAndImage(ZoneKindOptions().data(), m_image);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kZoneSpin)))
        spin->SetRange(kSpinLower, kSpinUpper);
    FillZoneCombo();
    m_tag.SetFormat(HEditFormat{kZoneTagEdit, kTagLength, 0, 0, kCharModeTag});
    // The callback holds this pane's pointer, which is sound because m_tag is a member and goes
    // with the pane.
    m_tag.SetRefusal([this] { TellTagNotHeld(); });
    return TRUE;
}

void CZoneInfoDlg::TranslateKindLabels() {
    OptionTable kinds;
    for (const auto& [key, label] : kTranslatedKinds)
        kinds.push_back(OptionItem{key, label, {}});
    // The calls below get a pointer without a length, so the table needs its end row.
    kinds.push_back(OptionItem{kOptionEnd, {}, {}});
    // The labels are still the untranslated ones here. Saving after the translation would make the
    // translated words the base texts.
    SaveOptionBaseTexts(kinds.data());
    TranslateOptionTable(MakeRid(0, kZoneInfoTemplate, kZoneKindCombo), kinds.data());
    CopyLabelsByKey(kinds, ZoneKindOptions());
}

void CZoneInfoDlg::FillZoneCombo() {
    const int count = GetZoneCountLimit(m_image);
    const OptionTable& numbers = GroupNumberOptions();
    OptionTable groups;
    // Keys run from 0 to count - 1 and so equal the list positions, which lets the step methods
    // use a key as a position.
    for (int key = 0; key < count; ++key)
        groups.push_back(OptionItem{key, numbers[static_cast<std::size_t>(key)].label, {}});
    groups.push_back(OptionItem{kOptionEnd, {}, {}});
    SaveOptionBaseTexts(groups.data());
    TranslateOptionTable(MakeRid(0, kZoneInfoTemplate, kZoneNumberCombo), groups.data());
    FillComboFromTable(&m_groupCombo, groups.data(), 0);
    // GetSelectedZone passes this shared table along with the combo, so its labels are brought in
    // line with those the combo now shows. The local table ends with this method.
    CopyLabelsByKey(groups, ZoneInfoGroupOptions());
}

void CZoneInfoDlg::RefreshFromImage() {
    if (!g_PaneSplitterReady || !GetSafeHwnd())
        return;
    FillZoneCombo();
    // Filling the combo loads no group values. Choosing the first group does, whichever group was
    // shown before.
    SelectZone(0);
}

int CZoneInfoDlg::GetSelectedZone() {
    return GetComboSelKey(&m_groupCombo, ZoneInfoGroupOptions().data());
}

void CZoneInfoDlg::SelectZone(int zone) {
    // ChooseGroupAt wants a position, so the key is looked up first. A missing key gives a
    // negative position, which clears the combo.
    ChooseGroupAt(FindOptionRowByKey(ZoneInfoGroupOptions().data(), zone));
}

void CZoneInfoDlg::TakePostedValue(WPARAM value) {
    SelectZone(static_cast<int>(value));
}

void CZoneInfoDlg::SelectNextZone(int flag) {
    if (!BeginGroupStep(flag))
        return;
    // With 32 groups, key 31 gives 32, which is not below the count, so the step wraps to 0.
    const int next = GetSelectedZone() + 1;
    ChooseGroupAt(next < m_groupCombo.GetCount() ? next : 0);
}

void CZoneInfoDlg::SelectPreviousZone(int flag) {
    if (!BeginGroupStep(flag))
        return;
    const int zone = GetSelectedZone();
    // Key 0 wraps to the last position, 31 of 32 groups, and so does a list with no group chosen.
    ChooseGroupAt(zone > 0 ? zone - 1 : m_groupCombo.GetCount() - 1);
}

bool CZoneInfoDlg::BeginGroupStep(int flag) {
    ZoneInfoPaneHost* host = GetZoneInfoPaneHost();
    if (host == nullptr)
        return true;
    // The host is asked before its flag is set, so a refused step leaves both the flag and the
    // group as they were.
    if (!host->BeginGroupStep())
        return false;
    host->SetGroupListFlag(flag);
    return true;
}

void CZoneInfoDlg::ChooseGroupAt(int position) {
    // Setting the selection from code sends no change notification, so the handler is called by
    // hand afterwards.
    m_groupCombo.SetCurSel(position);
    OnSelChangeZone();
}

void CZoneInfoDlg::OnSelChangeZone() {
    const int zone = GetSelectedZone();
    if (zone < 0)
        return;
    // Set before the controls are loaded, because ShowTag and ShowBlankSettings take the group
    // from this member.
    m_currentGroup = zone;
    const bool tagHeld = HoldsZoneTag(m_image, zone);
    ShowTag(tagHeld ? GetZoneTagText(m_image, zone) : std::string());
    m_tag.ShowBlank(!tagHeld);
    ShowSwitch(kChAnnounceCheck, kField_ZoneChAnnounce, zone);
    m_kindCombo->LoadFromImage();
    ShowSwitch(kGroupScanCheck, kField_ZoneGroupScan, zone);
    ShowBlankSettings();
}

void CZoneInfoDlg::ApplyZoneKind() {
    const int zone = GetSelectedZone();
    if (zone < 0)
        return;
    if (ZoneInfoPaneHost* host = GetZoneInfoPaneHost())
        host->ShowPanesForZoneType(GetShownZoneKind(zone, m_image));
    ApplyRestriction();
}

void CZoneInfoDlg::ApplyRestriction() {
    // Controls are first enabled and shown again, since an earlier group or variant may have left
    // some hidden or disabled; the restriction table then starts from a known state.
    for (const RestrictionEntry* row = kZoneInfoRestrictionTable; row->controlId != kRestrictionEndId; ++row)
        if (CWnd* control = GetDlgItem(row->controlId)) {
            control->EnableWindow(TRUE);
            control->ShowWindow(SW_SHOW);
        }
    CZoneList_Restraction rules(this, m_image);
    ApplyRestrictionTable(GetRadioVariant(m_image), kZoneInfoRestrictionTable, &rules);
    ShowBlankSettings();
}

void CZoneInfoDlg::ShowTag(const std::string& text) {
    // Setting the text raises a change notification. The flag makes OnChangeTag ignore it, so
    // showing a tag is not taken for typing.
    m_settingTag = true;
    m_tag.SetWindowText(text);
    m_settingTag = false;
    m_shownTag = GetZoneTagBytes(m_image, m_currentGroup);
}

void CZoneInfoDlg::StoreTag(const std::string& tag) {
    if (m_tag.IsBlank())
        return;
    if (!m_shownTag)
        m_shownTag = GetZoneTagBytes(m_image, m_currentGroup);
    // Lives to the end of the method, so both writes below fall under the setting's name.
    const NamedDirectEdit edit(m_image, SettingName(kZoneTagLabel));
    // The bytes as shown go back first and the typed text is compared with them. If "ABC" becomes
    // "ABCD" and the D is erased again, the texts match and the original bytes stand, not newly
    // encoded ones.
    SetZoneTagBytes(m_image, m_currentGroup, *m_shownTag);
    if (tag != GetZoneTagText(m_image, m_currentGroup))
        SetZoneTagText(m_currentGroup, m_image, tag);
}

// Each keystroke stores the tag as leaving the field would, so that Enter,
// Tab and a command that saves or sends the document all find one tag.
void CZoneInfoDlg::OnChangeTag() {
    // A change that comes while another control has the focus is not typing and is not stored.
    CWnd* focus = CWnd::GetFocus();
    if (m_settingTag || !focus || focus->GetSafeHwnd() != m_tag.GetSafeHwnd())
        return;
    const std::string text = m_tag.GetWindowText();
    const std::string cut = CutToTagCharacters(text, m_tag.GetFormat().maxLength);
    if (cut != text) {
        // Putting back the shortened text is a change too; without the flag this handler would be
        // entered again.
        m_settingTag = true;
        m_tag.ReplaceText(cut);
        m_settingTag = false;
    }
    StoreTag(m_tag.TagText());
}

// Another screen may have stored the tag since it was shown: typing back
// comes back to the bytes as the user finds them.
void CZoneInfoDlg::OnTagFocus() {
    // Once the user has typed, the bytes noted before the typing must be kept, as erasing the
    // change has to lead back to them.
    if (!m_tag.GetModify())
        m_shownTag = GetZoneTagBytes(m_image, m_currentGroup);
    OnControlFocus(kZoneTagEdit);
}

void CZoneInfoDlg::OnKillFocusTag() {
    if (m_tag.IsBlank())
        return;
    m_tag.NormalizeText();
    m_tag.TruncateToLimit();
    const std::string text = m_tag.GetWindowText();
    // Noted before the tag is stored and shown again, so that the focus can go back to the control
    // the user moved to.
    CWnd* focus = CWnd::GetFocus();
    StoreTag(text);
    // Shows the normalized text and takes the bytes just stored as the starting point of the next
    // edit.
    ShowTag(text);
    if (focus)
        GotoDlgCtrl(focus);
}

void CZoneInfoDlg::OnChAnnounce() {
    StoreSwitch(kChAnnounceCheck, kField_ZoneChAnnounce);
}

void CZoneInfoDlg::OnGroupScan() {
    StoreSwitch(kGroupScanCheck, kField_ZoneGroupScan);
}

void CZoneInfoDlg::ShowSwitch(int checkId, const DirectField& flag, int zone) {
    const auto row = static_cast<std::uint32_t>(zone);
    // The test for held data comes first, so a row the data lack is not read and shows unchecked.
    const bool on = HoldsFieldRow(m_image, flag, row) && ReadStoredField(flag, m_image->bytes, row) == 0;
    CheckDlgButton(checkId, on ? BST_CHECKED : BST_UNCHECKED);
}

void CZoneInfoDlg::StoreSwitch(int checkId, const DirectField& flag) {
    const int zone = GetSelectedZone();
    if (zone < 0)
        return;
    const std::uint32_t value = IsDlgButtonChecked(checkId) == BST_CHECKED ? 0 : 1;
    // An id other than the CH Announce check is taken for Group Scan, so a further switch would
    // need its own label here.
    const int labelId = checkId == kChAnnounceCheck ? kChAnnounceLabel : kGroupScanLabel;
    const NamedDirectEdit edit(m_image, SettingName(labelId));
    WriteStoredField(flag, m_image->bytes, value, static_cast<std::uint32_t>(zone));
}

void CZoneInfoDlg::ShowBlankSettings() {
    const auto row = static_cast<std::uint32_t>(m_currentGroup);
    // Nothing here enables a control again; that is left to ApplyRestriction, which calls this
    // afterwards.
    for (const SwitchRow& shown : kSwitches)
        if (!HoldsFieldRow(m_image, shown.flag, row)) {
            CheckDlgButton(shown.checkId, BST_UNCHECKED);
            if (CWnd* check = GetDlgItem(shown.checkId))
                check->EnableWindow(FALSE);
        }
    // A kind the data do not hold shows blank and is not chosen here.
    if (!HoldsFieldRow(m_image, kField_ZoneStatus, row)) {
        m_kindCombo->SetCurSel(-1);
        m_kindCombo->EnableWindow(FALSE);
    }
}

std::string CZoneInfoDlg::SettingName(int labelId) {
    CWnd* label = GetDlgItem(labelId);
    // A missing label or an unchosen group is passed on as empty text.
    return SettingOfGroup(label != nullptr ? label->GetWindowText() : std::string(),
                          m_groupCombo.GetCurSel() >= 0 ? GetComboSelText(&m_groupCombo) : std::string());
}

// The box comes once as the user starts to type; the keyboard then goes
// back to the field.
void CZoneInfoDlg::TellTagNotHeld() {
    const std::string setting = SettingName(kZoneTagLabel);
    // The callback refers to a local string, so it has to run before ReturnFocusAfter returns.
    ReturnFocusAfter([this, &setting] { TellChangesNotKept(m_image, setting); });
}

void CZoneInfoDlg::OnSpinScroll(UINT code, UINT position, CWnd* control) {
    if (!control || control->GetDlgCtrlID() != kZoneSpin)
        return;
    if (code == SB_THUMBPOSITION) {
        const int count = GetZoneCountLimit(m_image);
        const int p = static_cast<int>(position);
        // With 32 groups, spin position 5 selects list position 4, position 0 wraps to 31 and
        // position 33 wraps to 0.
        m_groupCombo.SetCurSel(p == 0 ? count - 1 : p == count + 1 ? 0 : p - 1);
    } else if (code == SB_ENDSCROLL) {
        // The group is loaded once the scrolling ends, so holding an arrow down changes only the
        // number shown.
        OnSelChangeZone();
    }
}

void CZoneInfoDlg::OnControlFocus(UINT id) {
    ZoneInfoPaneHost* host = GetZoneInfoPaneHost();
    if (!host || !host->HasMainView())
        return;
    // The related list takes only groups below kZoneCount; the item help below is shown for a
    // higher one as well.
    if (host->HasRelatedItemsPane() && m_currentGroup < kZoneCount)
        host->SetRelatedCurrentList(m_currentGroup);
    host->ShowItemHelp(MakeRid(0, kZoneInfoTemplate, static_cast<int>(id)));
}

BOOL CZoneInfoDlg::OnHelpInfo(HELPINFO*) {
    HelpProvider* help = GetHelpProvider();
    if (!help)
        return TRUE;
    CWnd* focus = CWnd::GetFocus();
    // The pane's own topic is the fallback, replaced only when the focused control has a topic of
    // its own.
    int key = MakeRid(0, kZoneInfoTemplate, 0);
    if (focus && IsChild(focus)) {
        const int controlKey = MakeRid(0, kZoneInfoTemplate, focus->GetDlgCtrlID());
        if (help->HasHelpTopic(controlKey))
            key = controlKey;
    }
    help->ShowHelpContext(key, this);
    return TRUE;
}

void CZoneInfoDlg::OnFilePrint() {
    // Printing is handed to the main window, which gets the same command.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}
