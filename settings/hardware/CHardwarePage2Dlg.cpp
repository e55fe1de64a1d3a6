/*
 * Puts the radio information fields on a settings page, mostly by data: lists for the combos,
 * getter and setter pairs, edit limits and per-variant codes, all passed to SettingsPage by the
 * constructor. The few overrides fix the order of work: the combos are filled before the base page
 * initialises, and the base stores its fields before the Max Group copy is brought into line. Two
 * local setters stand between a combo and the image where a choice must not simply be written
 * back.
 */
#include "settings/hardware/CHardwarePage2Dlg.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "resources/ResourceIds.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/options/HardwareOptionTables.h"

namespace {

// Keys of the Product Name combo, not values found in the image; GetProductName turns the firmware
// byte into one of them.
constexpr int kKpr480 = 1;
constexpr int kOtherProduct = 15;
constexpr std::uint32_t kProductByteKpr480 = ':';
// The product type a KPR-480 is given.
constexpr std::uint32_t kKpr480ProductType = 2;
constexpr std::uint32_t kOtherSafetyType = 255;
constexpr std::uint32_t kMaxGroups = 32;

// The product is derived from the firmware byte and has two outcomes: ':' gives key 1, and every
// other byte gives 15, whatever it holds.
std::uint32_t GetProductName(const RadioDataImage* image) {
    return GetFirmwareProductByte(image) == kProductByteKpr480 ? kKpr480 : kOtherProduct;
}

// Choosing key 1 writes product type 2 and leaves alone the firmware byte that GetProductName
// reads. Key 15 names no particular product, so nothing is written for it; the result is 1 in both
// cases.
int SetProductName(RadioDataImage* image, std::uint32_t key) {
    if (key == kKpr480)
        SetRadioInfoProductType(image, kKpr480ProductType);
    return 1;
}

// "Other" stands for every type without a row: storing it would replace
// the radio's own value.
int SetSafetyTypeUnlessOther(RadioDataImage* image, std::uint32_t key) {
    // Key 255 reports 1 without touching the image; any other key goes to the real setter, and its
    // result is passed on.
    return key == kOtherSafetyType ? 1 : SetRadioInfoSafetyType(image, key);
}

// Each combo listed here also has a kCombo row in kBindings; a new combo needs both, one for its
// choices and one for its value.
constexpr ComboEntry kCombos[] = {
    {CHardwarePage2Dlg::kProductName, ProductNameOptions},
    {IDC_HARDWARE_PAGE2_SAFETY_TYPE, SafetyTypeOptions},
    {IDC_HARDWARE_PAGE2_BAND_TYPE, BandTypeOptions},
    {IDC_HARDWARE_PAGE2_FREQUENCY_TYPE, FrequencyTypeOptions},
    {IDC_HARDWARE_PAGE2_DISPLAY_TYPE, DisplayTypeOptions},
    {IDC_HARDWARE_PAGE2_KEYPAD, KeypadOptions},
    {IDC_HARDWARE_PAGE2_CH_SELECTOR, ChSelectorOptions},
    {IDC_HARDWARE_PAGE2_OPTION_BOARD, OptionBoardOptions},
    {IDC_HARDWARE_PAGE2_DISPLAY_DIGIT, DisplayDigitOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kEdit = BindingKind::Edit;
// Each row ties a control to the functions that read and write its value. Product Name goes
// through the local pair above, so its row also names the firmware byte as the field behind it.
// Option Board is not bound to a radio information field.
constexpr BindingEntry kBindings[] = {
    {CHardwarePage2Dlg::kMaxGroup, kEdit, GetRadioInfoMaxGroup, SetRadioInfoMaxGroup},
    {IDC_HARDWARE_PAGE2_MAX_CH, kEdit, GetRadioInfoMaxCh, SetRadioInfoMaxCh},
    {IDC_HARDWARE_PAGE2_TX_POWER_TYPE, kEdit, GetRadioInfoTxPowerType, SetRadioInfoTxPowerType},
    {CHardwarePage2Dlg::kProductName, kCombo, GetProductName, SetProductName, "%d", 1, nullptr,
     &kField_FirmwareProductByte},
    {IDC_HARDWARE_PAGE2_SAFETY_TYPE, kCombo, GetRadioInfoSafetyType, SetSafetyTypeUnlessOther},
    {IDC_HARDWARE_PAGE2_BAND_TYPE, kCombo, GetRadioInfoBandType, SetRadioInfoBandType},
    {IDC_HARDWARE_PAGE2_FREQUENCY_TYPE, kCombo, GetRadioInfoFrequencyType, SetRadioInfoFrequencyType},
    {IDC_HARDWARE_PAGE2_DISPLAY_TYPE, kCombo, GetRadioInfoDisplayType, SetRadioInfoDisplayType},
    {IDC_HARDWARE_PAGE2_KEYPAD, kCombo, GetRadioInfoKeypad, SetRadioInfoKeypad},
    {IDC_HARDWARE_PAGE2_CH_SELECTOR, kCombo, GetRadioInfoChSelector, SetRadioInfoChSelector},
    {IDC_HARDWARE_PAGE2_OPTION_BOARD, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {IDC_HARDWARE_PAGE2_DISPLAY_DIGIT, kCombo, GetRadioInfoDisplayDigit, SetRadioInfoDisplayDigit},
};

// Limits of the three edits. The first number after the id matches the digits of the upper limit:
// 2 for 32, 4 for 1024, 3 for 255. The upper limit of Max Group must agree with kMaxGroups, which
// StoreToImage uses.
constexpr HEditFormat kEditFormats[] = {
    {CHardwarePage2Dlg::kMaxGroup, 2, 1.0, 32.0, 1},
    {IDC_HARDWARE_PAGE2_MAX_CH, 4, 8.0, 1024.0, 1},
    {IDC_HARDWARE_PAGE2_TX_POWER_TYPE, 3, 0.0, 255.0, 1},
};

// One code for each of five radio variants. Within every array here the five are equal, so a
// control is treated alike on all of them.
constexpr VariantCodes kProductName = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kSafetyType = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kOperationMode = CodesByVariant(4, 4, 4, 4, 4);
constexpr VariantCodes kBandType = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kFrequencyType = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kMaxGroup = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kMaxCh = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kDisplayType = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kDisplayDigit = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kKeypad = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kChSelector = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kTxPowerType = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kOptionBoard = CodesByVariant(3, 3, 3, 3, 3);

// A label and its control point at the same array, so one change to the codes moves both; the TX
// Power unit text follows its edit in the same way. Labels carry 0 and input controls 1. The
// kRestrictionEndId row ends the table and has to stay last.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_HARDWARE_PAGE2_PRODUCT_NAME_LABEL, 0, kProductName.codes},
    {IDC_HARDWARE_PAGE2_PRODUCT_NAME, 1, kProductName.codes},
    {IDC_HARDWARE_PAGE2_SAFETY_TYPE_LABEL, 0, kSafetyType.codes},
    {IDC_HARDWARE_PAGE2_SAFETY_TYPE, 1, kSafetyType.codes},
    {IDC_HARDWARE_PAGE2_OPERATION_MODE_LABEL, 0, kOperationMode.codes},
    {IDC_HARDWARE_PAGE2_OPERATION_MODE, 1, kOperationMode.codes},
    {IDC_HARDWARE_PAGE2_BAND_TYPE_LABEL, 0, kBandType.codes},
    {IDC_HARDWARE_PAGE2_BAND_TYPE, 1, kBandType.codes},
    {IDC_HARDWARE_PAGE2_FREQUENCY_TYPE_LABEL, 0, kFrequencyType.codes},
    {IDC_HARDWARE_PAGE2_FREQUENCY_TYPE, 1, kFrequencyType.codes},
    {IDC_HARDWARE_PAGE2_MAX_GROUP_LABEL, 0, kMaxGroup.codes},
    {IDC_HARDWARE_PAGE2_MAX_GROUP, 1, kMaxGroup.codes},
    {IDC_HARDWARE_PAGE2_MAX_CH_LABEL, 0, kMaxCh.codes},
    {IDC_HARDWARE_PAGE2_MAX_CH, 1, kMaxCh.codes},
    {IDC_HARDWARE_PAGE2_DISPLAY_TYPE_LABEL, 0, kDisplayType.codes},
    {IDC_HARDWARE_PAGE2_DISPLAY_TYPE, 1, kDisplayType.codes},
    {IDC_HARDWARE_PAGE2_DISPLAY_DIGIT_LABEL, 0, kDisplayDigit.codes},
    {IDC_HARDWARE_PAGE2_DISPLAY_DIGIT, 1, kDisplayDigit.codes},
    {IDC_HARDWARE_PAGE2_KEYPAD_LABEL, 0, kKeypad.codes},
    {IDC_HARDWARE_PAGE2_KEYPAD, 1, kKeypad.codes},
    {IDC_HARDWARE_PAGE2_CH_SELECTOR_LABEL, 0, kChSelector.codes},
    {IDC_HARDWARE_PAGE2_CH_SELECTOR, 1, kChSelector.codes},
    {IDC_HARDWARE_PAGE2_TX_POWER_TYPE_LABEL, 0, kTxPowerType.codes},
    {IDC_HARDWARE_PAGE2_TX_POWER_TYPE, 1, kTxPowerType.codes},
    {IDC_HARDWARE_PAGE2_TX_POWER_TYPE_UNIT, 0, kTxPowerType.codes},
    {IDC_HARDWARE_PAGE2_OPTION_BOARD_LABEL, 0, kOptionBoard.codes},
    {IDC_HARDWARE_PAGE2_OPTION_BOARD, 1, kOptionBoard.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

// The tables are handed over in a fixed order: combos, bindings, edit formats, restrictions. They
// are constants at file level, so they outlive any page that uses them.
CHardwarePage2Dlg::CHardwarePage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {}

// The combos are filled as the page shows the image (InitPage).
BOOL CHardwarePage2Dlg::OnInitDialog() {
    // Calls CDialog directly, so an OnInitDialog of SettingsPage does not run for this page; a
    // step added there would have to be repeated here.
    CDialog::OnInitDialog();
    FormatEdits();
    InitDialogControls(this, 0, static_cast<int>(IDD));
    return TRUE;
}

// The lists come first because a combo box without rows cannot take a selection.
void CHardwarePage2Dlg::InitPage() {
    FillCombos();
    SettingsPage::InitPage();
}

// The radio keeps a copy of Max Group, 32 when the stored one is out of
// range; an erased Max Group leaves the copy as it is.
void CHardwarePage2Dlg::StoreToImage() {
    // The base must store first: the value read back below is then the Max Group just entered, not
    // the one from before.
    SettingsPage::StoreToImage();
    if (IsErasedFieldValue(GetRadioInfoMaxGroup, m_image))
        return;
    const std::uint32_t groups = GetRadioInfoMaxGroup(m_image);
    // A group count of 16 is copied as 16, while 0 or 40 gives 32. The check is needed although
    // the edit has limits, since the value is read from the image.
    SetRadioInfoMaxGroupCopy(m_image, groups >= 1 && groups <= kMaxGroups ? groups : kMaxGroups);
}
