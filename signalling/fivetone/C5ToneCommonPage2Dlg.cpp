#include "signalling/fivetone/C5ToneCommonPage2Dlg.h"

#include "data/fields/signalling/FiveToneFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "settings/SettingsPrint.h"
#include "signalling/fivetone/C5ToneCommonDlg.h"
#include "signalling/fivetone/FiveToneCommonOptionTables.h"
#include "ui/related/RelatedItemsPane.h"

namespace {

using Page = C5ToneCommonPage2Dlg;

constexpr ComboEntry kCombos[] = {
    {FiveToneCommonPage::kSetupCombo, FiveToneCommonSetupTypeOptions2},
    {Page::kAutoTxTime, FiveToneCommonAutoTxTimeOptions},
    {Page::kLeadInDelay, FiveToneCommonTenMsecOptions},
    {2104, FiveToneCommonExtendFirstOptions},
    {2105, FiveToneCommonTenMsecOptions},
    {Page::kLastGap, FiveToneCommonTenMsecOptions},
    {2107, FiveToneCommonLeadOutDelayOptions},
    {2108, FiveToneCommonAckDecodeTimeOptions},
    {Page::kAckRetry, FiveToneCommonTranspondAckRetryOptions},
    {2110, FiveToneCommonPttCallOptions},
    {2111, FiveToneCommonEncodeCodeOptions},
    {2112, FiveToneCommonEncodeCodeOptions},
    {2113, FiveToneCommonEncodeCodeOptions},
    {2114, FiveToneCommonEncodeCodeOptions},
    {2115, FiveToneCommonEncodeCodeOptions},
    {Page::kEmergency, FiveToneCommonEncodeCodeOptions},
};

// Seconds, 10 ms, 20 ms, 10 ms, 10 ms, 5 ms, 0.1 s, retries; the PTT call
// is flag bit 14; the call keys and emergency name an encode entry.
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingEntry kBindings[] = {
    {FiveToneCommonPage::kSetupCombo, kCombo, GetFiveToneCommonByte0Bit0, SetFiveToneCommonByte0Bit0},
    {Page::kAutoTxTime, kCombo, GetFiveToneCommonByte11, SetFiveToneCommonByte11},
    {Page::kLeadInDelay, kCombo, GetFiveToneCommonByte12, SetFiveToneCommonByte12},
    {2104, kCombo, GetFiveToneCommonByte13, SetFiveToneCommonByte13},
    {2105, kCombo, GetFiveToneCommonByte14, SetFiveToneCommonByte14},
    {Page::kLastGap, kCombo, GetFiveToneCommonByte15, SetFiveToneCommonByte15},
    {2107, kCombo, GetFiveToneCommonByte16, SetFiveToneCommonByte16},
    {2108, kCombo, GetFiveToneCommonByte17, SetFiveToneCommonByte17},
    {Page::kAckRetry, kCombo, GetFiveToneCommonByte18, SetFiveToneCommonByte18},
    {2110, kCombo, GetFiveToneCommonByte1Bit6, SetFiveToneCommonByte1Bit6},
    {2111, kCombo, GetFiveToneCommonByte24, SetFiveToneCommonByte24},
    {2112, kCombo, GetFiveToneCommonByte25, SetFiveToneCommonByte25},
    {2113, kCombo, GetFiveToneCommonByte26, SetFiveToneCommonByte26},
    {2114, kCombo, GetFiveToneCommonByte27, SetFiveToneCommonByte27},
    {2115, kCombo, GetFiveToneCommonByte28, SetFiveToneCommonByte28},
    {Page::kEmergency, kCombo, GetFiveToneCommonByte29, SetFiveToneCommonByte29},
};

// The timings sit in every system record where they sit in the common block.
constexpr FiveToneSystemCopy kSystemCopies[] = {
    {Page::kAutoTxTime, SetFiveToneSysAutoTxTime},
    {Page::kLeadInDelay, SetFiveToneSysLeadInDelay},
    {2104, SetFiveToneSysExt1stTone},
    {2105, SetFiveToneSys2ndLastGapTime},
    {Page::kLastGap, SetFiveToneSysLastGapTime},
    {2107, SetFiveToneSysLeadOutDelay},
    {2108, SetFiveToneSysAckDecTime},
    {Page::kAckRetry, SetFiveToneSysAckRetry},
};

// The setup combo, then 2102-2116; the timings (1-8) follow the setup.
constexpr int kSetupControls[] = {2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108,
                                  2109, 2110, 2111, 2112, 2113, 2114, 2115, 2116};
constexpr int kFirstTiming = 1;
constexpr int kLastTiming = 8;

constexpr VariantCodes Same(std::uint8_t code) {
    return CodesByVariant(code, code, code, code, code);
}
// Each setting has an array of its own; calls 4 and 5 are not on radios of variant 0.
constexpr VariantCodes kSetting[] = {Same(0), Same(0), Same(0), Same(0), Same(0), Same(0), Same(0),
                                     Same(0), Same(0), Same(0), Same(0), Same(0), Same(0)};
constexpr VariantCodes kCall4 = CodesByVariant(3, 0, 0, 0, 0), kCall5 = CodesByVariant(3, 0, 0, 0, 0),
                       kMarker = Same(0);

#define HS_ROWS(label, control, setting)                                                                     \
    {(label), 0, (setting).codes}, {                                                                         \
        (control), 1, (setting).codes                                                                        \
    }

constexpr RestrictionEntry kRestriction[] = {
    HS_ROWS(2002, 2102, kSetting[0]), HS_ROWS(2003, 2103, kSetting[1]),  HS_ROWS(2004, 2104, kSetting[2]),
    HS_ROWS(2005, 2105, kSetting[3]), HS_ROWS(2006, 2106, kSetting[4]),  HS_ROWS(2007, 2107, kSetting[5]),
    HS_ROWS(2008, 2108, kSetting[6]), HS_ROWS(2009, 2109, kSetting[7]),  HS_ROWS(2010, 2110, kSetting[8]),
    HS_ROWS(2011, 2111, kSetting[9]), HS_ROWS(2012, 2112, kSetting[10]), HS_ROWS(2013, 2113, kSetting[11]),
    HS_ROWS(2014, 2114, kCall4),      HS_ROWS(2015, 2115, kCall5),       HS_ROWS(2016, 2116, kSetting[12]),
    {kRestrictionEndId, 0, nullptr},
};

// The settings, the call keys as a group of their own, emergency.
constexpr RestrictionEntry kPrintRows[] = {
    HS_ROWS(2002, 2102, kSetting[0]),   HS_ROWS(2003, 2103, kSetting[1]),  HS_ROWS(2004, 2104, kSetting[2]),
    HS_ROWS(2005, 2105, kSetting[3]),   HS_ROWS(2006, 2106, kSetting[4]),  HS_ROWS(2007, 2107, kSetting[5]),
    HS_ROWS(2008, 2108, kSetting[6]),   HS_ROWS(2009, 2109, kSetting[7]),  HS_ROWS(2010, 2110, kSetting[8]),
    {kPrintMarkerId, 1, kMarker.codes}, HS_ROWS(2016, 2116, kSetting[12]), {kRestrictionEndId, 0, nullptr},
};

#undef HS_ROWS

} // namespace

C5ToneCommonPage2Dlg::C5ToneCommonPage2Dlg(C5ToneCommonDlg* container, RadioDataImage* image)
    : FiveToneCommonPage(IDD, container, image, {kCombos, kBindings, {}, kRestriction}, kSetupControls,
                         kFirstTiming, kLastTiming) {}

void C5ToneCommonPage2Dlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kLastGap, m_owner->LastGapCombo());
}

void C5ToneCommonPage2Dlg::WriteOptionTables() {
    WriteFiveToneCommonPage2Tables();
}

void C5ToneCommonPage2Dlg::AttachLinkedCombos() {
    m_owner->LastGapCombo().SetTable(GetControlOptions(kLastGap));
}

void C5ToneCommonPage2Dlg::StoreToImage() {
    FiveToneCommonPage::StoreToImage();
    CopyToSystems(kSystemCopies);
}

void C5ToneCommonPage2Dlg::ShowRelatedItems(int rid) {
    const int control = rid % 10000;
    RelatedItemsPane* pane = m_owner->Related().Table();
    if (pane && control >= kFirstCallKey && control < kFirstCallKey + kCallKeys)
        pane->SetCurrentCode(StoredValue(control));
    FiveToneCommonPage::ShowRelatedItems(rid);
}

void C5ToneCommonPage2Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    BuildPageHtml(out, image, kPrintRows);
}

void C5ToneCommonPage2Dlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    BuildGroupHtml(out, image, kCallKeyGroup, PrintRows(kRestriction, 2011, 2115).data());
}
