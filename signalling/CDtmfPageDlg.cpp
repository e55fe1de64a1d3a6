#include "signalling/CDtmfPageDlg.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "signalling/CDtmfPageDlg_Restraction.h"
#include "signalling/DtmfOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/WindowTranslation.h"

#include <algorithm>
#include <iterator>

namespace {

using D = CDtmfPageDlg;

// The position of "Encode" in the type list.
constexpr int kEncodeItem = 1;
constexpr int kEncode = 1;
constexpr int kNoType = 0;
constexpr int kNormalAction = 0;

// The combos with a table of their own; the digit, type and action combos
// each list a copy of their shared table (SharedRows).
constexpr ComboEntry kCombos[] = {
    {IDC_DTMF_PAGE_DECODE_LED, DtmfPageDecodeLedOptions},
    {IDC_DTMF_PAGE_DECODE_LED_COLOR, DtmfPageLedColorOptions},
    {D::kAlertType, DtmfPageAlertTypeOptions},
    {IDC_DTMF_PAGE_DECODE_ALERT_MODE, DtmfPageAlertModeOptions},
    {D::kAniType, DtmfPageAniTypeOptions},
    {IDC_DTMF_PAGE_DECODE_ALERT_REPEAT_TIME, DtmfPageAlertRepeatOptions},
    {IDC_DTMF_PAGE_BEEP_TONE_TYPE, DtmfPageBeepToneOptions},
    {D::kAnswerBack, DtmfPageAnswerBackOptions},
    {IDC_DTMF_PAGE_AUTO_RESET_BEEP, DtmfPageAutoResetBeepOptions},
    {D::kAutoResetTime, DtmfPageAutoResetTimeOptions},
    {D::kReviveType, DtmfPageReviveTypeOptions},
};

// The LED, its colour, the alert mode and the beep tone are kept by no
// field (the colour is not even loaded); the page codes are the dialog's.
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingEntry kBindings[] = {
    {IDC_DTMF_PAGE_DECODE_LED, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {D::kAlertType, kCombo, GetDtmfPageByte0Bits0to1, SetDtmfPageByte0Bits0to1},
    {IDC_DTMF_PAGE_DECODE_ALERT_MODE, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {D::kAniType, kCombo, GetDtmfPageByte0Bit2, SetDtmfPageByte0Bit2},
    {IDC_DTMF_PAGE_DECODE_ALERT_REPEAT_TIME, kCombo, GetDtmfPageByte0Bits3to4, SetDtmfPageByte0Bits3to4},
    {IDC_DTMF_PAGE_BEEP_TONE_TYPE, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {D::kAnswerBack, kCombo, GetDtmfPageByte0Bits5to6, SetDtmfPageByte0Bits5to6},
    {IDC_DTMF_PAGE_AUTO_RESET_BEEP, kCombo, GetDtmfPageByte0Bit7, SetDtmfPageByte0Bit7},
    {D::kAutoResetTime, kCombo, GetDtmfPageByte2, SetDtmfPageByte2},
    {D::kReviveType, kCombo, GetDtmfPageByte1Bit0, SetDtmfPageByte1Bit0},
    {D::kReviveCode, kCombo, GetDtmfPageByte3, SetDtmfPageByte3},
    {D::kSeparateCode, kCombo, GetDtmfPageByte4, SetDtmfPageByte4},
    {IDC_DTMF_PAGE_GROUP_CODE, kCombo, GetDtmfPageByte5, SetDtmfPageByte5},
    {IDC_DTMF_PAGE_RESET_CODE, kCombo, GetDtmfPageByte6, SetDtmfPageByte6},
};

constexpr HEditFormat Code(int n) {
    return {D::kFirstCode + n, D::kCodeDigits, 0, 0, kCharModeDtmf};
}
constexpr HEditFormat kEditFormats[] = {Code(0), Code(1), Code(2), Code(3), Code(4),
                                        Code(5), Code(6), Code(7), Code(8), Code(9)};

// 0 leaves, 1 disables (a label stays enabled), 3 hides and disables.
constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kSetting[] = {kShown, CodesByVariant(3, 0, 0, 0, 0), kShown, kShown, kShown,
                                     kShown, CodesByVariant(1, 1, 1, 1, 1), kShown, kShown, kShown};
constexpr VariantCodes kCodeRow[] = {kShown, kShown, kShown, kShown, kShown,
                                     kShown, kShown, kShown, kShown, kShown};
constexpr VariantCodes kNeverShown[] = {CodesByVariant(3, 3, 3, 3, 3), CodesByVariant(3, 3, 3, 3, 3),
                                        CodesByVariant(3, 3, 3, 3, 3), CodesByVariant(3, 3, 3, 3, 3)};
constexpr VariantCodes kFullRow = kShown;

#define HS_SETTING_ROWS(n, label, control)                                                                   \
    {label, 0, kSetting[n].codes}, {                                                                         \
        control, 1, kSetting[n].codes                                                                        \
    }
#define HS_CODE_ROWS(n)                                                                                      \
    {D::kFirstCodeLabel + (n), 0, kCodeRow[n].codes}, {D::kFirstCode + (n), 1, kCodeRow[n].codes},           \
        {D::kFirstType + (n), 1, kCodeRow[n].codes}, {                                                       \
        D::kFirstAction + (n), 1, kCodeRow[n].codes                                                          \
    }
#define HS_SETTINGS                                                                                          \
    HS_SETTING_ROWS(0, IDC_DTMF_PAGE_DECODE_ALERT_TYPE_LABEL, D::kAlertType),                                \
        HS_SETTING_ROWS(1, IDC_DTMF_PAGE_ANI_TYPE_LABEL, D::kAniType),                                       \
        HS_SETTING_ROWS(2, IDC_DTMF_PAGE_DECODE_ALERT_REPEAT_TIME_LABEL,                                     \
                        IDC_DTMF_PAGE_DECODE_ALERT_REPEAT_TIME),                                             \
        HS_SETTING_ROWS(3, IDC_DTMF_PAGE_ANSWER_BACK_LABEL, D::kAnswerBack),                                 \
        HS_SETTING_ROWS(4, IDC_DTMF_PAGE_AUTO_RESET_BEEP_LABEL, IDC_DTMF_PAGE_AUTO_RESET_BEEP),              \
        HS_SETTING_ROWS(5, IDC_DTMF_PAGE_AUTO_RESET_TIME_LABEL, D::kAutoResetTime),                          \
        HS_SETTING_ROWS(6, IDC_DTMF_PAGE_REVIVE_CODE_LABEL, D::kReviveCode),                                 \
        HS_SETTING_ROWS(7, IDC_DTMF_PAGE_SEPARATE_CODE_LABEL, D::kSeparateCode),                             \
        HS_SETTING_ROWS(8, IDC_DTMF_PAGE_GROUP_CODE_LABEL, IDC_DTMF_PAGE_GROUP_CODE),                        \
        HS_SETTING_ROWS(9, IDC_DTMF_PAGE_RESET_CODE_LABEL, IDC_DTMF_PAGE_RESET_CODE)
#define HS_CODES_AND_HIDDEN                                                                                  \
    HS_CODE_ROWS(0), HS_CODE_ROWS(1), HS_CODE_ROWS(2), HS_CODE_ROWS(3), HS_CODE_ROWS(4), HS_CODE_ROWS(5),    \
        HS_CODE_ROWS(6), HS_CODE_ROWS(7), HS_CODE_ROWS(8), HS_CODE_ROWS(9),                                  \
        {IDC_DTMF_PAGE_DECODE_LED_LABEL, 0, kNeverShown[0].codes},                                           \
        {IDC_DTMF_PAGE_DECODE_LED, 1, kNeverShown[0].codes},                                                 \
        {IDC_DTMF_PAGE_DECODE_LED_COLOR_LABEL, 0, kNeverShown[0].codes},                                     \
        {IDC_DTMF_PAGE_DECODE_LED_COLOR, 1, kNeverShown[0].codes},                                           \
        {IDC_DTMF_PAGE_DECODE_ALERT_MODE_LABEL, 0, kNeverShown[1].codes},                                    \
        {IDC_DTMF_PAGE_DECODE_ALERT_MODE, 1, kNeverShown[1].codes},                                          \
        {IDC_DTMF_PAGE_BEEP_TONE_TYPE_LABEL, 0, kNeverShown[2].codes},                                       \
        {IDC_DTMF_PAGE_BEEP_TONE_TYPE, 1, kNeverShown[2].codes},                                             \
        {IDC_DTMF_PAGE_REVIVE_CODE_TYPE_LABEL, 0, kNeverShown[3].codes}, {                                   \
        D::kReviveType, 1, kNeverShown[3].codes                                                              \
    }

constexpr RestrictionEntry kRestriction[] = {
    HS_SETTINGS, HS_CODES_AND_HIDDEN, {kRestrictionEndId, 0, nullptr}};
constexpr RestrictionEntry kMainPrint[] = {
    HS_SETTINGS, {D::kFullRowId, 1, kFullRow.codes}, {kRestrictionEndId, 0, nullptr}};
constexpr RestrictionEntry kCodePrint[] = {HS_CODES_AND_HIDDEN, {kRestrictionEndId, 0, nullptr}};

#undef HS_SETTING_ROWS
#undef HS_CODE_ROWS
#undef HS_SETTINGS
#undef HS_CODES_AND_HIDDEN

} // namespace

CDtmfPageDlg::CDtmfPageDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kBindings, kEditFormats, kRestriction}, "DTMF_Page") {
    ON_CONTROL_RANGE(EN_CHANGE, kFirstCode, kFirstCode + kCodeCount - 1, &CDtmfPageDlg::OnEditChange);
    ON_CONTROL_RANGE(CBN_SELCHANGE, kFirstType, kFirstType + kCodeCount - 1, &CDtmfPageDlg::OnComboChange);
}

void CDtmfPageDlg::DoDataExchange(CDataExchange* pDX) {
    for (int n = 0; n < kCodeCount; ++n)
        DDX_Control(pDX, kFirstCode + n, m_codes[static_cast<std::size_t>(n)]);
}

std::unique_ptr<CRestraction> CDtmfPageDlg::MakeRestraction() {
    return std::make_unique<CDtmfPageDlg_Restraction>(this, m_image);
}

OptionTable* CDtmfPageDlg::SharedRows(int controlId) {
    const auto at = [](auto& rows, int i) -> OptionTable* {
        return i >= 0 && i < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(i)] : nullptr;
    };
    if (OptionTable* rows = at(m_digitRows, controlId - kFirstDigitCombo))
        return rows;
    if (OptionTable* rows = at(m_typeRows, controlId - kFirstType))
        return rows;
    return at(m_actionRows, controlId - kFirstAction);
}

// A combo of a shared table is translated under its own id: each lists a
// copy, and its choice is looked up there.
void CDtmfPageDlg::FillCombos() {
    SettingsDialog::FillCombos();
    const auto fill = [this](int controlId, const OptionTable& table) {
        OptionTable* rows = SharedRows(controlId);
        *rows = table;
        FillComboTranslated(rows->data(), static_cast<CComboBox*>(GetDlgItem(controlId)), IDD, 0, 0);
    };
    for (int i = 0; i < kDigitComboCount; ++i)
        fill(kFirstDigitCombo + i, DtmfPageDigitOptions());
    for (int n = 0; n < kCodeCount; ++n) {
        fill(kFirstType + n, DtmfPageCodeTypeOptions());
        fill(kFirstAction + n, DtmfPageDecodeActionOptions());
    }
}

const OptionItem* CDtmfPageDlg::GetControlOptions(int controlId) {
    if (OptionTable* rows = SharedRows(controlId))
        return rows->data();
    return SettingsDialog::GetControlOptions(controlId);
}

void CDtmfPageDlg::LoadFromImage() {
    for (int n = 0; n < kCodeCount; ++n) {
        std::uint8_t digits[kCodeDigits];
        for (int d = 0; d < kCodeDigits; ++d)
            digits[d] = static_cast<std::uint8_t>(GetDtmfPageCodeDigit(m_image, n, d));
        SetDtmfEditCodes(&m_codes[static_cast<std::size_t>(n)], digits, kCodeDigits);
    }
    SettingsDialog::LoadFromImage();
    for (int n = 0; n < kCodeCount; ++n) {
        GetDlgItem(kFirstType + n)
            ->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(FindOptionIndex(GetDtmfPageCodeType(m_image, n),
                                                                            kFirstType + n)));
        GetDlgItem(kFirstAction + n)
            ->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(FindOptionIndex(
                                            GetDtmfPageDecodeAction(m_image, n), kFirstAction + n)));
    }
    for (int n = 0; n < kCodeCount; ++n) {
        m_emptyAtLoad[static_cast<std::size_t>(n)] = GetDlgItemText(kFirstCode + n).empty();
        m_codeEmpty[static_cast<std::size_t>(n)] = m_emptyAtLoad[static_cast<std::size_t>(n)];
        OnEditChange(static_cast<UINT>(kFirstCode + n));
    }
}

// The code's text decides whether the row has a type: none while it is
// empty, "Encode" when the first digit comes into an empty code. A code
// that had digits keeps the type it shows, none included, however its
// digits change.
void CDtmfPageDlg::OnEditChange(UINT id) {
    const int n = static_cast<int>(id) - kFirstCode;
    auto* type = static_cast<CComboBox*>(GetDlgItem(kFirstType + n));
    if (!type)
        return;
    const bool empty = GetDlgItemText(static_cast<int>(id)).empty();
    bool& wasEmpty = m_codeEmpty[static_cast<std::size_t>(n)];
    if (empty)
        type->SetCurSel(-1);
    else if (wasEmpty && type->GetCurSel() < 0)
        type->SetCurSel(kEncodeItem);
    wasEmpty = empty;
    type->EnableWindow(!empty);
    OnComboChange(static_cast<UINT>(kFirstType + n));
}

// Only a decoded page has an action to choose; any other keeps "Normal".
void CDtmfPageDlg::OnComboChange(UINT id) {
    const int n = static_cast<int>(id) - kFirstType;
    auto* type = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
    auto* action = static_cast<CComboBox*>(GetDlgItem(kFirstAction + n));
    if (!type || !action)
        return;
    const int key = GetComboSelKey(type, GetControlOptions(static_cast<int>(id)));
    const bool decode = key != kOptionEnd && key != kNoType && key != kEncode;
    if (!decode)
        action->SetCurSel(0);
    action->EnableWindow(decode);
}

// Each row's settings are named as the screen shows them ("Page Code 2",
// "Type of Page Code 2") for the box that tells a refused OK.
void CDtmfPageDlg::StoreToImage() {
    for (int n = 0; n < kCodeCount; ++n) {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kFirstCode + n));
        std::uint8_t digits[kCodeDigits];
        std::fill(std::begin(digits), std::end(digits), 0xFF);
        GetDtmfEditCodes(digits, kCodeDigits, &m_codes[static_cast<std::size_t>(n)]);
        for (int d = 0; d < kCodeDigits; ++d)
            SetDtmfPageCodeDigit(m_image, n, d, digits[d]);
    }
    SettingsDialog::StoreToImage();
    for (int n = 0; n < kCodeCount; ++n)
        StoreTypeAndAction(n);
}

// A row without a type is stored as none; an action without a choice
// stays; an erased row whose code stayed empty stays erased.
void CDtmfPageDlg::StoreTypeAndAction(int n) {
    const std::string row = ControlLabelWords(this, kFirstCode + n);
    {
        const NamedDirectEdit named(m_image, SettingOfRow(GetDlgItemText(IDC_DTMF_PAGE_TYPE_HEADING), row));
        if (m_emptyAtLoad[static_cast<std::size_t>(n)] && GetDlgItemText(kFirstCode + n).empty() &&
            IsErasedDirectField(kField_DtmfPageCodeRow, m_image, static_cast<std::uint32_t>(n)))
            return;
        const int type = GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(kFirstType + n)),
                                        GetControlOptions(kFirstType + n));
        SetDtmfPageCodeType(m_image, n, static_cast<std::uint32_t>(type == kOptionEnd ? kNoType : type));
    }
    const NamedDirectEdit named(m_image,
                                SettingOfRow(GetDlgItemText(IDC_DTMF_PAGE_DECODE_ACTION_HEADING), row));
    const int action = GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(kFirstAction + n)),
                                      GetControlOptions(kFirstAction + n));
    if (action != kOptionEnd)
        SetDtmfPageDecodeAction(m_image, n, static_cast<std::uint32_t>(action));
}

// The settings, then the page codes nested in one full-width row.
void CDtmfPageDlg::BuildHtml(std::string& out, RadioDataImage* image) {
    m_nesting = 0;
    BuildControlTableHtml(out, image, 2, kMainPrint);
}

bool CDtmfPageDlg::IsFullRowControl(int controlId) {
    return controlId == kFullRowId;
}

void CDtmfPageDlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    ++m_nesting;
    BuildControlTableHtml(out, image, 4, kCodePrint);
    --m_nesting;
}

void CDtmfPageDlg::BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) {
    if (m_nesting == 0) {
        SettingsDialog::BuildCaptionHtml(out, image, columns);
        return;
    }
    std::vector<std::string> headings;
    for (const int id : {kCodeHeading, kTypeHeading, kActionHeading})
        headings.push_back(GetDlgItem(id)->GetWindowText());
    BuildCodeTableCaptionHtml(out, columns, headings);
}
