/*
 * Shows one channel of the radio image in a dialog page of combos, edits and check boxes. The
 * option lists are built first, then ShowChannel reads the channel's fields and selects the
 * matching rows. m_tables links each combo to the table behind its rows, and filling, selecting
 * and reading back go through it. m_channel is zero-based, and a negative value means no channel
 * is shown. Two lists steer what stays empty: m_blankControls for data the image does not hold,
 * and m_unsetControls for stored values the lists cannot show.
 */
#include "channels/info/CCHInfoSub.h"
#include "channels/info/ChannelInfoValues.h"

#include "channels/info/CCHInfoSub_Restraction.h"
#include "channels/info/ChannelInfoEntry.h"
#include "channels/info/ChannelInfoFields.h"
#include "channels/info/ChannelInfoPaneHost.h"
#include "channels/info/ChannelInfoRestriction.h"
#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelInfoOptionTables.h"
#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/digital/ContactQueries.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/radio/FirmwareVersions.h"
#include "data/radio/RadioVariantRules.h"
#include "data/types/HeldReads.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/graphics/CFont.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/ControlClearing.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/help/ContextHelp.h"
#include "ui/restriction/RestrictionEngine.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

using TableOf = OptionTable& (*)();

// The combo table: each option combo and the table it starts with.
struct ComboRow {
    int id;
    TableOf table;
};
// The rows also drive ClearAllControls and FindBlankControls, so a combo missing here is neither
// emptied nor disabled with the rest. A row's table is only the starting one: several combos later
// get a list of the pane's own.
const ComboRow kComboTable[] = {
    {kInfoWn, InfoWidthOptions},
    {kInfoPowerH, TxPowerHighOptions},
    {kInfoPowerL, TxPowerLowOptions},
    {kInfoStandardTxPower, StandardTxPowerModeOptions},
    {kInfoTot, TimeOutTimerOptions},
    {kInfoPenaltyTimer, PenaltyTimerOptions},
    {kInfoReleaseTimer, ReleaseTimerOptions},
    {kInfoAniType, AniTypeOptions},
    {kInfoSdl1200Ani, Sdl1200AniOptions},
    {kInfoSignalingType, InfoSignalingTypeOptions},
    {kInfoSystemNo2, SignalingNumberOptions2},
    {kInfoSystemNo, SignalingNumberOptions},
    {kInfoScanGroup, ScanGroupOptions},
    {kInfoAutoScan, AutoScanOptions},
    {kInfoSqlLevel, SquelchLevelOptions},
    {kInfoVox, VoxModeOptions},
    {kInfoPrivacy, EncryptionModeOptions},
    {kInfoLockOut, LockoutEmptyOptions},
    {kInfoSelectableTone, SelectableToneCodeOptions},
    {kInfoPreEmphasis, PreEmphasisOptions},
    {kInfoDeEmphasis, DeEmphasisOptions},
    {kInfoFlatAfTx, FlatTxOptions},
    {kInfoFlatAfRx, FlatRxOptions},
    {kInfoTxHpf, TxHpfOptions},
    {kInfoTxSpl, TxSplOptions},
    {kInfoRxHpf, RxHpfOptions},
    {kInfoRxSpl, RxSplOptions},
    {kInfoTxPllRef, ChannelTxPllRefOptions},
    {kInfoRxPllRef, ChannelRxPllRefOptions},
    {kInfoDsubAfTxSelect, DsubAfTxSelectOptions},
    {kInfoDsubAfOutput, EnableDisableOptions},
    {kInfoLight, SurveillanceOptions},
    {kInfoBeep, SurveillanceOptions},
    {kInfoSurveilAudio, SurveillanceOptions},
    {kInfoPrxs, PrxsOptions},
    {kInfoAniMonitor, EnableDisableOptions},
    {kInfoDsubAfInputLevel, DsubAfInputLevelOptions},
    {kInfoPriorityMic, PriorityMicOptions},
    {kInfoChStatus, ChannelStatusOptions},
    {kInfoAnnounce, AnnounceOptions},
    {kInfoDigAna, DigitalAnalogOptions},
    {kInfoColorCode, ColorCodeOptions},
    {kInfoRepeaterSlot, TimeSlotOptions},
    {kInfoRxGroupList, RxGroupListOptions},
    {kInfoContactNo, InfoContactNumberOptions},
    {kInfoEmergency, InfoEmergencySystemOptions},
    {kInfoEqualizerFilter, EqRxEnableOptions},
    {kInfoTimingLeader, TimingLeaderOptions},
    {kInfoAutoSearch, InfoAutoSearchOptions},
    {kInfoPower, TxPowerOptions},
    {kInfoMicEqualizer, MicEqualizerOptions},
};

// The edits, their formats, and the check boxes the channel status enables.
const HEditFormat kEditFormats[] = {
    {kInfoTag, 8, 0, 0, kCharModeTag},
    {kInfoRxFrequency, 9, 0, 999.9, kCharModeAny},
    {kInfoTxFrequency, 9, 0, 999.9, kCharModeAny},
    {kInfoSubAudioDec, 7, 0, 0, kCharModeSubAudio},
    {kInfoSubAudioEnc, 7, 0, 0, kCharModeSubAudio},
};
// Clicks are routed one id at a time from this list, which also drives clearing, blanking and
// loading. kInfoScanAllocation is the exception among them: its bit is tested and read apart from
// the channel record.
const int kCheckControls[] = {
    kInfoPowerSaveRx,    kInfoPowerSaveTx,     kInfoClockShiftRx,   kInfoClockShiftTx, kInfoClockShiftOption,
    kInfoCompander,      kInfoPrivateConfirm,  kInfoIntAfShift,     kInfoTxInhibit,    kInfoTa,
    kInfoAllowInterrupt, kInfoTxInterruptFreq, kInfoScanAllocation, kInfoDirectMode};
const int kEditControls[] = {kInfoTag, kInfoRxFrequency, kInfoTxFrequency, kInfoSubAudioDec,
                             kInfoSubAudioEnc};

// A negative height asks Windows for the height of the characters, not of the whole character
// cell.
constexpr LONG kBoldFontHeight = -11;
constexpr LONG kBoldFontWeight = 700;
constexpr BYTE kBoldFontCharset = 128;
constexpr BYTE kBoldFontQuality = 1;
// This contact value is a choice of its own and is shown without asking whether a contact is in
// use. Other values must be at most kLastContact and belong to a contact in use.
constexpr int kDisableContact = 0xFFFF;
constexpr int kLastContact = 127;

// The rows of System No. for a signalling type: the first n rows, or rows 32-35 for type 5.
OptionTable SystemNumberRows(int type) {
    const OptionTable& all = SignalingNumberOptions();
    OptionTable rows;
    int first = 0;
    // Types without a case below get every row that comes before those of type 5.
    int count = kSignalingTypeFiveFirstRow;
    switch (type) {
    case 1:
        count = 8;
        break;
    case 2:
    case 4:
        count = 16;
        break;
    case 3:
        count = 10;
        break;
    case kSignalingType5:
        first = kSignalingTypeFiveFirstRow;
        count = kSignalingTypeFiveRows;
        break;
    default:
        break;
    }
    // The shared table must hold at least first + count rows, as nothing is checked here. The
    // slice has no end row of its own, so one is added for the loops that run until kOptionEnd.
    rows.assign(all.begin() + first, all.begin() + first + count);
    rows.push_back(OptionItem{kOptionEnd, "", ""});
    return rows;
}

// Compares without regard to ASCII case. An empty label matches nothing, not even an empty text,
// so a combo showing no text is not taken for a row without a label.
bool TextIs(const std::string& text, const std::string& label) {
    return !label.empty() && ToLowerAscii(text) == ToLowerAscii(label);
}

} // namespace

CCHInfoSub::CCHInfoSub(RadioDataImage* image, int channel, int context, bool inWindow, CWnd* parent)
    : HPainBaseDlg(kChannelInfoTemplate, parent), m_image(image), m_context(context),
      m_txPllRef(ChannelTxPllRefOptions()), m_rxPllRef(ChannelRxPllRefOptions()), m_channel(channel),
      m_inWindow(inWindow) {
    // m_tables holds bare pointers to first rows, not copies. Code that rebuilds or reassigns a
    // list must store the new pointer, as FillCombo does, or the selection would be looked up in
    // freed rows.
    for (const ComboRow& row : kComboTable)
        m_tables[row.id] = row.table().data();
    // The two PLL reference combos use the pane's own copies, so these entries replace the shared
    // tables the loop has just stored.
    m_tables[kInfoTxPllRef] = m_txPllRef.data();
    m_tables[kInfoRxPllRef] = m_rxPllRef.data();
    ON_CBN_SELCHANGE(kInfoListNo, &CCHInfoSub::OnListSelChange);
    // The ranges go by the numeric value of the ids. A control added with an id outside them gets
    // no focus or change handling from these entries.
    ON_CONTROL_RANGE(EN_KILLFOCUS, kInfoRxFrequency, kInfoSubAudioEnc, &CCHInfoSub::OnEditKillFocus);
    for (int id : kCheckControls)
        ON_CONTROL_RANGE(BN_CLICKED, id, id, &CCHInfoSub::OnCheckClicked);
    ON_CONTROL_RANGE(CBN_SELCHANGE, kInfoWn, kInfoMicEqualizer, &CCHInfoSub::OnComboSelChange);
    ON_CONTROL_RANGE(EN_SETFOCUS, kInfoRxFrequency, kInfoSubAudioEnc, &CCHInfoSub::OnEditSetFocus);
    ON_CONTROL_RANGE(CBN_SETFOCUS, kInfoListNo, kInfoMicEqualizer, &CCHInfoSub::OnControlSetFocus);
    ON_CONTROL_RANGE(BN_SETFOCUS, kInfoListNo, kInfoMicEqualizer, &CCHInfoSub::OnControlSetFocus);
    ON_WM_HELPINFO(&CCHInfoSub::OnHelpInfo);
    ON_WM_VSCROLL(&CCHInfoSub::OnScrollSwallowed);
    ON_WM_HSCROLL(&CCHInfoSub::OnScrollSwallowed);
}

CCHInfoSub::~CCHInfoSub() = default;

// Ties the members to the dialog's controls. Until this has run they have no window, which is why
// TextField tests the handle first.
void CCHInfoSub::DoDataExchange(CDataExchange* pDX) {
    HPainBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kInfoListNo, m_channelCombo);
    DDX_Control(pDX, kInfoTag, m_tagEdit);
    DDX_Control(pDX, kInfoRxFrequency, m_rxEdit);
    DDX_Control(pDX, kInfoTxFrequency, m_txEdit);
    DDX_Control(pDX, kInfoSubAudioDec, m_decEdit);
    DDX_Control(pDX, kInfoSubAudioEnc, m_encEdit);
}

// The order counts: the controls are tied and the tables translated before the lists are built,
// and the lists must exist before a channel can be selected in them.
BOOL CCHInfoSub::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    // A page that opens on a digital channel starts from the master rows of
    // the digital Lock Out list.
    if (m_channel >= 0 && !IsAnalog()) {
        const OptionTable& base = ColorCodeLockoutBaseOptions();
        // Overwrites rows in place without growing the target, so the Lock Out list must have at
        // least as many rows as the master.
        std::copy(base.begin(), base.end(), ColorCodeLockoutOptions().begin());
    }
    // Lock Out has two tables, one per channel kind, and neither is in kComboTable.
    // BuildOptionLists therefore does not translate them, and FillLockOutCombo uses them as they
    // are left here.
    for (OptionTable* table : {&ToneLockoutOptions(), &ColorCodeLockoutOptions()}) {
        SaveOptionBaseTexts(table->data());
        TranslateOptionTable(MakeRid(0, kChannelInfoTemplate, kInfoLockOut), table->data());
    }
    InitDialogControls(this, 0, kChannelInfoTemplate);
    m_tagEdit.SetFormat(kEditFormats[0]);
    m_rxEdit.SetFormat(kEditFormats[1]);
    m_txEdit.SetFormat(kEditFormats[2]);
    m_decEdit.SetFormat(kEditFormats[3]);
    m_encEdit.SetFormat(kEditFormats[4]);
    BuildOptionLists();
    // BuildOptionLists has set the channel combo to m_channel, so this reads back the channel the
    // constructor was given and shows it.
    SelectChannelFromCombo();
    MakeBoldFont();
    return TRUE;
}

// The RX and TX headings in the dialog's face, bold.
void CCHInfoSub::MakeBoldFont() {
    LOGFONT logFont;
    if (CFont* dialogFont = GetFont())
        dialogFont->GetLogFont(&logFont);
    LOGFONT bold;
    std::memcpy(bold.lfFaceName, logFont.lfFaceName, sizeof bold.lfFaceName);
    bold.lfHeight = kBoldFontHeight;
    bold.lfWeight = kBoldFontWeight;
    bold.lfCharSet = kBoldFontCharset;
    bold.lfQuality = kBoldFontQuality;
    // On failure the headings simply keep the font they have.
    if (!m_boldFont.CreateFontIndirect(&bold))
        return;
    // Windows does not take over a font set this way. It has to live as long as the headings use
    // it, hence a member and not a local.
    for (int id : {kInfoRXHeading, kInfoTXHeading})
        if (CWnd* heading = GetDlgItem(id))
            heading->SetFont(&m_boldFont);
}

// ---- Lists ------------------------------------------------------------------

void CCHInfoSub::FillChannelCombo() {
    // The row index is the zero-based channel and the text is one higher: channel 0 is row 0 and
    // reads "1". With m_channel at -1, SetCurSel leaves no row selected.
    m_channelCombo.ResetContent();
    for (int channel = 1; channel <= ChannelCount(); ++channel)
        m_channelCombo.AddString(std::to_string(channel));
    m_channelCombo.SetCurSel(m_channel);
}

// For tables that still need their texts translated; FillCombo is for those already done. The
// translation changes the table passed in, so a shared table changes for its other users too.
void CCHInfoSub::TranslateAndFill(int id, OptionItem* table) {
    SaveOptionBaseTexts(table);
    TranslateOptionTable(MakeRid(0, kChannelInfoTemplate, id), table);
    m_tables[id] = table;
    FillComboFromTable(Combo(id), table, kOptionEnd);
}

// First fills the combos from the shared tables, then replaces some with shorter lists made for
// this radio. It does not load the channel's values, so OnInitDialog and RefreshFromImage call
// SelectChannelFromCombo straight afterwards.
void CCHInfoSub::BuildOptionLists() {
    FillChannelCombo();
    const bool selected = m_channel >= 0;
    // These four adapt shared tables to the image. They run before the loop because it fills the
    // combos from those tables and keeps pointers to their rows.
    FillInfoWidthOptions(m_image);
    FillInfoSignalingTypeOptions(m_image);
    FillInfoContactOptions(m_image);
    FillInfoAutoSearchOptions(m_image);
    for (const ComboRow& row : kComboTable) {
        // These four get their lists further down, from members of the pane.
        if (row.id == kInfoTxPllRef || row.id == kInfoRxPllRef || row.id == kInfoScanGroup ||
            row.id == kInfoAutoScan)
            continue;
        TranslateAndFill(row.id, row.table().data());
    }
    if (selected) {
        // The copy is taken after the loop has translated the shared table, so it carries the
        // translated labels. Dropping a row from the copy leaves the shared table whole for a
        // radio that does support the feature.
        m_aniTypeList = AniTypeOptions();
        if (!IsFirmwareFeatureSupported(m_image))
            m_aniTypeList.erase(
                std::remove_if(m_aniTypeList.begin(), m_aniTypeList.end(),
                               [](const OptionItem& row) { return row.key == kAniTypeTelvex; }),
                m_aniTypeList.end());
        FillCombo(kInfoAniType, m_aniTypeList.data());
        const OptionTable& groups = RxGroupListOptions();
        // The first row is kept without a test. The others stay only if HasLowEntry accepts their
        // key, so the combo's row numbers no longer match the table's; selection must go by key.
        m_rxGroupList.assign(groups.begin(), groups.begin() + 1);
        for (auto row = groups.begin() + 1; row->key != kOptionEnd; ++row)
            if (HasLowEntry(row->key, m_image))
                m_rxGroupList.push_back(*row);
        m_rxGroupList.push_back(OptionItem{kOptionEnd, "", ""});
        FillCombo(kInfoRxGroupList, m_rxGroupList.data());
    }
    // Flat AF(TX) offers its first two rows only.
    const OptionTable& flat = FlatTxOptions();
    m_flatTxList.assign(flat.begin(), flat.begin() + 2);
    m_flatTxList.push_back(OptionItem{kOptionEnd, "", ""});
    FillCombo(kInfoFlatAfTx, m_flatTxList.data());
    ShowControl(kInfoFlatAfTxLabel, true);
    const OptionTable& standard = StandardLabelOptions();
    SaveOptionBaseTexts(const_cast<OptionItem*>(standard.data()));
    TranslateOptionTable(MakeRid(0, kChannelInfoTemplate, kStandardLabelKey), StandardLabelOptions().data());
    // Row 0 of the standard label table goes into both copies, so that table is translated before
    // this loop. Assigning to a copy can move its rows, and FillCombo then stores the new address
    // in m_tables.
    for (auto [id, table, copy] : {std::tuple{kInfoTxPllRef, &ChannelTxPllRefOptions(), &m_txPllRef},
                                   std::tuple{kInfoRxPllRef, &ChannelRxPllRefOptions(), &m_rxPllRef}}) {
        SaveOptionBaseTexts(table->data());
        TranslateOptionTable(MakeRid(0, kChannelInfoTemplate, id), table->data());
        *copy = InfoPllRefCopy(*table, StandardLabelOptions()[0].label);
        FillCombo(id, copy->data());
    }
    FillInfoSignalingTypeOptions(m_image);
    TranslateAndFill(kInfoSignalingType, InfoSignalingTypeOptions().data());
    // Here the pane's own list is translated, not the shared scan group table.
    m_scanGroupList = InfoScanGroupList(m_image);
    TranslateAndFill(kInfoScanGroup, m_scanGroupList.data());
    FillAutoScanCombo();
    FillPowerHCombo();
    ApplyRestriction();
}

void CCHInfoSub::FillAutoScanCombo() {
    SaveOptionBaseTexts(AutoScanOptions().data());
    TranslateOptionTable(MakeRid(0, kChannelInfoTemplate, kInfoAutoScan), AutoScanOptions().data());
    // LoadControls calls this again for each channel it shows, so the list is rebuilt each time
    // and FillCombo renews its pointer.
    m_autoScanList = InfoAutoScanList(m_image);
    FillCombo(kInfoAutoScan, m_autoScanList.data());
}

// The table must outlive its use in the combo, because m_tables keeps the pointer for later
// selecting and reading back. That is why the shortened lists are members and not locals.
void CCHInfoSub::FillCombo(int id, const OptionItem* table) {
    m_tables[id] = table;
    FillComboFromTable(Combo(id), table, kOptionEnd);
}

void CCHInfoSub::FillLockOutCombo() {
    if (m_channel < 0)
        return;
    // The stored two bits are the same for both kinds of channel, but the rows they select differ,
    // so the list has to be changed before the key is selected.
    OptionTable& table = IsAnalog() ? ToneLockoutOptions() : ColorCodeLockoutOptions();
    FillCombo(kInfoLockOut, table.data());
    SelectComboKey(table.data(), static_cast<int>(ReadInfoBits(m_image, m_channel, 4, 4, 5)), kInfoLockOut);
}

// Until the list is filled for the channel's new kind it shows the choice
// made for the old one.
void CCHInfoSub::ClearLockOutOfOtherKind() {
    // Must run after the record has its new kind and before FillLockOutCombo, while the combo
    // still shows the old text. For a channel that is now analog, a text equal to row 2 or 3 of
    // the digital table resets Lock Out to 0. Rows 0 and 1 are not tested, so those choices stay.
    const std::string shown = GetComboSelText(Combo(kInfoLockOut));
    const OptionTable& base = ColorCodeLockoutBaseOptions();
    const OptionTable& tone = ToneLockoutOptions();
    const bool offered = IsAnalog() ? !(TextIs(shown, base[2].label) || TextIs(shown, base[3].label))
                                    : !(TextIs(shown, tone[2].label) || TextIs(shown, tone[3].label));
    if (!offered)
        SetChannelLockOut(m_image, m_channel, 0);
}

void CCHInfoSub::FillPrxsCombo() {
    if (m_channel < 0)
        return;
    const OptionTable& all = PrxsOptions();
    // An analog channel is offered the first two rows, a digital one only the first.
    m_prxsList.assign(all.begin(), all.begin() + (IsAnalog() ? 2 : 1));
    m_prxsList.push_back(OptionItem{kOptionEnd, "", ""});
    FillCombo(kInfoPrxs, m_prxsList.data());
    const std::uint32_t prxs = ReadInfoBits(m_image, m_channel, 4, 18, 19);
    // The field can hold 0 to 3. Value 3 is marked unset here; a lower value without a row in the
    // shortened list is marked by SelectComboKey.
    if (prxs <= 2)
        SelectComboKey(m_prxsList.data(), static_cast<int>(prxs), kInfoPrxs);
    else
        m_unsetControls.push_back(kInfoPrxs);
}

void CCHInfoSub::FillSystemNoCombo() {
    if (m_channel < 0)
        return;
    // Four bits can hold 0 to 15. Whatever lies above type 5 is folded into the single value 255
    // before the list is chosen.
    std::uint32_t type = ReadInfoBits(m_image, m_channel, 4, 20, 23);
    if (type > kSignalingType5)
        type = 255;
    if (type == kSignalingNone) {
        m_systemNoList = CheckOptions();
        FillCombo(kInfoSystemNo, m_systemNoList.data());
        SelectComboKey(m_systemNoList.data(), 0, kInfoSystemNo);
        EnableControl(kInfoSystemNo, false);
        return;
    }
    m_systemNoList = SystemNumberRows(static_cast<int>(type));
    FillCombo(kInfoSystemNo, m_systemNoList.data());
    const std::uint32_t number = ReadInfoBits(m_image, m_channel, 23, 0, 7);
    // A larger number leaves the combo without a selection and does not go through
    // m_unsetControls.
    if (number <= 31)
        SelectComboKey(m_systemNoList.data(), static_cast<int>(number), kInfoSystemNo);
    else
        Combo(kInfoSystemNo)->SetCurSel(-1);
    // Only a channel in use can have its number changed. EnableControl also keeps the combo
    // disabled when the record is not held.
    EnableControl(kInfoSystemNo, IsUsed());
}

void CCHInfoSub::FillEmergencySystemCombo() {
    if (m_channel < 0)
        return;
    OptionTable& table = InfoEmergencySystemOptions();
    SaveOptionBaseTexts(table.data());
    TranslateOptionTable(MakeRid(0, kChannelInfoTemplate, kInfoEmergency), table.data());
    const bool analog = IsAnalog();
    // A digital channel is not offered the first row. The copy runs to the table's end and so
    // brings the end row along, unlike the lists above that need one added.
    m_emergencyList.assign(table.begin() + (analog ? 0 : 1), table.end());
    FillCombo(kInfoEmergency, m_emergencyList.data());
    SelectComboKey(m_emergencyList.data(), static_cast<int>(RecordByte(11)), kInfoEmergency);
}

// The m_tables loop in LoadControls leaves this combo out, so its value, bits 26 and 27 of word 0,
// is selected here. Without a channel only the list is filled.
void CCHInfoSub::FillPowerHCombo() {
    FillCombo(kInfoPowerH, TxPowerHighOptions().data());
    if (m_channel >= 0)
        SelectComboKey(TxPowerHighOptions().data(), static_cast<int>(RecordBits(0, 26, 27)), kInfoPowerH);
}

void CCHInfoSub::FillColorCodeCombo(bool withoutFifteen) {
    const OptionTable& all = ColorCodeOptions();
    m_colorCodeList.assign(all.begin(), all.end());
    // LoadControls asks for this on a digital channel in direct mode. If the record still holds
    // the highest code, SelectComboKey finds no row and marks the combo unset.
    if (withoutFifteen)
        m_colorCodeList.erase(
            std::remove_if(m_colorCodeList.begin(), m_colorCodeList.end(),
                           [](const OptionItem& row) { return row.key == kHighestColorCode; }),
            m_colorCodeList.end());
    SaveOptionBaseTexts(m_colorCodeList.data());
    TranslateOptionTable(MakeRid(0, kChannelInfoTemplate, kInfoColorCode), m_colorCodeList.data());
    FillCombo(kInfoColorCode, m_colorCodeList.data());
    // Byte 32 holds two codes of four bits, and the combo shows the larger: 0x3A gives low 10 and
    // high 3, so 10 is shown.
    const std::uint32_t low = RecordByte(32) & 0x0F;
    const std::uint32_t high = RecordByte(32) >> 4;
    SelectComboKey(m_colorCodeList.data(), static_cast<int>(std::max(low, high)), kInfoColorCode);
}

// ---- Showing a channel ------------------------------------------------------

void CCHInfoSub::SelectChannelFromCombo() {
    // With no row selected GetCurSel gives -1, which makes ShowChannel empty the page.
    ShowChannel(m_channelCombo.GetCurSel());
}

// Drops the channel first, so that IsUsed is false from here on. The channel combo is in none of
// the three lists and stays usable, which lets the user pick a channel again.
void CCHInfoSub::ClearAllControls() {
    m_channel = -1;
    for (int id : kCheckControls) {
        SetCheck(id, false);
        EnableControl(id, false);
    }
    for (int id : kEditControls) {
        SetDlgItemTextString(this, id, "");
        EnableControl(id, false);
    }
    for (const ComboRow& row : kComboTable) {
        if (CComboBox* combo = Combo(row.id))
            combo->SetCurSel(-1);
        EnableControl(row.id, false);
    }
}

// The steps depend on each other. m_unsetControls is emptied first because the fill methods add to
// it, and the blank controls are found before loading because LoadControls and EnableControl ask
// for them. Enabling comes after the values are in place, since what is enabled can depend on
// them.
void CCHInfoSub::ShowChannel(int channel) {
    m_unsetControls.clear();
    m_channel = channel;
    if (channel < 0) {
        m_blankControls.clear();
        EnableControl(kInfoChStatus, false);
        ClearAllControls();
        return;
    }
    m_blankControls = FindBlankControls();
    LoadControls();
    // SelectComboKey puts a combo on its first row when it finds no match. Clearing here, after
    // loading, keeps that row from passing for the stored value.
    ClearDialogControls(this, m_unsetControls);
    ClearDialogControls(this, m_blankControls);
    EnableForChannel();
    // Comes last so that nothing enabled by the step before leaves a control open whose data the
    // image does not hold.
    DisableBlankControls();
    if (BesideGroupList())
        ReportToGroupList();
}

// Status, scan allocation and tag are each tested on their own, since they can be held or absent
// apart from the record. The other controls stand or fall with the record: if only the tag is
// held, the tag edit stays live and the record's controls are blank.
std::vector<int> CCHInfoSub::FindBlankControls() const {
    std::vector<int> blank;
    const auto blankUnless = [&blank](int id, bool held) {
        if (!held)
            blank.push_back(id);
    };
    // A channel is never switched on or off without its record.
    blankUnless(kInfoChStatus, HoldsChAllocBit(m_image, m_channel) && HoldsChannelRecord(m_image, m_channel));
    blankUnless(kInfoScanAllocation, HoldsScanAllocBit(m_image, m_channel));
    blankUnless(kInfoTag, HoldsChannelTag(m_image, m_channel));
    // With the record held, only those three settings can be blank.
    if (HoldsChannelRecord(m_image, m_channel))
        return blank;
    for (const ComboRow& row : kComboTable)
        if (row.id != kInfoChStatus)
            blank.push_back(row.id);
    for (int id : kCheckControls)
        if (id != kInfoScanAllocation)
            blank.push_back(id);
    for (int id : kEditControls)
        if (id != kInfoTag)
            blank.push_back(id);
    return blank;
}

void CCHInfoSub::DisableBlankControls() {
    for (int id : m_blankControls)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(FALSE);
}

bool CCHInfoSub::IsBlankControl(int id) const {
    return std::find(m_blankControls.begin(), m_blankControls.end(), id) != m_blankControls.end();
}

std::optional<NamedDirectEdit> CCHInfoSub::NameChange(int id) {
    // std::in_place builds the edit directly inside the optional, so NamedDirectEdit need not be
    // copied or moved.
    return std::optional<NamedDirectEdit>(std::in_place, m_image, SettingName(id));
}

// A setting's label stands just before its control in the template; the RX
// and TX frequencies share theirs, under the column headings.
std::string CCHInfoSub::SettingName(int id) {
    // This relies on the order of the controls in the template. A control placed between a label
    // and its field would lend its own text to the setting's name. If the control or its
    // predecessor is missing, the words are empty.
    CWnd* control = GetDlgItem(id);
    CWnd* label = control != nullptr ? control->GetWindow(GW_HWNDPREV) : nullptr;
    std::string words = label != nullptr ? label->GetWindowText() : std::string();
    if (id == kInfoRxFrequency || id == kInfoTxFrequency)
        words = GetDlgItemText(id == kInfoRxFrequency ? kInfoRXHeading : kInfoTXHeading) + " " + words;
    return SettingOfChannel(words, m_channel);
}

// Showing a channel puts it into no group: the list only hears which
// channel shows.
void CCHInfoSub::ReportToGroupList() {
    if (HPainBaseDlg* list = GroupList())
        list->OnChannelChanged(m_channel);
}

// A channel in use the user chose goes into the group list's selected row
// when that row is empty.
void CCHInfoSub::FillEmptyGroupRow() {
    // The group list counts only while the pane sits beside it; otherwise list is null and nothing
    // is written.
    HPainBaseDlg* list = BesideGroupList() ? GroupList() : nullptr;
    if (list != nullptr && IsUsed() && list->IsSelectedRowEmpty())
        list->SetSelectedRowChannel(m_channel);
}

HPainBaseDlg* CCHInfoSub::GroupList() {
    ChannelInfoPaneHost* host = GetChannelInfoPaneHost();
    return host ? host->GroupListPane() : nullptr;
}

// Loads in an order that matters: lists that depend on the channel's kind are rebuilt before the
// loop over m_tables, so the loop selects in the new tables. Values made of several fields, or
// with a rule of their own, are set by hand around it.
void CCHInfoSub::LoadControls() {
    SelectComboKey(ComboTable(kInfoChStatus), GetChAllocBit(m_image, m_channel), kInfoChStatus);
    // Both low bits must be set for the combo to show analog.
    const bool analog = RecordBits(0, 0, 1) == 3;
    SelectComboKey(ComboTable(kInfoDigAna), analog ? 1 : 0, kInfoDigAna);
    // A digital channel is narrow, whatever an older record holds.
    SelectComboKey(ComboTable(kInfoWn), analog ? static_cast<int>(RecordBits(0, 2, 3)) : kNarrow, kInfoWn);
    // A tag the data do not hold shows blank, as the grid shows it.
    m_tagEdit.SetWindowText(IsBlankControl(kInfoTag) ? std::string() : ReadChannelTag(m_image, m_channel));
    FillPrxsCombo();
    FillEmergencySystemCombo();
    FillColorCodeCombo(!IsAnalog() && IsDirectMode());
    // The contact number is stored low byte first: bytes 0x05 and 0x00 give 5, and 0xFF twice
    // gives kDisableContact.
    const std::uint32_t contact = RecordByte(36) | (RecordByte(37) << 8);
    if (contact == kDisableContact || (contact <= kLastContact && IsContactInUse(m_image, contact)))
        SelectComboKey(ComboTable(kInfoContactNo), static_cast<int>(contact), kInfoContactNo);
    else
        m_unsetControls.push_back(kInfoContactNo);
    // A combo without a field description is skipped here. System No. and high power are skipped
    // as well because their own fill methods below select the value.
    for (const auto& [id, table] : m_tables) {
        const InfoField* field = FindInfoComboField(id);
        if (field == nullptr || id == kInfoSystemNo || id == kInfoPowerH)
            continue;
        const std::uint32_t value = ReadInfoField(m_image, m_channel, *field);
        // A negative limit means the value is not checked. With a limit of 2, a stored 3 marks the
        // combo unset and no row is looked up.
        if (field->limit >= 0 && value > static_cast<std::uint32_t>(field->limit))
            m_unsetControls.push_back(id);
        else
            SelectComboKey(table, static_cast<int>(value), id);
    }
    FillSystemNoCombo();
    FillAutoScanCombo();
    const std::uint32_t autoScan = RecordBits(1, 6, 7);
    // The two bits can also hold 3, which is not looked up but marked unset.
    if (autoScan <= 2)
        SelectComboKey(m_autoScanList.data(), static_cast<int>(autoScan), kInfoAutoScan);
    else
        m_unsetControls.push_back(kInfoAutoScan);
    // The key joins two fields, the two bits as the high part and byte 10 as the low: 1 and 5 give
    // 1 * 256 + 5 = 261. The table's keys must be built the same way.
    SelectComboKey(ComboTable(kInfoAnnounce), static_cast<int>(RecordBits(2, 13, 14) * 256 + RecordByte(10)),
                   kInfoAnnounce);
    // Also a joined key: the single bit at byte 44 adds 256 to byte 45, so a set bit with 3 gives
    // 259.
    SelectComboKey(ComboTable(kInfoAutoSearch),
                   static_cast<int>(ReadInfoBits(m_image, m_channel, 44, 2, 2) * 256 + RecordByte(45)),
                   kInfoAutoSearch);
    // With bit 25 clear the key is 0, whatever bits 26 and 27 hold.
    SelectComboKey(ComboTable(kInfoPower),
                   RecordBits(0, 25, 25) != 0 ? static_cast<int>(RecordBits(0, 26, 27)) : 0, kInfoPower);
    FillPowerHCombo();
    for (int id : kCheckControls) {
        if (const InfoField* field = FindInfoCheckField(id))
            SetCheck(id, (ReadInfoField(m_image, m_channel, *field) != 0) != (field->limit != 0));
    }
    // A clear bit means the channel is allocated to the scan, so the box is ticked for 0.
    SetCheck(kInfoScanAllocation, GetScanAllocBit(m_image, m_channel) == 0);
    LoadFrequencies();
    LoadSubAudio();
    FillLockOutCombo();
}

// A digital channel in direct mode sends where it listens: its TX field
// shows the RX frequency.
void CCHInfoSub::LoadFrequencies() {
    const std::string rx = InfoFrequencyText(GetChannelRxFrequency(m_image, m_channel));
    m_rxEdit.SetWindowText(rx);
    // Tested before the inhibit bit, so a digital channel in direct mode shows the RX frequency
    // even when bit 4 is set. Otherwise that bit replaces the stored TX frequency with the inhibit
    // text.
    if (!IsAnalog() && IsDirectMode())
        m_txEdit.SetWindowText(rx);
    else
        m_txEdit.SetWindowText(RecordBits(0, 4, 4) != 0
                                   ? std::string(TxInhibitFrequencyText)
                                   : InfoFrequencyText(GetChannelTxFrequency(m_image, m_channel)));
}

void CCHInfoSub::LoadSubAudio() {
    // The flag chooses the side: true reads the decode value, false the encode value.
    m_decEdit.SetWindowText(InfoSubAudioText(m_image, m_channel, true));
    m_encEdit.SetWindowText(InfoSubAudioText(m_image, m_channel, false));
}

// Gives the pane's own edit object for an id, or null for an id that is none of the five or whose
// edit has no window yet.
HEditBase* CCHInfoSub::TextField(int id) {
    HEditBase* const fields[] = {&m_tagEdit, &m_rxEdit, &m_txEdit, &m_decEdit, &m_encEdit};
    for (HEditBase* edit : fields)
        if (edit->GetSafeHwnd() && edit->GetDlgCtrlID() == id)
            return edit;
    return nullptr;
}

// ---- Restriction --------------------------------------------------------------

void CCHInfoSub::ApplyRestriction() {
    // The rules object lives only for this call and works on the pane through the pointer it is
    // given, so it is made anew with the current channel. Blank controls are disabled again
    // afterwards, in case a rule enabled one.
    CCHInfoSub_Restraction rules(this, m_image, m_channel, m_context);
    ApplyRestrictionTable(GetRadioVariant(m_image), ChannelInfoRestrictionTable(), &rules);
    DisableBlankControls();
}

// Works like ApplyRestriction but with the bandwidth table alone, so the full restriction table is
// not run again.
void CCHInfoSub::ApplyBandwidthRule() {
    CCHInfoSub_Restraction rules(this, m_image, m_channel, m_context);
    ApplyRestrictionTable(GetRadioVariant(m_image), ChannelInfoBandwidthRuleTable(), &rules);
    DisableBlankControls();
}

// ---- Pane operations ----------------------------------------------------------

void CCHInfoSub::RefreshFromImage() {
    // Before the window exists there is nothing to fill; OnInitDialog builds the lists from the
    // image later.
    if (!GetSafeHwnd())
        return;
    // The lists depend on the image, so they are rebuilt before the channel is read again.
    // FillChannelCombo selects the same channel; if the new list is too short for it, no row is
    // selected and the page is emptied.
    BuildOptionLists();
    SelectChannelFromCombo();
}

int CCHInfoSub::GetCurrentChannel() {
    return m_channel;
}

void CCHInfoSub::OnChannelChanged(int channel) {
    // A change to another channel does not touch this page. Only the channel on show is loaded
    // again.
    if (channel == m_channel && m_channel >= 0)
        ShowChannel(m_channel);
}

void CCHInfoSub::GoToFirstCell() {
    if (CWnd* first = GetWindow(GW_CHILD))
        GotoDlgCtrl(first);
}

// True only for a pane that is not in a window of its own, while the host's main pane is in mode
// 1.
bool CCHInfoSub::BesideGroupList() const {
    const ChannelInfoPaneHost* host = GetChannelInfoPaneHost();
    return !m_inWindow && host && host->MainPaneMode() == 1;
}

void CCHInfoSub::NextChannel() {
    const int count = m_channelCombo.GetCount();
    if (count <= 0)
        return;
    const int row = m_channelCombo.GetCurSel();
    // Wraps from the last row to the first: with 10 rows, row 9 goes to 0. With no selection, -1 +
    // 1 also gives row 0.
    m_channelCombo.SetCurSel(row + 1 >= count ? 0 : row + 1);
    // SetCurSel sends no selection message, so the channel has to be shown by an explicit call.
    SelectChannelFromCombo();
}

void CCHInfoSub::PreviousChannel() {
    const int row = m_channelCombo.GetCurSel();
    // Both the first row and no selection lead to the last channel.
    m_channelCombo.SetCurSel(row <= 0 ? ChannelCount() - 1 : row - 1);
    SelectChannelFromCombo();
}

// ---- Small helpers --------------------------------------------------------------

int CCHInfoSub::ChannelCount() const {
    return ListedChannelCount(m_image);
}

std::uint32_t CCHInfoSub::RecordByte(int offset) const {
    return ReadInfoBits(m_image, m_channel, offset, 0, 7);
}

std::uint32_t CCHInfoSub::RecordBits(int word, int low, int high) const {
    // word counts units of four bytes, and low and high are both included: RecordBits(1, 6, 7)
    // reads two bits starting from byte 4.
    return ReadInfoBits(m_image, m_channel, word * 4, low, high);
}

bool CCHInfoSub::IsAnalog() const {
    return RecordBits(0, 0, 0) != 0;
}

bool CCHInfoSub::IsUsed() {
    // The allocation bit is inverted: 0 means in use. The test for a channel comes first, so the
    // bit is not read for channel -1.
    return m_channel >= 0 && GetChAllocBit(m_image, m_channel) == 0;
}

// The record keeps the direct-mode bit clear in direct mode.
bool CCHInfoSub::IsDirectMode() const {
    return ReadInfoBits(m_image, m_channel, 34, 2, 2) == 0;
}

CComboBox* CCHInfoSub::Combo(int id) {
    // The cast is unchecked, so id must name a combo box. The result is null when the dialog has
    // no such control, and callers that may meet that case test for it.
    return id == kInfoListNo ? &m_channelCombo : static_cast<CComboBox*>(GetDlgItem(id));
}

const OptionItem* CCHInfoSub::ComboTable(int id) const {
    const auto found = m_tables.find(id);
    return found == m_tables.end() ? nullptr : found->second;
}

int CCHInfoSub::ComboKey(int id) {
    // Right only while m_tables holds the table the combo was filled from, since the selected row
    // is turned back into a key through it.
    return GetComboSelKey(Combo(id), ComboTable(id));
}

// Finds the combo row by counting, because rows with an empty label are not shown and take no
// index. With keys 0, 1, 2 and the label of key 0 empty, key 2 is the third table row but combo
// row 1.
void CCHInfoSub::SelectComboKey(const OptionItem* table, int key, int id) {
    CComboBox* combo = Combo(id);
    if (combo == nullptr || table == nullptr)
        return;
    int shown = 0;
    for (const OptionItem* row = table; row->key != kOptionEnd; ++row) {
        if (row->key == key) {
            combo->SetCurSel(shown);
            return;
        }
        if (!row->label.empty())
            ++shown;
    }
    // No row has this key. The combo falls back to its first row, and the mark lets ShowChannel
    // clear it afterwards.
    m_unsetControls.push_back(id);
    combo->SetCurSel(0);
}

void CCHInfoSub::EnableControl(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable && !IsBlankControl(id) ? TRUE : FALSE);
}

void CCHInfoSub::ShowControl(int id, bool show) {
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CCHInfoSub::SetCheck(int id, bool checked) {
    CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool CCHInfoSub::IsChecked(int id) {
    return IsDlgButtonChecked(id) == BST_CHECKED;
}
