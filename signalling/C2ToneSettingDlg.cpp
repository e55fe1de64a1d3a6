/*
 * Edits the 2-tone settings of a radio image: decode precision, beep and call-key choices, two
 * delays and 16 tone frequencies. The tables hand the plain settings to the base dialog, while the
 * class itself loads, checks and stores the tones, each of which has its own code-table entry.
 * OnOK goes on to the base only when no two decode bands overlap, and the timer table is worked
 * out after the tones are stored. The control tables also lay out the printed HTML, where two
 * smaller tables are nested in the main one.
 */
#include "signalling/C2ToneSettingDlg.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/signalling/ToneTimerTables.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/graphics/CDC.h"
#include "platform/win/graphics/CRect.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "signalling/TwoToneOptionTables.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/TranslatedMessageBox.h"
#include "ui/language/WindowTranslation.h"
#include "ui/print/HtmlTag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The code-table entry that stands for no tone; it is loaded as 0, and ToneEntry writes it for a
// text without a usable tone.
constexpr std::uint32_t kEmptyTone = 0xFFFF;
constexpr const char* kToneFormat = "%4.1f";
// A stored 25 is shown as 250 ms, and the largest byte, 255, as 2550 ms, which is the upper limit
// of the delays in kEditFormats.
constexpr int kDelayStep = 10;
// CheckDecodeBands gives these to the tone edits, and OnCtlColor paints with them: red for a tone
// whose band meets another's, black otherwise.
constexpr COLORREF kOverlapColor = RGB(255, 0, 0);
constexpr COLORREF kCheckedColor = RGB(0, 0, 0);
// The chooser's size in pixels.
constexpr int kChooserWidth = 375;
constexpr int kChooserHeight = 425;

// The call-key combos are not listed here, because FillCombos gives each of them its own
// translated rows.
constexpr ComboEntry kCombos[] = {
    {C2ToneSettingDlg::kPrecision, TwoToneDecodePrecisionOptions},
    {IDC_2_TONE_SETTING_BEEP_REPEAT_INTERVAL_TIME, TwoToneBeepRepeatIntervalOptions},
    {IDC_2_TONE_SETTING_CALL_BEEP_LEVEL, TwoToneCallBeepLevelOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kEdit = BindingKind::Edit;
// The settings in the order they are loaded and stored; the delays are kept
// in 10 ms and shown in ms.
constexpr BindingEntry kTwoToneSettingBindings[] = {
    {C2ToneSettingDlg::kPrecision, kCombo, GetTwoToneCommonByte0, SetTwoToneCommonByte0},
    {IDC_2_TONE_SETTING_BEEP_REPEAT_INTERVAL_TIME, kCombo, GetTwoToneCommonByte3, SetTwoToneCommonByte3},
    {IDC_2_TONE_SETTING_CALL_BEEP_LEVEL, kCombo, GetTwoToneCommonByte4, SetTwoToneCommonByte4},
    {IDC_2_TONE_SETTING_CALL1_KEY_CALL_CODE, kCombo, GetTwoToneCommonByte5, SetTwoToneCommonByte5},
    {IDC_2_TONE_SETTING_CALL2_KEY_CALL_CODE, kCombo, GetTwoToneCommonByte6, SetTwoToneCommonByte6},
    {IDC_2_TONE_SETTING_CALL3_KEY_CALL_CODE, kCombo, GetTwoToneCommonByte7, SetTwoToneCommonByte7},
    {C2ToneSettingDlg::kLeadInDelay, kEdit, GetTwoToneCommonByte1, SetTwoToneCommonByte1, "%d", kDelayStep},
    {C2ToneSettingDlg::kLeadOutDelay, kEdit, GetTwoToneCommonByte2, SetTwoToneCommonByte2, "%d", kDelayStep},
};

// The limits of tone k, 288.5 to 3000.0 Hz. DoDataExchange uses the same function, so the edit and
// the table cannot differ.
constexpr HEditFormat Tone(int k) {
    return {C2ToneSettingDlg::kFirstTone + k, 6, 288.5, 3000.0, kCharModeDouble};
}

constexpr HEditFormat kEditFormats[] = {
    {C2ToneSettingDlg::kLeadInDelay, 4, 0, 2550, kCharModeDecimal},
    {C2ToneSettingDlg::kLeadOutDelay, 4, 0, 2550, kCharModeDecimal},
    Tone(0),
    Tone(1),
    Tone(2),
    Tone(3),
    Tone(4),
    Tone(5),
    Tone(6),
    Tone(7),
    Tone(8),
    Tone(9),
    Tone(10),
    Tone(11),
    Tone(12),
    Tone(13),
    Tone(14),
    Tone(15),
};

// One codes array per setting: its label, its control and any unit share it,
// which is also how the print pairs them. Code 4 hides and disables.
constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
// For settings that no variant shows.
constexpr VariantCodes kNeverShown = CodesByVariant(4, 4, 4, 4, 4);
// Indexed by the first argument of HS_SETTING_ROWS: 1 and 2 are the group tone and its code, 10
// and 11 the call keys 4 and 5, all four hidden. Each setting needs an element of its own even
// where the codes are equal, since the print pairs rows by the array they share.
constexpr VariantCodes kSetting[] = {kShown, kNeverShown, kNeverShown, kShown, kShown,      kShown,
                                     kShown, kShown,      kShown,      kShown, kNeverShown, kNeverShown};
// One element per tone, so that a label is paired with its own edit and not with another tone's.
constexpr VariantCodes kToneRow[] = {kShown, kShown, kShown, kShown, kShown, kShown, kShown, kShown,
                                     kShown, kShown, kShown, kShown, kShown, kShown, kShown, kShown};
// Two full-width rows of the print, each on its own codes so they never merge.
constexpr VariantCodes kFullRow[] = {kShown, kShown};

// Gives two entries, the label and then its control, both on the codes of setting n. A setting
// must have the same n in its print table and in kRestriction, or the two would follow different
// codes.
#define HS_SETTING_ROWS(n, label, control)                                                                   \
    {label, 0, kSetting[n].codes}, {                                                                         \
        control, 1, kSetting[n].codes                                                                        \
    }
// Relies on the ids of the tone labels and of the tone edits both running on without a gap from
// tone 0.
#define HS_TONE_ROWS(k)                                                                                      \
    {IDC_2_TONE_SETTING_TONE_0_LABEL + (k), 0, kToneRow[k].codes}, {                                         \
        C2ToneSettingDlg::kFirstTone + (k), 1, kToneRow[k].codes                                             \
    }

// The settings printed in the main table, then the two nested tables.
constexpr RestrictionEntry kMainRows[] = {
    HS_SETTING_ROWS(0, IDC_2_TONE_SETTING_DECODE_PRECISION_LABEL, C2ToneSettingDlg::kPrecision),
    HS_SETTING_ROWS(1, IDC_2_TONE_SETTING_GROUP_TONE_LABEL, IDC_2_TONE_SETTING_GROUP_TONE),
    HS_SETTING_ROWS(2, IDC_2_TONE_SETTING_GROUP_TONE_CODE_LABEL, IDC_2_TONE_SETTING_GROUP_TONE_CODE),
    HS_SETTING_ROWS(3, IDC_2_TONE_SETTING_LEAD_IN_DELAY_LABEL, C2ToneSettingDlg::kLeadInDelay),
    {IDC_2_TONE_SETTING_LEAD_IN_DELAY_UNIT, 1, kSetting[3].codes},
    HS_SETTING_ROWS(4, IDC_2_TONE_SETTING_LEAD_OUT_DELAY_LABEL, C2ToneSettingDlg::kLeadOutDelay),
    {IDC_2_TONE_SETTING_LEAD_OUT_DELAY_UNIT, 1, kSetting[4].codes},
    HS_SETTING_ROWS(5, IDC_2_TONE_SETTING_BEEP_REPEAT_INTERVAL_TIME_LABEL,
                    IDC_2_TONE_SETTING_BEEP_REPEAT_INTERVAL_TIME),
    HS_SETTING_ROWS(6, IDC_2_TONE_SETTING_CALL_BEEP_LEVEL_LABEL, IDC_2_TONE_SETTING_CALL_BEEP_LEVEL),
    {C2ToneSettingDlg::kFullRowId, 1, kFullRow[0].codes},
    {C2ToneSettingDlg::kFullRowId, 1, kFullRow[1].codes},
    {kRestrictionEndId, 0, nullptr},
};
// Nested in the first full-width row of the main table; BuildFullRowHtml picks it.
constexpr RestrictionEntry kCallKeyRows[] = {
    HS_SETTING_ROWS(7, IDC_2_TONE_SETTING_CALL1_KEY_CALL_CODE_LABEL, IDC_2_TONE_SETTING_CALL1_KEY_CALL_CODE),
    HS_SETTING_ROWS(8, IDC_2_TONE_SETTING_CALL2_KEY_CALL_CODE_LABEL, IDC_2_TONE_SETTING_CALL2_KEY_CALL_CODE),
    HS_SETTING_ROWS(9, IDC_2_TONE_SETTING_CALL3_KEY_CALL_CODE_LABEL, IDC_2_TONE_SETTING_CALL3_KEY_CALL_CODE),
    HS_SETTING_ROWS(10, IDC_2_TONE_SETTING_CALL4_KEY_CALL_CODE_LABEL, IDC_2_TONE_SETTING_CALL4_KEY_CALL_CODE),
    HS_SETTING_ROWS(11, IDC_2_TONE_SETTING_CALL5_KEY_CALL_CODE_LABEL, IDC_2_TONE_SETTING_CALL5_KEY_CALL_CODE),
    {kRestrictionEndId, 0, nullptr},
};
// Nested in the second full-width row, under the two column headings that BuildCaptionHtml adds.
constexpr RestrictionEntry kToneRows[] = {
    HS_TONE_ROWS(0),
    HS_TONE_ROWS(1),
    HS_TONE_ROWS(2),
    HS_TONE_ROWS(3),
    HS_TONE_ROWS(4),
    HS_TONE_ROWS(5),
    HS_TONE_ROWS(6),
    HS_TONE_ROWS(7),
    HS_TONE_ROWS(8),
    HS_TONE_ROWS(9),
    HS_TONE_ROWS(10),
    HS_TONE_ROWS(11),
    HS_TONE_ROWS(12),
    HS_TONE_ROWS(13),
    HS_TONE_ROWS(14),
    HS_TONE_ROWS(15),
    {kRestrictionEndId, 0, nullptr},
};
// The whole screen, in print order, for the restriction.
constexpr RestrictionEntry kRestriction[] = {
    HS_SETTING_ROWS(0, IDC_2_TONE_SETTING_DECODE_PRECISION_LABEL, C2ToneSettingDlg::kPrecision),
    HS_SETTING_ROWS(1, IDC_2_TONE_SETTING_GROUP_TONE_LABEL, IDC_2_TONE_SETTING_GROUP_TONE),
    HS_SETTING_ROWS(2, IDC_2_TONE_SETTING_GROUP_TONE_CODE_LABEL, IDC_2_TONE_SETTING_GROUP_TONE_CODE),
    HS_SETTING_ROWS(3, IDC_2_TONE_SETTING_LEAD_IN_DELAY_LABEL, C2ToneSettingDlg::kLeadInDelay),
    {IDC_2_TONE_SETTING_LEAD_IN_DELAY_UNIT, 1, kSetting[3].codes},
    HS_SETTING_ROWS(4, IDC_2_TONE_SETTING_LEAD_OUT_DELAY_LABEL, C2ToneSettingDlg::kLeadOutDelay),
    {IDC_2_TONE_SETTING_LEAD_OUT_DELAY_UNIT, 1, kSetting[4].codes},
    HS_SETTING_ROWS(5, IDC_2_TONE_SETTING_BEEP_REPEAT_INTERVAL_TIME_LABEL,
                    IDC_2_TONE_SETTING_BEEP_REPEAT_INTERVAL_TIME),
    HS_SETTING_ROWS(6, IDC_2_TONE_SETTING_CALL_BEEP_LEVEL_LABEL, IDC_2_TONE_SETTING_CALL_BEEP_LEVEL),
    HS_SETTING_ROWS(7, IDC_2_TONE_SETTING_CALL1_KEY_CALL_CODE_LABEL, IDC_2_TONE_SETTING_CALL1_KEY_CALL_CODE),
    HS_SETTING_ROWS(8, IDC_2_TONE_SETTING_CALL2_KEY_CALL_CODE_LABEL, IDC_2_TONE_SETTING_CALL2_KEY_CALL_CODE),
    HS_SETTING_ROWS(9, IDC_2_TONE_SETTING_CALL3_KEY_CALL_CODE_LABEL, IDC_2_TONE_SETTING_CALL3_KEY_CALL_CODE),
    HS_SETTING_ROWS(10, IDC_2_TONE_SETTING_CALL4_KEY_CALL_CODE_LABEL, IDC_2_TONE_SETTING_CALL4_KEY_CALL_CODE),
    HS_SETTING_ROWS(11, IDC_2_TONE_SETTING_CALL5_KEY_CALL_CODE_LABEL, IDC_2_TONE_SETTING_CALL5_KEY_CALL_CODE),
    HS_TONE_ROWS(0),
    HS_TONE_ROWS(1),
    HS_TONE_ROWS(2),
    HS_TONE_ROWS(3),
    HS_TONE_ROWS(4),
    HS_TONE_ROWS(5),
    HS_TONE_ROWS(6),
    HS_TONE_ROWS(7),
    HS_TONE_ROWS(8),
    HS_TONE_ROWS(9),
    HS_TONE_ROWS(10),
    HS_TONE_ROWS(11),
    HS_TONE_ROWS(12),
    HS_TONE_ROWS(13),
    HS_TONE_ROWS(14),
    HS_TONE_ROWS(15),
    {kRestrictionEndId, 0, nullptr},
};

#undef HS_SETTING_ROWS
#undef HS_TONE_ROWS

// A tone text read as a number, ',' as the decimal point; 0 for a text that
// does not start with one.
double ToneNumber(std::string text) {
    // "330,5" gives 330.5; with the comma left in, strtod would stop there and give 330. The text
    // is a copy, so the caller's stays as it was.
    std::replace(text.begin(), text.end(), ',', '.');
    return std::strtod(text.c_str(), nullptr);
}

// A text whose whole-hertz part is 0 ("", "0", " 0.0", "0.5") is no tone.
bool IsEmptyToneText(std::string text) {
    // Blanks are caught first because strtod converts nothing in them, which the last line would
    // take for a text that is not empty.
    if (text.find_first_not_of(' ') == std::string::npos)
        return true;
    std::replace(text.begin(), text.end(), ',', '.');
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A text such as "abc" converts nothing and so is not empty here; ToneEntry still stores it as
    // no tone, because its number is 0.
    return end != text.c_str() && std::fabs(value) < 1.0;
}

// The code-table entry of a tone text: 0.1 Hz, rounded to the tenth the
// text shows; no tone and anything beyond 16 bits stored as no tone.
std::uint32_t ToneEntry(const std::string& text) {
    // Without this test "0.5" would be stored as entry 5.
    if (IsEmptyToneText(text))
        return kEmptyTone;
    // "330.5" gives 3305. Rounding keeps a product that falls just below a whole number from
    // losing a tenth.
    const long long tenths = std::llround(ToneNumber(text) * 10);
    // 65535 itself means no tone, so the highest entry that can be stored is 65534.
    return tenths >= 1 && tenths < kEmptyTone ? static_cast<std::uint32_t>(tenths) : kEmptyTone;
}

} // namespace

C2ToneSettingDlg::C2ToneSettingDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kTwoToneSettingBindings, kEditFormats, kRestriction},
                     "Tone2_Setting") {
    // The range runs from the first delay to the last tone; OnEditKillFocus tells the two sorts
    // apart and ignores an id that is neither.
    ON_CONTROL_RANGE(EN_KILLFOCUS, kLeadInDelay, kFirstTone + kToneCount - 1,
                     &C2ToneSettingDlg::OnEditKillFocus);
    ON_WM_CTLCOLOR(&C2ToneSettingDlg::OnCtlColor);
}

// Ties each tone edit to its control and sets its limits. No values move here: LoadFromImage and
// StoreToImage carry them.
void C2ToneSettingDlg::DoDataExchange(CDataExchange* pDX) {
    for (int k = 0; k < kToneCount; ++k) {
        DDX_Control(pDX, kFirstTone + k, ToneEdit(k));
        ToneEdit(k).SetFormat(Tone(k), kToneFormat);
    }
}

// The call-key combos share one list, but each may name its rows in the
// display language under its own id: each gets a copy translated for it,
// and its choice is looked up there.
void C2ToneSettingDlg::FillCombos() {
    SettingsDialog::FillCombos();
    for (int i = 0; i < kCallKeyCount; ++i) {
        // The rows stay in the member after the fill because GetControlOptions hands out pointers
        // into them; filling again may leave earlier pointers dangling.
        OptionTable& rows = m_callKeyRows[static_cast<std::size_t>(i)];
        rows = TwoToneCallKeyCodeOptions();
        FillComboTranslated(rows.data(), static_cast<CComboBox*>(GetDlgItem(kFirstCallKey + i)), IDD, 0, 0);
    }
}

// A call-key choice must be looked up in the rows its own combo was filled from, so those ids are
// answered here and the others by the base.
const OptionItem* C2ToneSettingDlg::GetControlOptions(int controlId) {
    const int i = controlId - kFirstCallKey;
    if (i >= 0 && i < kCallKeyCount)
        return m_callKeyRows[static_cast<std::size_t>(i)].data();
    return SettingsDialog::GetControlOptions(controlId);
}

void C2ToneSettingDlg::LoadFromImage() {
    SettingsDialog::LoadFromImage();
    for (int k = 0; k < kToneCount; ++k) {
        // A tone whose row the image does not hold gets no value and is marked, and StoreToImage
        // skips it by that mark.
        if (!HoldsFieldRow(m_image, kField_TwoToneCodeTableEntry, static_cast<std::uint32_t>(k))) {
            MarkNotHeld(kFirstTone + k);
            continue;
        }
        std::uint32_t entry = GetTwoToneCodeTableEntry(m_image, k);
        // 0 reads back as no tone in ToneEntry, so an empty entry that the user leaves alone is
        // stored as empty again.
        if (entry == kEmptyTone)
            entry = 0;
        SetDlgItemValueText(this, kFirstTone + k, entry / 10.0, "", kToneFormat);
    }
}

void C2ToneSettingDlg::OnEditKillFocus(UINT id) {
    const int controlId = static_cast<int>(id);
    if (controlId == kLeadInDelay || controlId == kLeadOutDelay) {
        auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(controlId));
        if (!edit)
            return;
        edit->NormalizeText();
        const long ms = GetDlgItemIntBase(this, controlId, 10);
        // The whole-number division cuts the delay to a full step: 255 becomes 25 * 10 = 250,
        // which the image can hold in its 10 ms units.
        SetDlgItemTextFormat(this, controlId, "%ld", ms / kDelayStep * kDelayStep);
        return;
    }
    const int tone = controlId - kFirstTone;
    // The index is checked before ToneEdit uses it. An empty tone is not normalized, since "no
    // tone" lies outside the edit's range of 288.5 to 3000.0.
    if (tone < 0 || tone >= kToneCount || IsEmptyToneText(ToneEdit(tone).GetWindowText()))
        return;
    ToneEdit(tone).NormalizeText();
}

// The band half-width as a fraction; without a chosen precision, the one the
// image keeps (which OK leaves in place).
double C2ToneSettingDlg::DecodeFactor() {
    int key = GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(kPrecision)),
                             TwoToneDecodePrecisionOptions().data());
    if (key == kOptionEnd)
        key = static_cast<int>(GetTwoToneCommonByte0(m_image));
    // The key counts thousandths: 15 gives 0.015, a band of 1.5 % to each side of the tone.
    return key * 0.001;
}

// Compares each pair of set tones once. It goes on after the first overlap, so that every tone in
// conflict turns red, and returns true only when there is none.
bool C2ToneSettingDlg::CheckDecodeBands() {
    const double factor = DecodeFactor();
    struct Band {
        bool set;
        double lo;
        double hi;
    };
    std::array<Band, kToneCount> bands{};
    for (int k = 0; k < kToneCount; ++k) {
        const std::string text = ToneEdit(k).GetWindowText();
        const double x = IsEmptyToneText(text) ? 0 : ToneNumber(text);
        // With a factor of 0.015, 1000 Hz gives 985 to 1015 and 1020 Hz gives 1004.7 to 1035.3, so
        // these two overlap. A text that reads as 0 leaves its band unset, and the pair loop
        // passes over it.
        bands[static_cast<std::size_t>(k)] = {x != 0, x - x * factor, x + x * factor};
        // Clears the red of an earlier check; this has to be done for all tones before the pairs
        // are compared.
        ToneEdit(k).SetTextColor(kCheckedColor);
    }
    bool clear = true;
    for (int i = 0; i < kToneCount; ++i) {
        for (int j = i + 1; j < kToneCount; ++j) {
            const Band& a = bands[static_cast<std::size_t>(i)];
            const Band& b = bands[static_cast<std::size_t>(j)];
            if (!a.set || !b.set)
                continue;
            // Testing whether an end of b lies within a is enough: both bands use the same factor,
            // so the higher of two tones has both ends higher and neither band can enclose the
            // other. Ends that just touch count as an overlap.
            const bool overlap = (a.lo <= b.lo && b.lo <= a.hi) || (a.lo <= b.hi && b.hi <= a.hi);
            if (!overlap)
                continue;
            ToneEdit(i).SetTextColor(kOverlapColor);
            ToneEdit(j).SetTextColor(kOverlapColor);
            clear = false;
        }
    }
    return clear;
}

void C2ToneSettingDlg::OnOK() {
    // Enter in another control also arrives here as the default button; the dialog then stays open
    // and nothing is stored.
    if (!IsDlgItemFocused(this, IDOK))
        return;
    bool clear = false;
    {
        // The tones are taken on the check of their decode bands, whose width
        // the precision gives: named so for the box that tells a refused OK.
        const NamedDirectEdit named(m_image, GetDlgItemText(IDC_2_TONE_SETTING_FREQUENCY_HEADING),
                                    ControlLabelWords(this, kPrecision));
        clear = CheckDecodeBands();
    }
    if (!clear) {
        // The dialog stays open with the overlapping tones in red, and nothing has been stored
        // yet.
        TranslatedMessageBox(0, this, kOverlapMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SettingsDialog::OnOK();
}

// Each tone is named as the table shows it ("Frequency (Hz) of Tone 0")
// for the box that tells a refused OK.
void C2ToneSettingDlg::StoreToImage() {
    // The base stores the settings of the binding table; the tones follow, one code-table entry
    // each.
    SettingsDialog::StoreToImage();
    const std::string frequency = GetDlgItemText(IDC_2_TONE_SETTING_FREQUENCY_HEADING);
    const std::string tone = GetDlgItemText(IDC_2_TONE_SETTING_TONE_HEADING);
    for (int k = 0; k < kToneCount; ++k) {
        if (IsNotHeld(kFirstTone + k))
            continue;
        // A local object of the loop body, so the name covers the store below it and is gone
        // before the next tone.
        const NamedDirectEdit named(
            m_image, SettingOfRow(frequency, HeadingWords(tone, ControlLabelWords(this, kFirstTone + k))));
        // Empty tones are written too, as kEmptyTone, so clearing an edit clears its entry.
        SetTwoToneCodeTableEntry(m_image, k, ToneEntry(ToneEdit(k).GetWindowText()));
    }
}

// The timer pairs follow from the tones just stored; being derived, they
// are no change of the user's.
void C2ToneSettingDlg::OnStored() {
    // Has to come after StoreToImage, or the timers would be worked out from the old tones.
    CalcTwoToneTimerTable(m_image);
}

// Gives -1 for a window that is not a tone edit. The test of window matters because an edit
// without a window has a null handle as well and would match a null argument.
int C2ToneSettingDlg::ToneOfWindow(HWND window) const {
    for (int k = 0; k < kToneCount; ++k)
        if (window && m_tones[static_cast<std::size_t>(k)].GetSafeHwnd() == window)
            return k;
    return -1;
}

// Enter or a double click in a tone edit opens the frequency list. TRUE ends the handling of the
// message, so Enter does not press the default button as well.
BOOL C2ToneSettingDlg::PreTranslateMessage(MSG* pMsg) {
    const bool enter = pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
    if (enter || pMsg->message == WM_LBUTTONDBLCLK) {
        const int tone = ToneOfWindow(pMsg->hwnd);
        if (tone >= 0) {
            PickFrequency(tone);
            return TRUE;
        }
    }
    return SettingsDialog::PreTranslateMessage(pMsg);
}

void C2ToneSettingDlg::PickFrequency(int tone) {
    const OptionTable& rows = TwoToneStandardFrequencies();
    // The list's keys are tenths of a hertz, like the code table's: "330.5" looks for key 3305.
    const long long key = std::llround(ToneNumber(ToneEdit(tone).GetWindowText()) * 10);
    const int found = FindOptionRowByKey(rows.data(), static_cast<int>(key));
    const CSize size(kChooserWidth, kChooserHeight);
    int chosen = 0;
    // A tone that is not in the list opens it on the first row. Any result but IDOK leaves all
    // tones as they were.
    if (RunPopupDlg(rows.data(), GetDlgItem(kToneTableBox)->GetWindowText(), &chosen, std::max(found, 0),
                    MakeRid(0, IDD, kFirstTone + tone), &size) != IDOK)
        return;
    const OptionItem& row = rows[static_cast<std::size_t>(chosen)];
    // A key of 0 or more is a single frequency and changes just the tone that was clicked; a
    // negative key marks a group header.
    if (row.key >= 0) {
        SetDlgItemValueText(this, kFirstTone + tone, row.key / 10.0, "", kToneFormat);
        return;
    }
    // A group header fills the table with the group's tones and empties the rest.
    std::size_t next = static_cast<std::size_t>(chosen) + 1;
    for (int k = 0; k < kToneCount; ++k) {
        // Once the next header or the end of the table is reached, next stays where it is, so each
        // remaining tone gets 0.0: a group of 10 fills tones 0-9 and empties 10-15.
        const bool inGroup = next < rows.size() && rows[next].key >= 0;
        SetDlgItemValueText(this, kFirstTone + k, inGroup ? rows[next].key / 10.0 : 0.0, "", kToneFormat);
        if (inGroup)
            ++next;
    }
}

HBRUSH C2ToneSettingDlg::OnCtlColor(CDC* dc, CWnd* control, UINT) {
    const int tone = control ? ToneOfWindow(control->GetSafeHwnd()) : -1;
    if (tone < 0)
        return nullptr;
    // The colour left by CheckDecodeBands takes effect here, each time the edit is painted.
    dc->SetTextColor(ToneEdit(tone).GetTextColor());
    dc->SetBkMode(TRANSPARENT);
    // A stock brush belongs to the system, so nobody has to delete it.
    return GetStockObject(HOLLOW_BRUSH);
}

// The main table, then the call keys and the tone table nested in its two
// full-width rows, each headed by its group box.
void C2ToneSettingDlg::BuildHtml(std::string& out, RadioDataImage* image) {
    // Both members steer the nested tables and are reset here, so that a second print starts with
    // the call keys again.
    m_printCaption = 0;
    m_fullRowsPrinted = 0;
    BuildControlTableHtml(out, image, 2, kMainRows);
}

bool C2ToneSettingDlg::IsFullRowControl(int controlId) {
    return controlId == kFullRowId;
}

void C2ToneSettingDlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    // The first full-width row takes the call keys and the next the tones; the choice rests on the
    // count alone, as both rows have the same id.
    const bool callKeys = m_fullRowsPrinted++ == 0;
    // Set before the nested table is built, because BuildCaptionHtml reads it, and cleared
    // afterwards so that a later caption is the base's own.
    m_printCaption = callKeys ? kCallKeyBox : kToneTableBox;
    BuildControlTableHtml(out, image, 2, callKeys ? kCallKeyRows : kToneRows);
    m_printCaption = 0;
}

void C2ToneSettingDlg::BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) {
    // 0 stands for the main table, whose caption the base writes.
    if (m_printCaption == 0) {
        SettingsDialog::BuildCaptionHtml(out, image, columns);
        return;
    }
    { HtmlTag colgroup(&out, "colgroup", FormatString("span=\"%d\"", columns)); }
    {
        // The inner block ends the heading's tags before the row of column names begins.
        HtmlTag row(&out, "tr");
        HtmlTag header(&out, "th", FormatString("colspan=\"%d\"", columns));
        out.append(GetDlgItem(m_printCaption)->GetWindowText());
    }
    // The call-key table has no column names, so its caption ends with the heading.
    if (m_printCaption != kToneTableBox)
        return;
    HtmlTag row(&out, "tr");
    for (const int id : {kToneHeader, kFrequencyHeader}) {
        HtmlTag cell(&out, "td");
        out.append(GetDlgItem(id)->GetWindowText());
    }
}
