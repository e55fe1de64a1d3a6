/*
 * Loads, stores and prints the first page of the 5-tone common settings. The combos are driven by
 * tables handed to the base class: their choices, their image getters and setters, and their
 * restriction codes. The digit and port check boxes have no binding row, so LoadOwnControls and
 * StoreToImage handle them, with the digit masks inverted. The Lead In Tone Gap combo object
 * belongs to the container and is only bound to its window here. Printing starts in BuildHtml, and
 * BuildFullRowHtml fills in the groups that the marker rows stand for.
 */
#include "signalling/fivetone/C5ToneCommonPage1Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "signalling/fivetone/C5ToneCommonDlg.h"
#include "signalling/fivetone/C5ToneCommonPage1Dlg_Restraction.h"
#include "signalling/fivetone/FiveToneCommonOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"

#include <array>
#include <iterator>

namespace {

using Page = C5ToneCommonPage1Dlg;

// Both user precisions take their rows from one option table, so a change to it shows in both
// combos.
constexpr ComboEntry kCombos[] = {
    {FiveToneCommonPage::kSetupCombo, FiveToneCommonSetupTypeOptions1},
    {Page::kBeepRepeatInterval, FiveToneCommonBeepRepeatIntervalOptions},
    {Page::kCallBeepLevel, FiveToneCommonCallBeepLevelOptions},
    {Page::kPrecisionUser1, FiveToneCommonDecodePrecisionOptions},
    {Page::kPrecisionUser2, FiveToneCommonDecodePrecisionOptions},
    {IDC_5_TONE_COMMON_PAGE1_ID_RECORD, FiveToneCommonIdRecordOptions},
    {IDC_5_TONE_COMMON_PAGE1_ACC_BACKUP, FiveToneCommonAccBackupOptions},
    {IDC_5_TONE_COMMON_PAGE1_1ST_LEAD_IN_TONE, FiveToneCommonFirstLeadInToneOptions},
    {Page::kLeadInToneGap, FiveToneCommonLeadInToneGapTimeOptions},
    {IDC_5_TONE_COMMON_PAGE1_STATUS_GAP_TIME, FiveToneCommonStatusGapTimeOptions},
};

// The ID record is flag bit 15, the ACC backup bit 17 of the backup word;
// the timings count 10 ms.
constexpr BindingKind kCombo = BindingKind::Combo;
// The same ten controls as in kCombos, each with the getter and setter of one field; a new combo
// needs a row in both tables. The check boxes are absent because their state is converted by hand.
constexpr BindingEntry kBindings[] = {
    {FiveToneCommonPage::kSetupCombo, kCombo, GetFiveToneCommonByte0Bit0, SetFiveToneCommonByte0Bit0},
    {Page::kBeepRepeatInterval, kCombo, GetFiveToneCommonByte19, SetFiveToneCommonByte19},
    {Page::kCallBeepLevel, kCombo, GetFiveToneCommonByte20, SetFiveToneCommonByte20},
    {Page::kPrecisionUser1, kCombo, GetFiveToneUser1DecodePrecision, SetFiveToneUser1DecodePrecision},
    {Page::kPrecisionUser2, kCombo, GetFiveToneUser2DecodePrecision, SetFiveToneUser2DecodePrecision},
    {IDC_5_TONE_COMMON_PAGE1_ID_RECORD, kCombo, GetFiveToneCommonByte1Bit7, SetFiveToneCommonByte1Bit7},
    {IDC_5_TONE_COMMON_PAGE1_ACC_BACKUP, kCombo, GetBackupByte2Bit1, SetBackupByte2Bit1},
    {IDC_5_TONE_COMMON_PAGE1_1ST_LEAD_IN_TONE, kCombo, GetFiveToneCommonByte22, SetFiveToneCommonByte22},
    {Page::kLeadInToneGap, kCombo, GetFiveToneCommonByte23, SetFiveToneCommonByte23},
    {IDC_5_TONE_COMMON_PAGE1_STATUS_GAP_TIME, kCombo, GetFiveToneCommonByte21, SetFiveToneCommonByte21},
};

// Ports 1-4 are bits 21 down to 18 of the backup word; set means checked.
using PortField = std::array<std::uint32_t (*)(const RadioDataImage*), Page::kPorts>;
// Index 0 is port 1 here and in kSetPort. The same index is added to kFirstPort to find the check
// box, so the entries must stay in port order.
constexpr PortField kGetPort = {GetBackupAccDefaultPort1, GetBackupAccDefaultPort2, GetBackupAccDefaultPort3,
                                GetBackupAccDefaultPort4};
constexpr std::array<int (*)(RadioDataImage*, std::uint32_t), Page::kPorts> kSetPort = {
    SetBackupAccDefaultPort1, SetBackupAccDefaultPort2, SetBackupAccDefaultPort3, SetBackupAccDefaultPort4};

// Every control the setup type could decide; none depends on it here.
// clang-format off
constexpr int kSetupControls[] = {
    FiveToneCommonPage::kSetupCombo,
    IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_1, IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_2, IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_3, IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_4, IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_5, IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_6, IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_7, IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_8,
    IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_1, IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_2, IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_3, IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_4, IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_5, IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_6, IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_7, IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_8,
    Page::kBeepRepeatInterval, Page::kCallBeepLevel, Page::kPrecisionUser1, Page::kPrecisionUser2, IDC_5_TONE_COMMON_PAGE1_ID_RECORD, IDC_5_TONE_COMMON_PAGE1_ACC_BACKUP,
    IDC_5_TONE_COMMON_PAGE1_PORT_1, IDC_5_TONE_COMMON_PAGE1_PORT_2, IDC_5_TONE_COMMON_PAGE1_PORT_3, IDC_5_TONE_COMMON_PAGE1_PORT_4,
    IDC_5_TONE_COMMON_PAGE1_1ST_LEAD_IN_TONE, Page::kLeadInToneGap, IDC_5_TONE_COMMON_PAGE1_STATUS_GAP_TIME,
};
// clang-format on

// Every radio alike. Each setting and each check box has an array of its
// own, so that each prints as a row of its own.
constexpr VariantCodes Same(std::uint8_t code) {
    // Gives one code to all five variants. The tables below hold pointers to the codes of such
    // constants, so the constants need static storage, as they have at namespace scope.
    return CodesByVariant(code, code, code, code, code);
}
// Nine entries for eight boxes: element 0 belongs to the group's label, elements 1 to 8 to the
// boxes of digits 1 to 8.
constexpr VariantCodes kDisplayDigit[] = {Same(3), Same(3), Same(3), Same(3), Same(3),
                                          Same(3), Same(3), Same(3), Same(3)};
constexpr VariantCodes kCompareDigit[] = {Same(0), Same(0), Same(0), Same(0), Same(0),
                                          Same(0), Same(0), Same(0), Same(0)};
// Element 0 belongs to the box around the ports, elements 1 to 4 to the ports themselves.
constexpr VariantCodes kPort[] = {Same(3), Same(3), Same(3), Same(3), Same(3)};
// A label and its control share one of these constants. kTp40 serves three rows: the TP40 box and
// the label and combo of the 1st Lead In Tone; the gap time has codes of its own.
constexpr VariantCodes kBeepInterval = Same(0), kBeepLevel = Same(0), kUser1 = Same(0), kAutoReset = Same(4),
                       kUser2 = Same(0), kIdRecord = Same(3), kStatusGap = Same(3), kAccBackup = Same(3),
                       kTp40 = Same(5), kLeadInToneGapCodes = Same(5);
// The print's four group rows, each on codes of its own so they never merge.
constexpr VariantCodes kMarker[] = {Same(0), Same(0), Same(0), Same(0)};

// Expands to the eight rows of a digit group, without a final comma, so that a use reads like one
// table entry. It counts on consecutive box ids: with the compare boxes starting at 2209, digit 8
// is 2209 + 7 = 2216 and takes arrays[8].
#define HS_BOX_ROWS(arrays, first)                                                                           \
    {(first), 1, arrays[1].codes}, {(first) + 1, 1, arrays[2].codes}, {(first) + 2, 1, arrays[3].codes},     \
        {(first) + 3, 1, arrays[4].codes}, {(first) + 4, 1, arrays[5].codes},                                \
        {(first) + 5, 1, arrays[6].codes}, {(first) + 6, 1, arrays[7].codes}, {                              \
        (first) + 7, 1, arrays[8].codes                                                                      \
    }

// Besides restricting the controls, this table supplies the rows of the printed groups:
// BuildFullRowHtml cuts them out by their first and last ids. The rows of a group must therefore
// stay together and in order. The row with kRestrictionEndId has no codes and closes the table.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_LABEL, 0, kDisplayDigit[0].codes},
    HS_BOX_ROWS(kDisplayDigit, Page::kFirstDisplayDigit),
    {IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_LABEL, 0, kCompareDigit[0].codes},
    HS_BOX_ROWS(kCompareDigit, Page::kFirstCompareDigit),
    {IDC_5_TONE_COMMON_PAGE1_BEEP_REPEAT_INTERVAL_LABEL, 0, kBeepInterval.codes},
    {Page::kBeepRepeatInterval, 1, kBeepInterval.codes},
    {IDC_5_TONE_COMMON_PAGE1_CALL_BEEP_LEVEL_LABEL, 0, kBeepLevel.codes},
    {Page::kCallBeepLevel, 1, kBeepLevel.codes},
    {IDC_5_TONE_COMMON_PAGE1_DECODE_PRECISION_USER_1_LABEL, 0, kUser1.codes},
    {Page::kPrecisionUser1, 1, kUser1.codes},
    {IDC_5_TONE_COMMON_PAGE1_AUTO_RESET_TIME_LABEL, 0, kAutoReset.codes},
    {IDC_5_TONE_COMMON_PAGE1_AUTO_RESET_TIME, 1, kAutoReset.codes},
    {IDC_5_TONE_COMMON_PAGE1_DECODE_PRECISION_USER_2_LABEL, 0, kUser2.codes},
    {Page::kPrecisionUser2, 1, kUser2.codes},
    {IDC_5_TONE_COMMON_PAGE1_ID_RECORD_LABEL, 0, kIdRecord.codes},
    {IDC_5_TONE_COMMON_PAGE1_ID_RECORD, 1, kIdRecord.codes},
    {IDC_5_TONE_COMMON_PAGE1_STATUS_GAP_TIME_LABEL, 0, kStatusGap.codes},
    {IDC_5_TONE_COMMON_PAGE1_STATUS_GAP_TIME, 1, kStatusGap.codes},
    {IDC_5_TONE_COMMON_PAGE1_ACC_BACKUP_LABEL, 0, kAccBackup.codes},
    {IDC_5_TONE_COMMON_PAGE1_ACC_BACKUP, 1, kAccBackup.codes},
    {IDC_5_TONE_COMMON_PAGE1_ACC_DEFAULT_BOX, 0, kPort[0].codes},
    {IDC_5_TONE_COMMON_PAGE1_PORT_1, 1, kPort[1].codes},
    {IDC_5_TONE_COMMON_PAGE1_PORT_2, 1, kPort[2].codes},
    {IDC_5_TONE_COMMON_PAGE1_PORT_3, 1, kPort[3].codes},
    {IDC_5_TONE_COMMON_PAGE1_PORT_4, 1, kPort[4].codes},
    {IDC_5_TONE_COMMON_PAGE1_TP40_BOX, 1, kTp40.codes},
    {IDC_5_TONE_COMMON_PAGE1_1ST_LEAD_IN_TONE_LABEL, 1, kTp40.codes},
    {IDC_5_TONE_COMMON_PAGE1_1ST_LEAD_IN_TONE, 1, kTp40.codes},
    {IDC_5_TONE_COMMON_PAGE1_LEAD_IN_TONE_GAP_TIME_LABEL, 1, kLeadInToneGapCodes.codes},
    {Page::kLeadInToneGap, 1, kLeadInToneGapCodes.codes},
    {kRestrictionEndId, 0, nullptr},
};

#undef HS_BOX_ROWS

// The page in print order: the digit groups, the settings, the port and TP40 groups.
constexpr RestrictionEntry kPrintRows[] = {
    {kPrintMarkerId, 1, kMarker[0].codes},
    {kPrintMarkerId, 1, kMarker[1].codes},
    {IDC_5_TONE_COMMON_PAGE1_BEEP_REPEAT_INTERVAL_LABEL, 0, kBeepInterval.codes},
    {Page::kBeepRepeatInterval, 1, kBeepInterval.codes},
    {IDC_5_TONE_COMMON_PAGE1_CALL_BEEP_LEVEL_LABEL, 0, kBeepLevel.codes},
    {Page::kCallBeepLevel, 1, kBeepLevel.codes},
    {IDC_5_TONE_COMMON_PAGE1_DECODE_PRECISION_USER_1_LABEL, 0, kUser1.codes},
    {Page::kPrecisionUser1, 1, kUser1.codes},
    {IDC_5_TONE_COMMON_PAGE1_AUTO_RESET_TIME_LABEL, 0, kAutoReset.codes},
    {IDC_5_TONE_COMMON_PAGE1_AUTO_RESET_TIME, 1, kAutoReset.codes},
    {IDC_5_TONE_COMMON_PAGE1_DECODE_PRECISION_USER_2_LABEL, 0, kUser2.codes},
    {Page::kPrecisionUser2, 1, kUser2.codes},
    {IDC_5_TONE_COMMON_PAGE1_ID_RECORD_LABEL, 0, kIdRecord.codes},
    {IDC_5_TONE_COMMON_PAGE1_ID_RECORD, 1, kIdRecord.codes},
    {IDC_5_TONE_COMMON_PAGE1_STATUS_GAP_TIME_LABEL, 0, kStatusGap.codes},
    {IDC_5_TONE_COMMON_PAGE1_STATUS_GAP_TIME, 1, kStatusGap.codes},
    {IDC_5_TONE_COMMON_PAGE1_ACC_BACKUP_LABEL, 0, kAccBackup.codes},
    {IDC_5_TONE_COMMON_PAGE1_ACC_BACKUP, 1, kAccBackup.codes},
    {kPrintMarkerId, 1, kMarker[2].codes},
    {kPrintMarkerId, 1, kMarker[3].codes},
    {kRestrictionEndId, 0, nullptr},
};

// The groups of the marker rows in order: the label row that decides
// whether the group prints, the group's first and last rows.
struct PrintGroup {
    int label;
    int first;
    // Inclusive: the eight display boxes that start at 2201 end at 2208.
    int last;
};
// One entry for each marker row of kPrintRows, in the same order. BuildFullRowHtml picks an entry
// by counting calls, so a marker added, removed or moved there needs the same change here. The
// TP40 entry spans four rows, from the 1st Lead In Tone's label to the gap combo; its box serves
// as the label and is not among them.
constexpr PrintGroup kPrintGroups[] = {
    {IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_LABEL, Page::kFirstDisplayDigit,
     Page::kFirstDisplayDigit + Page::kDigits - 1},
    {IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_LABEL, Page::kFirstCompareDigit,
     Page::kFirstCompareDigit + Page::kDigits - 1},
    {IDC_5_TONE_COMMON_PAGE1_ACC_DEFAULT_BOX, Page::kFirstPort, Page::kFirstPort + Page::kPorts - 1},
    {IDC_5_TONE_COMMON_PAGE1_TP40_BOX, IDC_5_TONE_COMMON_PAGE1_1ST_LEAD_IN_TONE_LABEL, Page::kLeadInToneGap},
};

// The stored gap value that stands for "Disable"; StoreToImage tests for it.
constexpr std::uint32_t kLeadInToneGapDisabled = 0;

} // namespace

// The range 0 to -1 is empty: no control of this page is a timing that follows the setup type,
// while page 2 passes 1 to 8 here.
C5ToneCommonPage1Dlg::C5ToneCommonPage1Dlg(C5ToneCommonDlg* container, RadioDataImage* image)
    : FiveToneCommonPage(IDD, container, image, {kCombos, kBindings, {}, kRestriction}, kSetupControls, 0,
                         -1) {}

void C5ToneCommonPage1Dlg::DoDataExchange(CDataExchange* pDX) {
    // Binds the window to the container's combo object, since that is the one the Last Gap combo
    // of page 2 points to. A combo object of this page would not feel the limit.
    DDX_Control(pDX, kLeadInToneGap, m_owner->LeadInToneGapCombo());
}

std::unique_ptr<CRestraction> C5ToneCommonPage1Dlg::MakeRestraction() {
    // The rules reach the controls through the page passed here, and they keep the TP40 group
    // hidden.
    return std::make_unique<C5ToneCommonPage1Dlg_Restraction>(this, m_image);
}

void C5ToneCommonPage1Dlg::WriteOptionTables() {
    WriteFiveToneCommonPage1Tables();
}

void C5ToneCommonPage1Dlg::AttachLinkedCombos() {
    // The container's combo gets the option rows that belong to this control on the page.
    m_owner->LeadInToneGapCombo().SetTable(GetControlOptions(kLeadInToneGap));
}

// A set mask bit is a digit left out, an unchecked box; every pattern shows.
void C5ToneCommonPage1Dlg::LoadOwnControls() {
    // Each mask is one field for eight boxes, so it is read once and then taken apart bit by bit.
    const std::uint32_t compare = GetFiveToneCommonCompareDigitMask(m_image);
    const std::uint32_t display = GetFiveToneCommonDisplayDigitMask(m_image);
    for (int k = 0; k < kDigits; ++k) {
        // Bit k belongs to digit k + 1. A compare mask of 5 has bits 0 and 2 set, so digits 1 and
        // 3 are unchecked and the other six checked. A box that fails the HoldsOwnSetting test
        // keeps the state it has.
        if (HoldsOwnSetting(kFirstCompareDigit + k, GetFiveToneCommonCompareDigitMask))
            CheckDlgButton(kFirstCompareDigit + k, (compare >> k) & 1 ? BST_UNCHECKED : BST_CHECKED);
        if (HoldsOwnSetting(kFirstDisplayDigit + k, GetFiveToneCommonDisplayDigitMask))
            CheckDlgButton(kFirstDisplayDigit + k, (display >> k) & 1 ? BST_UNCHECKED : BST_CHECKED);
    }
    for (int port = 0; port < kPorts; ++port) {
        const auto get = kGetPort[static_cast<std::size_t>(port)];
        // Unlike the digit masks, the port bits are not inverted: 1 checks the box.
        if (HoldsOwnSetting(kFirstPort + port, get))
            CheckDlgButton(kFirstPort + port, get(m_image) == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
}

// Each setting is named as the page shows it ("Compare Digit", "ACC Default
// Port 1") for the box that tells a refused OK.
void C5ToneCommonPage1Dlg::StoreToImage() {
    // Must come first: it stores the bound combos, and the gap test at the end reads the new gap
    // time back from the image.
    FiveToneCommonPage::StoreToImage();
    // The reverse of the loading loop: digits 1 and 3 unchecked give bits 0 and 2, a mask of 5,
    // and eight checked boxes give 0. Bits above 7 stay clear.
    const auto mask = [this](int firstBox) {
        std::uint32_t bits = 0;
        for (int k = 0; k < kDigits; ++k)
            if (IsDlgButtonChecked(firstBox + k) != BST_CHECKED)
                bits |= 1u << k;
        return bits;
    };
    // The first box answers for its whole group, because the mask is a single field: either all
    // eight digits are written or the image keeps its mask.
    if (!IsNotHeld(kFirstCompareDigit)) {
        // The object must live until the setter below has run, as it carries the name for that
        // edit; the block ends its life before the next setting is stored.
        const NamedDirectEdit named(m_image, RowLabelWords(this, kFirstCompareDigit));
        SetFiveToneCommonCompareDigitMask(m_image, mask(kFirstCompareDigit));
    }
    if (!IsNotHeld(kFirstDisplayDigit)) {
        const NamedDirectEdit named(m_image, RowLabelWords(this, kFirstDisplayDigit));
        SetFiveToneCommonDisplayDigitMask(m_image, mask(kFirstDisplayDigit));
    }
    // The caption of the surrounding box is the first half of each port's name, so it is read once
    // for the four.
    const std::string accDefault = GetDlgItemText(IDC_5_TONE_COMMON_PAGE1_ACC_DEFAULT_BOX);
    for (int port = 0; port < kPorts; ++port) {
        // Each port is a field of its own, so one that is not held is skipped while the others are
        // still stored.
        if (IsNotHeld(kFirstPort + port))
            continue;
        const NamedDirectEdit named(m_image,
                                    HeadingWords(accDefault, ControlLabelWords(this, kFirstPort + port)));
        kSetPort[static_cast<std::size_t>(port)](
            m_image, IsDlgButtonChecked(kFirstPort + port) == BST_CHECKED ? 1u : 0u);
    }
    // Without a gap after the lead-in tone every system gaps before its
    // status; a gap never clears the flags, and a gap the data lack decides
    // nothing.
    const NamedDirectEdit named(m_image, ControlLabelWords(this, kLeadInToneGap));
    // Reads the image and not the combo, so it judges the value as stored by the base call above.
    // A gap of 0 sets the flag to 1 in every system record.
    if (!IsNotHeld(kLeadInToneGap) && GetFiveToneCommonByte23(m_image) == kLeadInToneGapDisabled)
        for (int system = 0; system < kSystems; ++system)
            SetFiveToneSysStatusGap(m_image, system, 1);
}

void C5ToneCommonPage1Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    // Starts the count again, so that each print of the page begins with the first group even when
    // the same object prints repeatedly.
    m_fullRowsPrinted = 0;
    BuildPageHtml(out, image, kPrintRows);
}

// Each check box's row twice: its caption, then its mark.
void C5ToneCommonPage1Dlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    // The first marker row takes entry 0, the second entry 1, and so on. The count moves on before
    // the test below, so a group that is left out does not shift the ones after it. The remainder
    // keeps the index in range: a fifth call would take entry 0 again.
    const PrintGroup& group =
        kPrintGroups[static_cast<std::size_t>(m_fullRowsPrinted++) % std::size(kPrintGroups)];
    // The label's row decides for the whole group; when it may not print, nothing is added to the
    // output.
    if (!IsRowPrintable(group.label, image))
        return;
    // Kept in a named vector because BuildGroupHtml gets a bare pointer to its rows. The list made
    // by PrintRows is a temporary that lasts just to the end of this statement.
    const std::vector<RestrictionEntry> rows =
        WithCheckBoxRowsTwice(PrintRows(kRestriction, group.first, group.last).data(), this);
    BuildGroupHtml(out, image, group.label, rows.data());
}
