/*
 * Loads, stores and prints the second page of the 5-tone common settings. Every setting here is a
 * combo, so the base class moves them all between page and image through the tables below. The
 * page adds a copy of the timings to the system records after a store, and it gives the
 * related-items pane the code of a call key. The Last Gap combo object belongs to the container,
 * which links it to page 1. BuildHtml prints the page, and BuildFullRowHtml fills in the call keys
 * at the marker row.
 */
#include "signalling/fivetone/C5ToneCommonPage2Dlg.h"

#include "data/fields/signalling/FiveToneFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "signalling/fivetone/C5ToneCommonDlg.h"
#include "signalling/fivetone/FiveToneCommonOptionTables.h"
#include "ui/related/RelatedItemsPane.h"

namespace {

using Page = C5ToneCommonPage2Dlg;

// Some option tables serve several combos: three gaps and delays share the 10 ms list, and the
// five call keys and emergency share the encode codes. A change to a shared table reaches each of
// them.
constexpr ComboEntry kCombos[] = {
    {FiveToneCommonPage::kSetupCombo, FiveToneCommonSetupTypeOptions2},
    {Page::kAutoTxTime, FiveToneCommonAutoTxTimeOptions},
    {Page::kLeadInDelay, FiveToneCommonTenMsecOptions},
    {IDC_5_TONE_COMMON_PAGE2_EXTEND_1ST, FiveToneCommonExtendFirstOptions},
    {IDC_5_TONE_COMMON_PAGE2_2ND_LAST_GAP, FiveToneCommonTenMsecOptions},
    {Page::kLastGap, FiveToneCommonTenMsecOptions},
    {IDC_5_TONE_COMMON_PAGE2_LEAD_OUT_DELAY, FiveToneCommonLeadOutDelayOptions},
    {IDC_5_TONE_COMMON_PAGE2_ACK_DECODE_TIME, FiveToneCommonAckDecodeTimeOptions},
    {Page::kAckRetry, FiveToneCommonTranspondAckRetryOptions},
    {IDC_5_TONE_COMMON_PAGE2_PTT_CALL, FiveToneCommonPttCallOptions},
    {IDC_5_TONE_COMMON_PAGE2_CALL_1_ENCODE_CODE, FiveToneCommonEncodeCodeOptions},
    {IDC_5_TONE_COMMON_PAGE2_CALL_2_ENCODE_CODE, FiveToneCommonEncodeCodeOptions},
    {IDC_5_TONE_COMMON_PAGE2_CALL_3_ENCODE_CODE, FiveToneCommonEncodeCodeOptions},
    {IDC_5_TONE_COMMON_PAGE2_CALL_4_ENCODE_CODE, FiveToneCommonEncodeCodeOptions},
    {IDC_5_TONE_COMMON_PAGE2_CALL_5_ENCODE_CODE, FiveToneCommonEncodeCodeOptions},
    {Page::kEmergency, FiveToneCommonEncodeCodeOptions},
};

// Seconds, 10 ms, 20 ms, 10 ms, 10 ms, 5 ms, 0.1 s, retries; the PTT call
// is flag bit 14; the call keys and emergency name an encode entry.
constexpr BindingKind kCombo = BindingKind::Combo;
// The setup row uses the same bit as the setup row of page 1. The setup combos of the pages must
// therefore agree before a store, or the page stored last would decide; SetSetupTypeOnOtherPages
// keeps them alike.
constexpr BindingEntry kBindings[] = {
    {FiveToneCommonPage::kSetupCombo, kCombo, GetFiveToneCommonByte0Bit0, SetFiveToneCommonByte0Bit0},
    {Page::kAutoTxTime, kCombo, GetFiveToneCommonByte11, SetFiveToneCommonByte11},
    {Page::kLeadInDelay, kCombo, GetFiveToneCommonByte12, SetFiveToneCommonByte12},
    {IDC_5_TONE_COMMON_PAGE2_EXTEND_1ST, kCombo, GetFiveToneCommonByte13, SetFiveToneCommonByte13},
    {IDC_5_TONE_COMMON_PAGE2_2ND_LAST_GAP, kCombo, GetFiveToneCommonByte14, SetFiveToneCommonByte14},
    {Page::kLastGap, kCombo, GetFiveToneCommonByte15, SetFiveToneCommonByte15},
    {IDC_5_TONE_COMMON_PAGE2_LEAD_OUT_DELAY, kCombo, GetFiveToneCommonByte16, SetFiveToneCommonByte16},
    {IDC_5_TONE_COMMON_PAGE2_ACK_DECODE_TIME, kCombo, GetFiveToneCommonByte17, SetFiveToneCommonByte17},
    {Page::kAckRetry, kCombo, GetFiveToneCommonByte18, SetFiveToneCommonByte18},
    {IDC_5_TONE_COMMON_PAGE2_PTT_CALL, kCombo, GetFiveToneCommonByte1Bit6, SetFiveToneCommonByte1Bit6},
    {IDC_5_TONE_COMMON_PAGE2_CALL_1_ENCODE_CODE, kCombo, GetFiveToneCommonByte24, SetFiveToneCommonByte24},
    {IDC_5_TONE_COMMON_PAGE2_CALL_2_ENCODE_CODE, kCombo, GetFiveToneCommonByte25, SetFiveToneCommonByte25},
    {IDC_5_TONE_COMMON_PAGE2_CALL_3_ENCODE_CODE, kCombo, GetFiveToneCommonByte26, SetFiveToneCommonByte26},
    {IDC_5_TONE_COMMON_PAGE2_CALL_4_ENCODE_CODE, kCombo, GetFiveToneCommonByte27, SetFiveToneCommonByte27},
    {IDC_5_TONE_COMMON_PAGE2_CALL_5_ENCODE_CODE, kCombo, GetFiveToneCommonByte28, SetFiveToneCommonByte28},
    {Page::kEmergency, kCombo, GetFiveToneCommonByte29, SetFiveToneCommonByte29},
};

// The timings sit in every system record where they sit in the common block.
constexpr FiveToneSystemCopy kSystemCopies[] = {
    {Page::kAutoTxTime, SetFiveToneSysAutoTxTime},
    {Page::kLeadInDelay, SetFiveToneSysLeadInDelay},
    {IDC_5_TONE_COMMON_PAGE2_EXTEND_1ST, SetFiveToneSysExt1stTone},
    {IDC_5_TONE_COMMON_PAGE2_2ND_LAST_GAP, SetFiveToneSys2ndLastGapTime},
    {Page::kLastGap, SetFiveToneSysLastGapTime},
    {IDC_5_TONE_COMMON_PAGE2_LEAD_OUT_DELAY, SetFiveToneSysLeadOutDelay},
    {IDC_5_TONE_COMMON_PAGE2_ACK_DECODE_TIME, SetFiveToneSysAckDecTime},
    {Page::kAckRetry, SetFiveToneSysAckRetry},
};

// The setup combo, then 2102-2116; the timings (1-8) follow the setup.
constexpr int kSetupControls[] = {IDC_5_TONE_COMMON_SETUP,
                                  IDC_5_TONE_COMMON_PAGE2_AUTO_TX_TIME,
                                  IDC_5_TONE_COMMON_PAGE2_LEAD_IN_DELAY,
                                  IDC_5_TONE_COMMON_PAGE2_EXTEND_1ST,
                                  IDC_5_TONE_COMMON_PAGE2_2ND_LAST_GAP,
                                  IDC_5_TONE_COMMON_PAGE2_LAST_GAP,
                                  IDC_5_TONE_COMMON_PAGE2_LEAD_OUT_DELAY,
                                  IDC_5_TONE_COMMON_PAGE2_ACK_DECODE_TIME,
                                  IDC_5_TONE_COMMON_PAGE2_TRANSPOND_ACK_RE_TRY,
                                  IDC_5_TONE_COMMON_PAGE2_PTT_CALL,
                                  IDC_5_TONE_COMMON_PAGE2_CALL_1_ENCODE_CODE,
                                  IDC_5_TONE_COMMON_PAGE2_CALL_2_ENCODE_CODE,
                                  IDC_5_TONE_COMMON_PAGE2_CALL_3_ENCODE_CODE,
                                  IDC_5_TONE_COMMON_PAGE2_CALL_4_ENCODE_CODE,
                                  IDC_5_TONE_COMMON_PAGE2_CALL_5_ENCODE_CODE,
                                  IDC_5_TONE_COMMON_PAGE2_EMERGENCY_ENCODE_CODE};
// Positions in kSetupControls, both inclusive: 1 is the auto TX time and 8 the ACK retry. Position
// 0 is the setup combo itself, and the PTT call at 9 is the first control past the range. A
// control inserted before position 9 moves the range, so these two constants must follow.
constexpr int kFirstTiming = 1;
constexpr int kLastTiming = 8;

// The restriction rows point to the codes of the constants built with this, so those constants
// must outlive the tables.
constexpr VariantCodes Same(std::uint8_t code) {
    return CodesByVariant(code, code, code, code, code);
}
// Each setting has an array of its own; calls 4 and 5 are not on radios of variant 0.
constexpr VariantCodes kSetting[] = {Same(0), Same(0), Same(0), Same(0), Same(0), Same(0), Same(0),
                                     Same(0), Same(0), Same(0), Same(0), Same(0), Same(0)};
// The first code is that of variant 0, the other four belong to the remaining variants. Calls 4
// and 5 have equal codes but separate constants, so that each keeps a printed row of its own.
constexpr VariantCodes kCall4 = CodesByVariant(3, 0, 0, 0, 0), kCall5 = CodesByVariant(3, 0, 0, 0, 0),
                       kMarker = Same(0);

// Makes the two rows of a setting, the label with 0 and the control with 1, both on the same
// codes. It leaves off the final comma, so that a use reads like one table entry.
#define HS_ROWS(label, control, setting)                                                                     \
    {(label), 0, (setting).codes}, {                                                                         \
        (control), 1, (setting).codes                                                                        \
    }

// kSetting has 13 elements: 0 to 11 run from the auto TX time to call 3, and 12 is emergency,
// because calls 4 and 5 use constants of their own. The ten call-key rows must stay together and
// in order, since BuildFullRowHtml cuts them out from call 1's label to call 5's combo.
constexpr RestrictionEntry kRestriction[] = {
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_AUTO_TX_TIME_LABEL, IDC_5_TONE_COMMON_PAGE2_AUTO_TX_TIME, kSetting[0]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_LEAD_IN_DELAY_LABEL, IDC_5_TONE_COMMON_PAGE2_LEAD_IN_DELAY, kSetting[1]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_EXTEND_1ST_LABEL, IDC_5_TONE_COMMON_PAGE2_EXTEND_1ST, kSetting[2]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_2ND_LAST_GAP_LABEL, IDC_5_TONE_COMMON_PAGE2_2ND_LAST_GAP, kSetting[3]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_LAST_GAP_LABEL, IDC_5_TONE_COMMON_PAGE2_LAST_GAP, kSetting[4]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_LEAD_OUT_DELAY_LABEL, IDC_5_TONE_COMMON_PAGE2_LEAD_OUT_DELAY,
            kSetting[5]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_ACK_DECODE_TIME_LABEL, IDC_5_TONE_COMMON_PAGE2_ACK_DECODE_TIME,
            kSetting[6]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_TRANSPOND_ACK_RE_TRY_LABEL, IDC_5_TONE_COMMON_PAGE2_TRANSPOND_ACK_RE_TRY,
            kSetting[7]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_PTT_CALL_LABEL, IDC_5_TONE_COMMON_PAGE2_PTT_CALL, kSetting[8]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_CALL_1_ENCODE_CODE_LABEL, IDC_5_TONE_COMMON_PAGE2_CALL_1_ENCODE_CODE,
            kSetting[9]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_CALL_2_ENCODE_CODE_LABEL, IDC_5_TONE_COMMON_PAGE2_CALL_2_ENCODE_CODE,
            kSetting[10]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_CALL_3_ENCODE_CODE_LABEL, IDC_5_TONE_COMMON_PAGE2_CALL_3_ENCODE_CODE,
            kSetting[11]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_CALL_4_ENCODE_CODE_LABEL, IDC_5_TONE_COMMON_PAGE2_CALL_4_ENCODE_CODE,
            kCall4),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_CALL_5_ENCODE_CODE_LABEL, IDC_5_TONE_COMMON_PAGE2_CALL_5_ENCODE_CODE,
            kCall5),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_EMERGENCY_ENCODE_CODE_LABEL,
            IDC_5_TONE_COMMON_PAGE2_EMERGENCY_ENCODE_CODE, kSetting[12]),
    {kRestrictionEndId, 0, nullptr},
};

// The settings, the call keys as a group of their own, emergency.
constexpr RestrictionEntry kPrintRows[] = {
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_AUTO_TX_TIME_LABEL, IDC_5_TONE_COMMON_PAGE2_AUTO_TX_TIME, kSetting[0]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_LEAD_IN_DELAY_LABEL, IDC_5_TONE_COMMON_PAGE2_LEAD_IN_DELAY, kSetting[1]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_EXTEND_1ST_LABEL, IDC_5_TONE_COMMON_PAGE2_EXTEND_1ST, kSetting[2]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_2ND_LAST_GAP_LABEL, IDC_5_TONE_COMMON_PAGE2_2ND_LAST_GAP, kSetting[3]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_LAST_GAP_LABEL, IDC_5_TONE_COMMON_PAGE2_LAST_GAP, kSetting[4]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_LEAD_OUT_DELAY_LABEL, IDC_5_TONE_COMMON_PAGE2_LEAD_OUT_DELAY,
            kSetting[5]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_ACK_DECODE_TIME_LABEL, IDC_5_TONE_COMMON_PAGE2_ACK_DECODE_TIME,
            kSetting[6]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_TRANSPOND_ACK_RE_TRY_LABEL, IDC_5_TONE_COMMON_PAGE2_TRANSPOND_ACK_RE_TRY,
            kSetting[7]),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_PTT_CALL_LABEL, IDC_5_TONE_COMMON_PAGE2_PTT_CALL, kSetting[8]),
    {kPrintMarkerId, 1, kMarker.codes},
    HS_ROWS(IDC_5_TONE_COMMON_PAGE2_EMERGENCY_ENCODE_CODE_LABEL,
            IDC_5_TONE_COMMON_PAGE2_EMERGENCY_ENCODE_CODE, kSetting[12]),
    {kRestrictionEndId, 0, nullptr},
};

#undef HS_ROWS

} // namespace

// The last two arguments mark the eight timings as the controls that follow the setup type; the
// PTT call and the encode codes lie outside that range.
C5ToneCommonPage2Dlg::C5ToneCommonPage2Dlg(C5ToneCommonDlg* container, RadioDataImage* image)
    : FiveToneCommonPage(IDD, container, image, {kCombos, kBindings, {}, kRestriction}, kSetupControls,
                         kFirstTiming, kLastTiming) {}

void C5ToneCommonPage2Dlg::DoDataExchange(CDataExchange* pDX) {
    // Binds the window to the container's combo object, which holds the pointer to page 1's Lead
    // In Tone Gap combo. A combo object of this page would have no such link, and the limit would
    // not reach page 1.
    DDX_Control(pDX, kLastGap, m_owner->LastGapCombo());
}

void C5ToneCommonPage2Dlg::WriteOptionTables() {
    WriteFiveToneCommonPage2Tables();
}

void C5ToneCommonPage2Dlg::AttachLinkedCombos() {
    // The combo gets the 10 ms rows that kCombos names for this control. The limit itself is
    // applied by the container, once the pages have been created.
    m_owner->LastGapCombo().SetTable(GetControlOptions(kLastGap));
}

void C5ToneCommonPage2Dlg::StoreToImage() {
    // The common values go into the image first, and the system records follow. kSystemCopies
    // names the eight timings of positions 1 to 8 in kSetupControls; the PTT call and the encode
    // codes have no row there and stay in the common block alone.
    FiveToneCommonPage::StoreToImage();
    CopyToSystems(kSystemCopies);
}

void C5ToneCommonPage2Dlg::ShowRelatedItems(int rid) {
    // The last four decimal digits of rid are the control id: a rid ending in 2111 gives 2111, the
    // encode code of call 1. The digits above them are dropped for this test, but the base class
    // still gets the full rid.
    const int control = rid % 10000;
    RelatedItemsPane* pane = m_owner->Related().Table();
    // The upper bound is exclusive. For a call key the pane is given the stored code; for another
    // control, or without a pane, this step is skipped and no code is set.
    if (pane && control >= kFirstCallKey && control < kFirstCallKey + kCallKeys)
        pane->SetCurrentCode(StoredValue(control));
    // Runs for every control, and after the code has been set, so that the pane already has the
    // key's code when the base class takes over.
    FiveToneCommonPage::ShowRelatedItems(rid);
}

void C5ToneCommonPage2Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    // kPrintRows has no rows for the call keys; its single marker row holds their place between
    // the PTT call and emergency.
    BuildPageHtml(out, image, kPrintRows);
}

void C5ToneCommonPage2Dlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    // With one marker row on this page there is no need to count calls as page 1 does. The rows
    // come from kRestriction, so the printed call keys follow the same codes as the controls. The
    // list made by PrintRows is a temporary that lasts until BuildGroupHtml returns, which keeps
    // the pointer from data() valid during the call.
    BuildGroupHtml(out, image, kCallKeyGroup,
                   PrintRows(kRestriction, IDC_5_TONE_COMMON_PAGE2_CALL_1_ENCODE_CODE_LABEL,
                             IDC_5_TONE_COMMON_PAGE2_CALL_5_ENCODE_CODE)
                       .data());
}
