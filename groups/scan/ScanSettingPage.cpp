#include "groups/scan/ScanSettingPage.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/groups/ZoneChannelList.h"
#include "data/image/EditReads.h"
#include "data/types/DataTypeRegistry.h"
#include "groups/scan/ScanOptionTables.h"
#include "groups/scan/ScanPageRestraction.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "share/language/LanguageTable.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/options/ScanDisplayOptions.h"

namespace {

// The check boxes' control ids; each prints as its caption and its state.
constexpr int kFirstCheckBox = 2201;
constexpr int kLastCheckBox = 2299;

bool IsCheckBoxId(int controlId) {
    return controlId >= kFirstCheckBox && controlId <= kLastCheckBox;
}

// Max Group and the display, which the scan lists' Scan Display and the
// revert rows follow.
constexpr std::uint16_t kScanRadioInformation = 5;

} // namespace

ScanSettingPage::ScanSettingPage(UINT templateId, SettingsScreen* container, RadioDataImage* image,
                                 std::span<const ScanBindingEntry> bindings,
                                 const RestrictionEntry* restriction, const ScanPageControls& controls)
    : SettingsPage(templateId, container, image, {{}, {}, {}, restriction}), m_controls(controls),
      m_bindings(bindings) {}

void ScanSettingPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, m_controls.channel, m_channel);
    DDX_Control(pDX, m_controls.group, m_group);
    DDX_Control(pDX, m_controls.revert, m_revert);
    DDX_Control(pDX, m_controls.display, m_display);
    DDX_Control(pDX, m_controls.priCheckTime, m_priCheckTime);
}

std::unique_ptr<CRestraction> ScanSettingPage::MakeRestraction() {
    return std::make_unique<ScanPageRestraction>(this, m_image, m_controls.pri1Scan);
}

const ScanBindingEntry* ScanSettingPage::FindBinding(int controlId) const {
    for (const ScanBindingEntry& row : m_bindings)
        if (row.controlId == controlId)
            return &row;
    return nullptr;
}

OptionTable& ScanSettingPage::SourceTable(const ScanBindingEntry& row) {
    if (row.list)
        return row.list();
    if (row.controlId == m_controls.revert)
        return ScanRevertChOptions();
    if (row.controlId == m_controls.group)
        return ScanGroupNumberOptions();
    return ScanChannelOptions();
}

// Each combo shows its table translated for the page; the combos of
// choices take the same rows for their rules.
void ScanSettingPage::FillCombos() {
    BuildScanDisplayOptions(&m_controls.displayRows(), m_image, m_controls.displayRow, kZoneCount);
    FillResumeTimeRows(&m_controls.resumeTimeRows());
    const int screen = static_cast<int>(GetTemplateId());
    for (const ScanBindingEntry& row : m_bindings) {
        if (row.kind != ScanControlKind::Combo)
            continue;
        m_shown[row.controlId] = TranslatedScanTable(MakeRid(0, screen, row.controlId), SourceTable(row));
        FillComboFromTable(static_cast<CComboBox*>(GetDlgItem(row.controlId)), Shown(row.controlId), 0);
    }
    m_group.Attach(m_shown[m_controls.group], m_shown[m_controls.channel], m_image);
    m_revert.SetTableAndImage(Shown(m_controls.revert), m_image);
    m_display.SetTableAndImage(Shown(m_controls.display), m_image);
    m_display.Rebuild();
    m_priCheckTime.SetTableAndImage(Shown(m_controls.priCheckTime), m_image);
    m_priCheckTime.Rebuild();
    SetUpPageCombos();
}

// The revert, group and channel combos look their values up among the rows
// they offer; every other combo in its list.
const OptionItem* ScanSettingPage::GetControlOptions(int controlId) {
    if (controlId == m_controls.revert)
        return m_revert.GetWorkingRows();
    if (controlId == m_controls.group)
        return m_group.GetWorkingRows();
    if (controlId == m_controls.channel)
        return m_channel.GetWorkingRows();
    const ScanBindingEntry* row = FindBinding(controlId);
    return row && row->list ? Shown(controlId) : nullptr;
}

std::optional<std::uint16_t> ScanSettingPage::LackedRowSource(int controlId) const {
    if (controlId == m_controls.revert || controlId == m_controls.group || controlId == m_controls.channel)
        return LackedZoneComboSource(m_image);
    if (controlId == m_controls.display && m_controls.displayRow != kZoneCount &&
        !m_image->Holds(kScanRadioInformation))
        return kScanRadioInformation;
    return std::nullopt;
}

// A choice other than the loaded one is decided by what its list was worked
// out of: the store reads that again, so that the edit is judged by it.
void ScanSettingPage::ReadRowSource(int controlId) const {
    if (controlId == m_controls.display) {
        OptionTable offered;
        BuildScanDisplayOptions(&offered, m_image, m_controls.displayRow, kZoneCount);
        return;
    }
    ReadZoneComboSource(m_image);
}

bool ScanSettingPage::HoldsShownSetting(const ScanBindingEntry& row) const {
    if (row.field != nullptr && !HoldsFieldRow(m_image, *row.field, 0))
        return false;
    return (row.controlId != m_controls.group && row.controlId != m_controls.channel) ||
           !LackedRowSource(row.controlId);
}

void ScanSettingPage::LoadFromImage() {
    m_erasedAtLoad.clear();
    m_revert.SetGroupsHeld(!LackedRowSource(m_controls.group));
    for (const ScanBindingEntry& row : m_bindings) {
        if (!HoldsShownSetting(row)) {
            MarkNotHeld(row.controlId);
            continue;
        }
        const std::uint32_t value = row.get(m_image);
        // A setting the radio never had shows blank, whatever its bytes read as.
        if (row.kind == ScanControlKind::Combo && row.field && IsErasedFieldBytes(*row.field, m_image)) {
            m_erasedAtLoad.insert(row.controlId);
            LoadCombo(row, static_cast<std::uint32_t>(kOptionEnd));
        } else if (row.kind == ScanControlKind::Combo)
            LoadCombo(row, value);
        else
            CheckDlgButton(row.controlId, value == 0 ? BST_CHECKED : BST_UNCHECKED);
    }
}

// The Pri Check Time combo is filled from its whole list, so a stored
// "Disable" shows until the user opens the list, which offers its own rows.
void ScanSettingPage::LoadCombo(const ScanBindingEntry& row, std::uint32_t value) {
    FindOptionIndex(value, row.controlId);
    FillComboFromTable(static_cast<CComboBox*>(GetDlgItem(row.controlId)), GetControlOptions(row.controlId),
                       static_cast<int>(value));
    RunLoadedChoice(row.controlId);
}

// The revert choice sets the group combo's link mode and the group fills
// the channel combo; the group combo says nothing while the page loads.
void ScanSettingPage::RunLoadedChoice(int controlId) {
    if (controlId == m_controls.revert)
        m_revert.OnSelChange();
    else if (controlId == m_controls.group)
        m_group.OnSelChange();
    else if (controlId == m_controls.channel)
        m_channel.OnSelChange();
}

void ScanSettingPage::OnLoaded() {
    m_group.SetShowMessages(true);
    m_loadedKeys.clear();
    for (const ScanBindingEntry& row : m_bindings)
        if (row.kind == ScanControlKind::Combo)
            m_loadedKeys[row.controlId] = GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(row.controlId)),
                                                         GetControlOptions(row.controlId));
}

// A combo left blank over a setting that lay erased leaves it erased; any
// other blank combo stores its default. A combo whose rows the data lack
// stores only a row the user chose, as a choice made on the blank.
void ScanSettingPage::StoreToImage() {
    for (const ScanBindingEntry& row : m_bindings) {
        if (IsNotHeld(row.controlId))
            continue;
        const NamedDirectEdit named(m_image, ControlLabelWords(this, row.controlId));
        std::uint32_t value = 0;
        if (row.kind == ScanControlKind::Combo) {
            const int key = GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(row.controlId)),
                                           GetControlOptions(row.controlId));
            if (const std::optional<std::uint16_t> lacked = LackedRowSource(row.controlId)) {
                if (key == m_loadedKeys[row.controlId])
                    continue;
                ReadRowSource(row.controlId);
            }
            if (key == kOptionEnd && m_erasedAtLoad.contains(row.controlId))
                continue;
            value = static_cast<std::uint32_t>(key);
        } else {
            value = IsDlgButtonChecked(row.controlId) == BST_CHECKED ? 0 : 1;
        }
        row.set(m_image, value);
    }
}

// The print table with every check box twice: its caption, then its state.
void ScanSettingPage::BuildHtml(std::string& out, RadioDataImage* image) {
    m_printTable.clear();
    for (const RestrictionEntry* entry = printTable; entry && entry->controlId != kRestrictionEndId;
         ++entry) {
        m_printTable.push_back(*entry);
        if (IsCheckBoxId(entry->controlId))
            m_printTable.push_back(*entry);
    }
    m_printTable.push_back({kRestrictionEndId, 0, nullptr});
    m_checkTextCalls = 0;
    BuildControlTableHtml(out, image, 2, m_printTable.data());
}

void ScanSettingPage::GetControlHtmlText(std::string& out, int controlId) {
    CWnd* control = GetDlgItem(controlId);
    if (IsCheckBoxId(controlId) && control && m_checkTextCalls++ % 2 == 0) {
        out = control->GetWindowText();
        return;
    }
    SettingsPage::GetControlHtmlText(out, controlId);
}
