#include "groups/CMainInfoDlg.h"

#include "data/fields/DirectField.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/radio/MarketingInfo.h"
#include "data/radio/RadioBand.h"
#include "data/radio/RadioInformation.h"
#include "data/radio/RadioVariantRules.h"
#include "data/types/DataTypeRegistry.h"
#include "groups/MainPaneOptionTables.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/messages/WinMessages.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/tables/RadioModelTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/edits/HEditFirmwareVersion.h"
#include "ui/restriction/RestrictionEntry.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

// The firmware edit takes four numbers "99.99.99.99".
constexpr int kFirmwareEditLength = 11;

// Image fields only this pane reads.
constexpr DirectField kProductByte = Byte(1, 119076);
constexpr DirectField kProductModelWord = Word(3, 119106);
constexpr DirectField kCpuFirmware = Byte(1, kCpuFirmwareOffset);
constexpr DirectField kDspFirmware = Byte(2, kDspFirmwareOffset);

// Each value's text and the fields it is read from (one or two).
struct ValueReads {
    int textId;
    std::array<const DirectField*, 2> fields;
};
const ValueReads kValueReads[] = {
    {kSerialNumberText, {&kField_SerialPrefix, nullptr}},
    {kFreqBandText, {&kField_RadioInfoBandType, nullptr}},
    {kProductTypeText, {&kProductByte, nullptr}},
    {kFirmwareText, {&kCpuFirmware, &kDspFirmware}},
    {kFirmwareEdit, {&kCpuFirmware, &kDspFirmware}},
    {kMaxChannelText, {&kField_RadioInfoMaxCh, nullptr}},
    {kDestinationText, {&kProductModelWord, &kField_PcProgDestination}},
};

constexpr std::uint32_t kProductKpr480 = ':';
constexpr int kProductKeyKpr480 = 1;
constexpr int kProductKeyOther = 15;
// The top four bits of the model word all set mark the "ZAF" destination.
constexpr std::uint32_t kZafModelBits = 0xF000;
constexpr int kDestinationKeyZaf = 4;
// Destination codes and their keys in DestinationOptions; any other code
// has key 0, the empty text.
constexpr std::pair<std::uint32_t, int> kDestinationKeys[] = {{0, 1}, {12, 2}, {28, 3}};

// The band whose frequency type the band text names.
constexpr std::uint32_t kUhfBandType = 4;

// Translation keys of the pane's option tables.
constexpr int kProductTypeTableId = 3901;
constexpr int kFreqBandTableId = 3902;
constexpr int kDestinationTableId = 3903;

// Each control's code, the code of variant v at v * 3; the same for every
// radio at the normal service level.
constexpr std::uint8_t kFirmwareEditCodes[15] = {3, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0};
constexpr std::uint8_t kFirmwareTextCodes[15] = {};
constexpr std::uint8_t kDestinationCodes[15] = {5, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0};

const RestrictionEntry kMainInfoRestrictionTable[] = {
    {kFirmwareEdit, 1, kFirmwareEditCodes},    {kFirmwareText, 0, kFirmwareTextCodes},
    {kDestinationLabel, 1, kDestinationCodes}, {kDestinationText, 1, kDestinationCodes},
    {kRestrictionEndId, 0, nullptr},
};

// The texts of the template, by control id (0 for the pane), recorded by the
// first pane of the run: every later translation starts from them.
struct TemplateTexts {
    bool recorded = false;
    std::map<int, std::string> texts;
};

TemplateTexts& MainInfoTemplateTexts() {
    static TemplateTexts cache;
    return cache;
}

// Records the window's text on the first pane's first call; later, puts the
// recorded text back.
void StartFromTemplateText(CWnd* window, int id, TemplateTexts& cache) {
    if (!cache.recorded)
        cache.texts[id] = window->GetWindowText();
    else if (const auto found = cache.texts.find(id); found != cache.texts.end())
        window->SetWindowText(found->second);
}

// The label of the key; a key no row holds shows the first row's label.
std::string LabelOrFirst(const OptionTable& table, int key) {
    const int row = FindOptionRowByKey(table.data(), key);
    return table[static_cast<std::size_t>(row >= 0 ? row : 0)].label;
}

void ShowControl(CWnd* control, bool shown) {
    control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    control->EnableWindow(shown ? TRUE : FALSE);
}

} // namespace

CMainInfoDlg::CMainInfoDlg(RadioDataImage* image)
    : HPainBaseDlg(kMainInfoTemplate), m_image(image),
      m_firmwareEdit(std::make_unique<HEditFirmwareVersion>()) {
    ON_WM_SIZE(&CMainInfoDlg::OnSize);
}

CMainInfoDlg::~CMainInfoDlg() = default;

void CMainInfoDlg::DoDataExchange(CDataExchange* pDX) {
    HPainBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kFirmwareEdit, *m_firmwareEdit);
}

BOOL CMainInfoDlg::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    m_arrangement.Record(*this);
    m_firmwareEdit->SetFormat(
        HEditFormat{kFirmwareEdit, kFirmwareEditLength, 0, 0, kCharModeFirmwareVersion});
    LocalizeTexts();
    RefreshTexts();
    return TRUE;
}

int CMainInfoDlg::GetNarrowestWidth() {
    return m_arrangement.NarrowWidth();
}

void CMainInfoDlg::OnSize(UINT, int cx, int) {
    Default();
    m_arrangement.Apply(*this, cx);
}

void CMainInfoDlg::RefreshFromImage() {
    if (GetSafeHwnd())
        RefreshTexts();
}

void CMainInfoDlg::LocalizeTexts() {
    TemplateTexts& cache = MainInfoTemplateTexts();
    StartFromTemplateText(this, 0, cache);
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (const int id = child->GetDlgCtrlID(); id > 0)
            StartFromTemplateText(child, id, cache);
    cache.recorded = true;
    InitDialogControls(this, 0, kMainInfoTemplate);
    const std::pair<OptionTable*, int> tables[] = {{&ProductTypeOptions(), kProductTypeTableId},
                                                   {&BandNameTable(), kFreqBandTableId},
                                                   {&DestinationOptions(), kDestinationTableId}};
    for (const auto& [table, id] : tables) {
        SaveOptionBaseTexts(table->data());
        TranslateOptionTable(MakeRid(0, kMainInfoTemplate, id), table->data());
    }
}

void CMainInfoDlg::RefreshTexts() {
    if (!m_image)
        return;
    ShowSerialNumber();
    ShowFreqBand();
    ShowProductType();
    ShowDestination();
    const std::string versions =
        FormatArmFirmwareVersion(m_image) + " / " + FormatDspFirmwareVersion(m_image);
    SetDlgItemTextString(this, kFirmwareEdit, versions);
    SetDlgItemTextString(this, kFirmwareText, versions);
    SetDlgItemValueText(this, kMaxChannelText, static_cast<int>(GetRadioInfoMaxCh(m_image)), "", "%d");
    BlankValuesNotHeld();
    ApplyMainInfoRestriction();
}

void CMainInfoDlg::BlankValuesNotHeld() {
    for (const ValueReads& value : kValueReads)
        for (const DirectField* field : value.fields)
            if (field != nullptr && !HoldsFieldRow(m_image, *field, 0))
                SetDlgItemTextString(this, value.textId, "");
}

// The two prefix characters (the word's high byte first, an erased one as a
// blank), then digit, letter, two-digit part and the four-digit part in
// hexadecimal.
void CMainInfoDlg::ShowSerialNumber() {
    std::string serial = FormatSerialPrefix(m_image);
    serial += FormatString(" %X%c%02u%04X", GetDirectField(kField_SerialDigit, m_image->bytes),
                           static_cast<char>('B' + GetDirectField(kField_SerialLetter, m_image->bytes)),
                           GetDirectField(kField_SerialTwoDigits, m_image->bytes),
                           GetDirectField(kField_SerialNumber, m_image->bytes));
    SetDlgItemTextString(this, kSerialNumberText, serial);
}

// The band's label (the frequency type counts only for UHF), then its range
// in whole MHz. The home market's UHF-D edge was limited as the data were
// taken (a file opened, an Upload); showing it changes nothing.
void CMainInfoDlg::ShowFreqBand() {
    const std::uint32_t bandType = GetRadioInfoBandType(m_image);
    const std::uint32_t frequencyType = GetRadioInfoFrequencyType(m_image);
    const bool uhf = bandType == kUhfBandType;
    const int key = static_cast<int>(bandType * 256 + (uhf ? frequencyType : 0));
    SetDlgItemTextString(this, kFreqBandText,
                         LabelOrFirst(BandNameTable(), key) +
                             FormatString(" %u-%u", GetRadioInfoMinFrequency(m_image) / 10,
                                          GetRadioInfoMaxFrequency(m_image) / 10));
}

void CMainInfoDlg::ShowProductType() {
    const bool kpr480 = GetDirectField(kProductByte, m_image->bytes) == kProductKpr480;
    SetDlgItemTextString(
        this, kProductTypeText,
        GetOptionLabel(ProductTypeOptions().data(), kpr480 ? kProductKeyKpr480 : kProductKeyOther));
}

void CMainInfoDlg::ShowDestination() {
    int key = 0;
    if ((GetDirectField(kProductModelWord, m_image->bytes) & kZafModelBits) == kZafModelBits) {
        key = kDestinationKeyZaf;
    } else {
        const std::optional<std::uint8_t> code = GetDestinationCode(m_image);
        for (const auto& [stored, destination] : kDestinationKeys)
            if (code == stored)
                key = destination;
    }
    SetDlgItemTextString(this, kDestinationText, GetOptionLabel(DestinationOptions().data(), key));
}

// The pane's own reading of the codes: 1 makes an edit read-only, 2
// disables, 3 and 4 hide, 5 shows the control only while there is a
// destination text. An input starts editable; a label ignores 1 and 2.
void CMainInfoDlg::ApplyMainInfoRestriction() {
    const int variant = m_image ? GetRadioVariant(m_image) : 0;
    const bool hasDestination = !GetDlgItemText(kDestinationText).empty();
    for (const RestrictionEntry* row = kMainInfoRestrictionTable; row->controlId != kRestrictionEndId;
         ++row) {
        CWnd* control = GetDlgItem(row->controlId);
        if (!control)
            continue;
        if (row->isInput)
            control->SendMessage(EM_SETREADONLY, FALSE);
        int code = row->codes[variant * kRestrictionCodeStride];
        if (!row->isInput && (code == kRestrictDisable || code == kRestrictRule))
            code = kRestrictLeave;
        switch (code) {
        case kRestrictDisable:
            control->SendMessage(EM_SETREADONLY, TRUE);
            break;
        case kRestrictRule:
            control->EnableWindow(FALSE);
            break;
        case kRestrictHide:
        case kRestrictHideAlso:
            ShowControl(control, false);
            break;
        case kRestrictVisibleRule:
            ShowControl(control, hasDestination);
            break;
        default:
            break;
        }
    }
}
