/*
 * Shows the radio's identity and programming history as text taken from the image and, on OK,
 * stores the serial number, the last-programmed version and the firmware versions back from that
 * text. The tables at the top set the limits of the edits and the restriction of the controls. The
 * serial-write box enables the serial code edit, and its state passes to g_SerialWriteCheck once
 * OnOK has accepted the code. The custom type codes take a path of their own: from the edits into
 * 64 values, through the grid dialog and back into the edits.
 */
#include "settings/marketing/CMarketingDlg.h"

#include "data/radio/MarketingInfo.h"
#include "data/radio/OverwriteFlags.h"
#include "data/radio/RadioInformation.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/marketing/CCustomCodeEditDlg.h"
#include "settings/marketing/CMarketingDlg_Restraction.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"

#include <cctype>

namespace {

constexpr int kSerialLength = 8;
constexpr int kCustomCodeDigits = 8;
constexpr const char* kDigits = "0123456789ABCDEF";

// Length, lower and upper limit and character mode per edit. The length counts the decimal point
// too: 99.99 fills the 5 places of the programmed version.
constexpr HEditFormat kEditFormats[] = {
    {CMarketingDlg::kSerialCode, kSerialLength, 0, 0, kCharModeSerialNumber},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_1, kCustomCodeDigits, 0, 0, kCharModeHex},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_2, kCustomCodeDigits, 0, 0, kCharModeHex},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_3, kCustomCodeDigits, 0, 0, kCharModeHex},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_4, kCustomCodeDigits, 0, 0, kCharModeHex},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_5, kCustomCodeDigits, 0, 0, kCharModeHex},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_6, kCustomCodeDigits, 0, 0, kCharModeHex},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_7, kCustomCodeDigits, 0, 0, kCharModeHex},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_8, kCustomCodeDigits, 0, 0, kCharModeHex},
    {CMarketingDlg::kProgrammedDate, 6, 0, 999999, kCharModeDecimal},
    {CMarketingDlg::kProgrammedVersion, 5, 0, 99.99, kCharModeDouble},
};

// Each row's label and controls share one array; the print pairs them by it.
constexpr VariantCodes kModelCode = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kSerialNumber = CodesByVariant(2, 2, 2, 2, 2);
constexpr VariantCodes kSerialWrite = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kMarketing = CodesByVariant(5, 5, 5, 5, 5);
// Boot, CPU and DSP carry equal codes yet keep an array each; sharing one would make the print
// take three rows for one.
constexpr VariantCodes kBootVersion = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kCpuVersion = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kDspVersion = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kCustomTypeCode = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kUpdateDataVersion = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kEnhancement = CodesByVariant(5, 5, 5, 5, 5);
constexpr VariantCodes kProgrammedDate = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kProgrammedVersion = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kProductFileName = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kProductFileVersion = CodesByVariant(3, 3, 3, 3, 3);

constexpr RestrictionEntry kRestriction[] = {
    {IDC_MARKETING_MODEL_CODE_LABEL, 0, kModelCode.codes},
    {CMarketingDlg::kModelCode, 1, kModelCode.codes},
    {IDC_MARKETING_SERIAL_NUMBER_LABEL, 0, kSerialNumber.codes},
    {CMarketingDlg::kSerialPrefix, 1, kSerialNumber.codes},
    {CMarketingDlg::kSerialCode, 1, kSerialNumber.codes},
    {IDC_MARKETING_SERIAL_WRITE_CHECK_LABEL, 0, kSerialWrite.codes},
    {CMarketingDlg::kSerialWriteCheck, 1, kSerialWrite.codes},
    {IDC_MARKETING_MARKETING_LABEL, 0, kMarketing.codes},
    {CMarketingDlg::kMarketing, 1, kMarketing.codes},
    {IDC_MARKETING_FIRMWARE_VERSION_BOOT_LABEL, 0, kBootVersion.codes},
    {CMarketingDlg::kBootVersion, 1, kBootVersion.codes},
    {IDC_MARKETING_FIRMWARE_VERSION_CPU_LABEL, 0, kCpuVersion.codes},
    {CMarketingDlg::kCpuVersion, 1, kCpuVersion.codes},
    {IDC_MARKETING_FIRMWARE_VERSION_DSP_LABEL, 0, kDspVersion.codes},
    {CMarketingDlg::kDspVersion, 1, kDspVersion.codes},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_LABEL, 0, kCustomTypeCode.codes},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_1, 1, kCustomTypeCode.codes},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_2, 1, kCustomTypeCode.codes},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_3, 1, kCustomTypeCode.codes},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_4, 1, kCustomTypeCode.codes},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_5, 1, kCustomTypeCode.codes},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_6, 1, kCustomTypeCode.codes},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_7, 1, kCustomTypeCode.codes},
    {IDC_MARKETING_CUSTOM_TYPE_CODE_8, 1, kCustomTypeCode.codes},
    {CMarketingDlg::kCustomCodeButton, 1, kCustomTypeCode.codes},
    {IDC_MARKETING_UPDATE_DATA_VER_LABEL, 0, kUpdateDataVersion.codes},
    {CMarketingDlg::kUpdateDataVersion, 1, kUpdateDataVersion.codes},
    {IDC_MARKETING_ENHANCEMENT_LABEL, 0, kEnhancement.codes},
    {IDC_MARKETING_ENHANCEMENT, 1, kEnhancement.codes},
    {IDC_MARKETING_LAST_PROGRAMMED_DATE_LABEL, 0, kProgrammedDate.codes},
    {CMarketingDlg::kProgrammedDate, 1, kProgrammedDate.codes},
    {IDC_MARKETING_LAST_PROGRAMMED_HS_VER_LABEL, 0, kProgrammedVersion.codes},
    {CMarketingDlg::kProgrammedVersion, 1, kProgrammedVersion.codes},
    {IDC_MARKETING_PRODUCT_FILE_NAME_LABEL, 0, kProductFileName.codes},
    {IDC_MARKETING_PRODUCT_FILE_NAME, 1, kProductFileName.codes},
    {IDC_MARKETING_PRODUCT_FILE_VER_LABEL, 0, kProductFileVersion.codes},
    {IDC_MARKETING_PRODUCT_FILE_VER, 1, kProductFileVersion.codes},
    {kRestrictionEndId, 0, nullptr},
};

// The labels of the rows after the last separator.
constexpr int kLowerLabels[] = {IDC_MARKETING_UPDATE_DATA_VER_LABEL, IDC_MARKETING_ENHANCEMENT_LABEL,
                                IDC_MARKETING_PRODUCT_FILE_NAME_LABEL, IDC_MARKETING_PRODUCT_FILE_VER_LABEL};

// Ties a version edit to its place in the image. Load and store walk the same table, so each edit
// is written back to the offset it was read from.
struct FirmwareEdit {
    int controlId;
    std::size_t offset;
};
constexpr FirmwareEdit kFirmwareEdits[] = {
    {CMarketingDlg::kBootVersion, kBootFirmwareOffset},
    {CMarketingDlg::kCpuVersion, kCpuFirmwareOffset},
    {CMarketingDlg::kDspVersion, kDspFirmwareOffset},
};

// Takes either case, so 'b' gives 'B' - 'A' + 10 = 11; a character that is no hexadecimal digit
// counts as 0.
int HexDigitValue(char c) {
    // isdigit and isxdigit are undefined for a negative char, hence the cast.
    const auto u = static_cast<unsigned char>(c);
    if (std::isdigit(u))
        return c - '0';
    if (std::isxdigit(u))
        return std::toupper(u) - 'A' + 10;
    return 0;
}

} // namespace

// The two empty tables are where CMiscPage1Dlg passes its combos and bindings. This screen has
// neither and moves its values itself in LoadFromImage and StoreToImage.
CMarketingDlg::CMarketingDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {{}, {}, kEditFormats, kRestriction}, "Marketing") {
    m_hasRelatedWindow = false;
    ON_BN_CLICKED(kSerialWriteCheck, &CMarketingDlg::OnSerialWriteCheck);
    ON_BN_CLICKED(kCustomCodeButton, &CMarketingDlg::OnCustomCodeEdit);
}

void CMarketingDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kSerialCode, m_serialCode);
    DDX_Control(pDX, kProgrammedVersion, m_programmedVersion);
}

std::unique_ptr<CRestraction> CMarketingDlg::MakeRestraction() {
    return std::make_unique<CMarketingDlg_Restraction>(this, m_image);
}

void CMarketingDlg::LoadFromImage() {
    m_serialWrite = g_SerialWriteCheck != 0 ? 1 : 0;
    // The row is found by control id, so the limits stay in kEditFormats alone and its rows may
    // change order.
    for (const HEditFormat& format : kEditFormats)
        if (format.controlId == kProgrammedVersion)
            m_programmedVersion.SetFormat(format, "%.2f");
    SetDlgItemText(kSerialPrefix, FormatSerialPrefix(m_image));
    SetDlgItemText(kSerialCode, FormatSerialCode(m_image));
    for (const FirmwareEdit& edit : kFirmwareEdits)
        SetDlgItemText(edit.controlId, FormatFirmwareVersionAt(m_image, edit.offset));
    SetDlgItemText(kModelCode, FormatProductCode(m_image));
    SetDlgItemText(kProgrammedDate, FormatProgrammedDate(m_image));
    SetDlgItemText(kProgrammedVersion, FormatProgrammedVersion(m_image));
    SetDlgItemText(kUpdateDataVersion, FormatUpdateDataVersion(m_image));
    // A fixed text, not read from the image; VisibleRule shows the row only for destination code
    // 0.
    SetDlgItemText(kMarketing, "USA");
    // The edits are reached as kFirstCustomCode + i here and in ReadCustomCodes and
    // WriteCustomCodes, so their eight resource ids must be consecutive.
    for (int i = 0; i < kCustomCodeEdits; ++i)
        SetDlgItemText(kFirstCustomCode + i, std::string(kCustomCodeDigits, '0'));
    CheckDlgButton(kSerialWriteCheck, m_serialWrite ? BST_CHECKED : BST_UNCHECKED);
}

// The lower separator goes with the rows below it; the serial code is
// editable only while the serial-write box is on.
void CMarketingDlg::OnLoaded() {
    bool lowerRows = false;
    for (const int label : kLowerLabels)
        if (CWnd* control = GetDlgItem(label))
            lowerRows = lowerRows || control->IsWindowEnabled();
    if (CWnd* separator = GetDlgItem(kLowerSeparator))
        separator->ShowWindow(lowerRows ? SW_SHOW : SW_HIDE);
    // Setting the box while loading is no click, so the handler is called by hand to bring the
    // serial code edit in line with it.
    OnSerialWriteCheck();
}

// Only the member follows the box here. The global waits for OnOK, so a cancelled dialog leaves it
// as it was.
void CMarketingDlg::OnSerialWriteCheck() {
    const bool on = IsDlgButtonChecked(kSerialWriteCheck) == BST_CHECKED;
    GetDlgItem(kSerialCode)->EnableWindow(on);
    m_serialWrite = on ? 1 : 0;
}

// The code is checked whether the box is on or off, and before the global or the image is touched.
// A bad code empties the edit and returns without the base call, so nothing is stored.
void CMarketingDlg::OnOK() {
    const std::string code = GetDlgItemText(kSerialCode);
    if (!IsSerialNumberText(code)) {
        MessageBox("Invalid No.\nRetry to input No.", "Error", MB_OK | MB_ICONERROR);
        SetDlgItemText(kSerialCode, "");
        GotoDlgCtrl(GetDlgItem(kSerialCode));
        return;
    }
    g_SerialWriteCheck = m_serialWrite;
    SettingsDialog::OnOK();
}

// Model code, date, update data version, region and product file are the
// radio's own and stay as they are.
void CMarketingDlg::StoreToImage() {
    {
        // Each store runs while a NamedDirectEdit with its label's words is alive. The inner block
        // ends that object before the next one is made, so two names never overlap.
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kSerialPrefix));
        StoreSerialNumber(m_image, GetDlgItemText(kSerialPrefix), GetDlgItemText(kSerialCode));
    }
    {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kProgrammedVersion));
        StoreProgrammedVersion(m_image, GetDlgItemText(kProgrammedVersion));
    }
    for (const FirmwareEdit& edit : kFirmwareEdits) {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, edit.controlId));
        StoreFirmwareVersionAt(m_image, edit.offset, GetDlgItemText(edit.controlId));
    }
}

// Digit d of edit i, counted from the left, lands at i * 8 + d: the sixth digit of the third edit
// is value 2 * 8 + 5 = 21.
CMarketingDlg::CustomCodes CMarketingDlg::ReadCustomCodes() {
    CustomCodes codes{};
    for (int i = 0; i < kCustomCodeEdits; ++i) {
        std::string text = GetDlgItemText(kFirstCustomCode + i);
        // A short text is filled up on the left, "1A" to "0000001A", which keeps its value and
        // keeps text[d] in range below.
        if (text.size() < kCustomCodeDigits)
            text.insert(0, kCustomCodeDigits - text.size(), '0');
        for (int d = 0; d < kCustomCodeDigits; ++d)
            codes[static_cast<std::size_t>(i * kCustomCodeDigits + d)] =
                static_cast<std::uint8_t>(HexDigitValue(text[static_cast<std::size_t>(d)]));
    }
    return codes;
}

void CMarketingDlg::WriteCustomCodes(const CustomCodes& codes) {
    for (int i = 0; i < kCustomCodeEdits; ++i) {
        std::string text;
        for (int d = 0; d < kCustomCodeDigits; ++d) {
            const std::uint8_t value = codes[static_cast<std::size_t>(i * kCustomCodeDigits + d)];
            // Values above 15 lie past the 16 characters of kDigits and are written as '0'.
            text += value > 15 ? '0' : kDigits[value];
        }
        SetDlgItemText(kFirstCustomCode + i, text);
    }
}

// The dialog works on this local buffer through its pointer, so codes is declared first and
// outlives it. Code 37, for example, is bit 1 of value 9, the second digit of the second edit.
// After Cancel the edits keep their text untouched, short ones included.
void CMarketingDlg::OnCustomCodeEdit() {
    CustomCodes codes = ReadCustomCodes();
    CCustomCodeEditDlg dialog(&codes);
    if (dialog.DoModal() == IDOK)
        WriteCustomCodes(codes);
}
