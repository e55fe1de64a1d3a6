#include "signalling/CDtmfDialingDlg.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "signalling/CDtmfDialingDlg_Restraction.h"
#include "signalling/DtmfOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/restriction/RestrictionEngine.h"

namespace {

constexpr std::uint32_t kErasedByte = 0xFF;

using D = CDtmfDialingDlg;

constexpr ComboEntry kCombos[] = {
    {D::kKeypad, DtmfDialKeypadOptions},       {D::kSideTone, DtmfDialSideToneOptions},
    {D::kPauseCode, DtmfDialPauseCodeOptions}, {D::kPauseTime, DtmfDialPauseTimeOptions},
    {D::kDelayTime, DtmfDialDelayTimeOptions}, {D::kSpeed, DtmfDialSpeedOptions},
    {D::kSplitCode, DtmfDialSplitCodeOptions},
};

// The pause code and time are loaded and stored by the dialog itself.
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingEntry kBindings[] = {
    {D::kKeypad, kCombo, GetSpeedDialByte0Bit0, SetSpeedDialByte0Bit0},
    {D::kSideTone, kCombo, GetSpeedDialByte0Bit1, SetSpeedDialByte0Bit1},
    {D::kDelayTime, kCombo, GetSpeedDialByte2, SetSpeedDialByte2},
    {D::kSpeed, kCombo, GetSpeedDialByte3, SetSpeedDialByte3},
    {D::kSplitCode, kCombo, GetSpeedDialByte0Bit3, SetSpeedDialByte0Bit3},
};

constexpr HEditFormat Code(int n) {
    return {D::kFirstCode + n, D::kCodeDigits, 0, 0, kCharModeDtmf};
}
constexpr HEditFormat Name(int n) {
    return {D::kFirstName + n, D::kNameLength, 0, 0, kCharModeTag};
}
constexpr HEditFormat kEditFormats[] = {
    Code(0), Code(1), Code(2), Code(3), Code(4), Code(5), Code(6), Code(7), Code(8), Code(9),
    Name(0), Name(1), Name(2), Name(3), Name(4), Name(5), Name(6), Name(7), Name(8), Name(9),
};

// Code 5 hands the control to the dialog's rule; 3 hides and disables.
constexpr VariantCodes kRule = CodesByVariant(5, 5, 5, 5, 5);
constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kSetting[] = {kRule, kShown, kShown, kShown, kShown, kShown};
constexpr VariantCodes kTagHeading = CodesByVariant(5, 0, 5, 5, 5);
constexpr VariantCodes kCodeRow[] = {kRule, kRule, kRule, kRule, kRule, kRule, kRule, kRule, kRule, kRule};
constexpr VariantCodes kSplitCode = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kFullRow = kShown;

#define HS_SETTING_ROWS(n, label, control)                                                                   \
    {label, 0, kSetting[n].codes}, {                                                                         \
        control, 1, kSetting[n].codes                                                                        \
    }
#define HS_CODE_ROWS(n)                                                                                      \
    {D::kFirstCodeLabel + (n), 0, kCodeRow[n].codes}, {D::kFirstCode + (n), 1, kCodeRow[n].codes}, {         \
        D::kFirstName + (n), 1, kCodeRow[n].codes                                                            \
    }

// The combos with their labels, printed as the main table.
#define HS_COMBO_ROWS                                                                                        \
    HS_SETTING_ROWS(0, IDC_DTMF_DIALING_KEYPAD_LABEL, D::kKeypad),                                           \
        HS_SETTING_ROWS(1, IDC_DTMF_DIALING_SIDE_TONE_MONITOR_LABEL, D::kSideTone),                          \
        HS_SETTING_ROWS(2, IDC_DTMF_DIALING_PAUSE_CODE_LABEL, D::kPauseCode),                                \
        HS_SETTING_ROWS(3, IDC_DTMF_DIALING_PAUSE_TIME_LABEL, D::kPauseTime),                                \
        HS_SETTING_ROWS(4, IDC_DTMF_DIALING_DELAY_TIME_LABEL, D::kDelayTime),                                \
        HS_SETTING_ROWS(5, IDC_DTMF_DIALING_SPEED_LABEL, D::kSpeed)
#define HS_CODE_LIST                                                                                         \
    HS_CODE_ROWS(0), HS_CODE_ROWS(1), HS_CODE_ROWS(2), HS_CODE_ROWS(3), HS_CODE_ROWS(4), HS_CODE_ROWS(5),    \
        HS_CODE_ROWS(6), HS_CODE_ROWS(7), HS_CODE_ROWS(8), HS_CODE_ROWS(9)

constexpr RestrictionEntry kRestriction[] = {
    HS_COMBO_ROWS,
    {D::kTagHeading, 0, kTagHeading.codes},
    HS_CODE_LIST,
    {IDC_DTMF_DIALING_SPLIT_CODE_LABEL, 0, kSplitCode.codes},
    {D::kSplitCode, 1, kSplitCode.codes},
    {kRestrictionEndId, 0, nullptr},
};
constexpr RestrictionEntry kMainPrint[] = {
    HS_COMBO_ROWS,
    {D::kFullRowId, 1, kFullRow.codes},
    {kRestrictionEndId, 0, nullptr},
};
constexpr RestrictionEntry kCodePrint[] = {
    HS_CODE_LIST,
    {kRestrictionEndId, 0, nullptr},
};
constexpr RestrictionEntry kTagHeadingRow = {D::kTagHeading, 0, kTagHeading.codes};

#undef HS_SETTING_ROWS
#undef HS_CODE_ROWS
#undef HS_COMBO_ROWS
#undef HS_CODE_LIST

} // namespace

CDtmfDialingDlg::CDtmfDialingDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kBindings, kEditFormats, kRestriction}, "DTMF_Dialing"),
      m_pauseCode(&m_pauseTime, [this] { OnPauseCodeChange(); }) {
    m_hasRelatedWindow = false;
    ON_CBN_SELCHANGE(kPauseTime, &CDtmfDialingDlg::OnPauseTimeChange);
}

void CDtmfDialingDlg::DoDataExchange(CDataExchange* pDX) {
    for (int n = 0; n < kCodeCount; ++n)
        DDX_Control(pDX, kFirstCode + n, m_codes[static_cast<std::size_t>(n)]);
    DDX_Control(pDX, kPauseTime, m_pauseTime);
    DDX_Control(pDX, kPauseCode, m_pauseCode);
}

std::unique_ptr<CRestraction> CDtmfDialingDlg::MakeRestraction() {
    return std::make_unique<CDtmfDialingDlg_Restraction>(this, m_image);
}

// The two linked combos list their own working rows of the translated tables.
void CDtmfDialingDlg::FillCombos() {
    SettingsDialog::FillCombos();
    m_pauseCode.SetTable(SettingsDialog::GetControlOptions(kPauseCode));
    m_pauseTime.SetTable(SettingsDialog::GetControlOptions(kPauseTime));
}

const OptionItem* CDtmfDialingDlg::GetControlOptions(int controlId) {
    if (controlId == kPauseCode)
        return m_pauseCode.GetWorkingRows();
    if (controlId == kPauseTime)
        return m_pauseTime.GetWorkingRows();
    return SettingsDialog::GetControlOptions(controlId);
}

int CDtmfDialingDlg::NameTag(int n) {
    const std::uint32_t tag = GetSpeedDialTagNumber(m_image, n);
    return tag >= static_cast<std::uint32_t>(kCustomTagCount) ? kFirstNameTag + n : static_cast<int>(tag);
}

std::string CDtmfDialingDlg::ShownName(int n) {
    std::uint8_t tag[kTagNameSize];
    const int length = GetCustomTagText(m_image, NameTag(n), tag);
    return PadText(length, tag, kNameLength);
}

void CDtmfDialingDlg::LoadFromImage() {
    for (int n = 0; n < kCodeCount; ++n) {
        const auto row = static_cast<std::uint32_t>(n);
        // A name is found through its tag number.
        if (!HoldsOwnSetting(kFirstName + n, kField_SpeedDialTagNumber, row) ||
            !HoldsCustomTag(m_image, NameTag(n)))
            MarkNotHeld(kFirstName + n);
        if (!HoldsOwnSetting(kFirstCode + n, kField_SpeedDialCodeDigit, row))
            continue;
        std::uint8_t digits[kCodeDigits];
        for (int d = 0; d < kCodeDigits; ++d)
            digits[d] = static_cast<std::uint8_t>(GetSpeedDialCodeDigit(m_image, n, d));
        SetDtmfEditCodes(&m_codes[static_cast<std::size_t>(n)], digits, kCodeDigits);
    }
    for (int n = 0; n < kCodeCount; ++n)
        if (!IsNotHeld(kFirstName + n))
            SetDlgItemText(kFirstName + n, ShownName(n));
    SettingsDialog::LoadFromImage();
    HoldsOwnSetting(kPauseCode, GetSpeedDialByte4);
    HoldsOwnSetting(kPauseTime, GetSpeedDialByte1);
    const int pauseCode = GetSpeedDialByte0Bit2(m_image) != 0 ? DTMFPauseCodeCombo::kDisable
                                                              : static_cast<int>(GetSpeedDialByte4(m_image));
    m_pauseCode.SetCurSel(FindOptionIndex(static_cast<std::uint32_t>(pauseCode), kPauseCode));
    m_loadedPauseCode = m_pauseCode.GetSelectedKey();
    // The dialog is not shown yet: this only lists or empties the pause times.
    m_pauseCode.OnSelChange();
    m_pauseTimeValue = static_cast<int>(GetSpeedDialByte1(m_image));
    m_pauseTime.SetCurSel(FindOptionIndex(static_cast<std::uint32_t>(m_pauseTimeValue), kPauseTime));
}

void CDtmfDialingDlg::OnPauseCodeChange() {
    if (m_pauseCode.GetSelectedKey() != DTMFPauseCodeCombo::kDisable)
        m_pauseTime.SelectKey(m_pauseTimeValue);
}

void CDtmfDialingDlg::OnPauseTimeChange() {
    const int key = m_pauseTime.GetSelectedKey();
    if (key != kOptionEnd)
        m_pauseTimeValue = key;
}

// Each code and name is named as the screen shows it ("DTMF Code 2",
// "TAG of DTMF Code 2") for the box that tells a refused OK.
void CDtmfDialingDlg::StoreToImage() {
    const std::string tag = GetDlgItemText(IDC_DTMF_DIALING_TAG_HEADING);
    for (int n = 0; n < kCodeCount; ++n) {
        const std::string code = ControlLabelWords(this, kFirstCode + n);
        if (!IsNotHeld(kFirstCode + n))
            StoreCode(n, code);
        const NamedDirectEdit named(m_image, SettingOfRow(tag, code));
        if (!IsNotHeld(kFirstName + n))
            StoreName(n);
    }
    if (!IsNotHeld(kPauseCode)) {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kPauseCode));
        // An erased pause code left as it showed stays erased.
        if (m_pauseCode.GetSelectedKey() != m_loadedPauseCode || GetSpeedDialByte4(m_image) != kErasedByte)
            StorePauseCode(m_pauseCode.GetSelectedKey());
    }
    if (!IsNotHeld(kPauseTime)) {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kPauseTime));
        SetSpeedDialByte1(m_image, static_cast<std::uint32_t>(m_pauseTimeValue));
    }
    SettingsDialog::StoreToImage();
}

void CDtmfDialingDlg::StoreCode(int n, const std::string& words) {
    const NamedDirectEdit named(m_image, words);
    std::uint8_t digits[kCodeDigits];
    std::fill(std::begin(digits), std::end(digits), 0xFF);
    GetDtmfEditCodes(digits, kCodeDigits, &m_codes[static_cast<std::size_t>(n)]);
    for (int d = 0; d < kCodeDigits; ++d)
        SetSpeedDialCodeDigit(m_image, n, d, digits[d]);
}

// A blank name gives a record without a tag none.
void CDtmfDialingDlg::StoreName(int n) {
    const std::string text = GetDlgItemText(kFirstName + n);
    if (GetSpeedDialTagNumber(m_image, n) >= static_cast<std::uint32_t>(kCustomTagCount) &&
        IsBlankTagText(text))
        return;
    std::uint8_t coded[kTagTextBytes];
    EncodeTagText(text, coded);
    SetSpeedDialTagNumber(m_image, n, static_cast<std::uint32_t>(NameTag(n)));
    SetCustomTagText(m_image, NameTag(n), coded, std::min(static_cast<int>(text.size()), kTagTextBytes));
}

void CDtmfDialingDlg::StorePauseCode(int pauseCode) {
    if (pauseCode == DTMFPauseCodeCombo::kDisable) {
        SetSpeedDialByte0Bit2(m_image, 1);
        SetSpeedDialByte4(m_image, 0);
    } else if (pauseCode != kOptionEnd) {
        SetSpeedDialByte0Bit2(m_image, 0);
        SetSpeedDialByte4(m_image, static_cast<std::uint32_t>(pauseCode));
    }
}

// The combos, then the codes with their names nested in one full-width row.
void CDtmfDialingDlg::BuildHtml(std::string& out, RadioDataImage* image) {
    m_nesting = 0;
    BuildControlTableHtml(out, image, 2, kMainPrint);
}

bool CDtmfDialingDlg::IsFullRowControl(int controlId) {
    return controlId == kFullRowId;
}

void CDtmfDialingDlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    ++m_nesting;
    BuildControlTableHtml(out, image, 3, kCodePrint);
    --m_nesting;
}

void CDtmfDialingDlg::BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) {
    if (m_nesting == 0) {
        SettingsDialog::BuildCaptionHtml(out, image, columns);
        return;
    }
    std::vector<std::string> headings{GetDlgItem(kCodeHeading)->GetWindowText()};
    const int variant = image ? GetRadioVariant(image) : 0;
    if (IsControlPrintable(variant, kTagHeadingRow, restriction.get()))
        headings.push_back(GetDlgItem(kTagHeading)->GetWindowText());
    BuildCodeTableCaptionHtml(out, columns, headings);
}
