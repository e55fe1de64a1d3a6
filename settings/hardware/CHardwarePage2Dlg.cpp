#include "settings/hardware/CHardwarePage2Dlg.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/options/HardwareOptionTables.h"

namespace {

constexpr int kKpr480 = 1;
constexpr int kOtherProduct = 15;
constexpr std::uint32_t kProductByteKpr480 = ':';
// The product type a KPR-480 is given.
constexpr std::uint32_t kKpr480ProductType = 2;
constexpr std::uint32_t kOtherSafetyType = 255;
constexpr std::uint32_t kMaxGroups = 32;

std::uint32_t GetProductName(const RadioDataImage* image) {
    return GetFirmwareProductByte(image) == kProductByteKpr480 ? kKpr480 : kOtherProduct;
}

int SetProductName(RadioDataImage* image, std::uint32_t key) {
    if (key == kKpr480)
        SetRadioInfoProductType(image, kKpr480ProductType);
    return 1;
}

// "Other" stands for every type without a row: storing it would replace
// the radio's own value.
int SetSafetyTypeUnlessOther(RadioDataImage* image, std::uint32_t key) {
    return key == kOtherSafetyType ? 1 : SetRadioInfoSafetyType(image, key);
}

constexpr ComboEntry kCombos[] = {
    {CHardwarePage2Dlg::kProductName, ProductNameOptions},
    {2102, SafetyTypeOptions},
    {2104, BandTypeOptions},
    {2105, FrequencyTypeOptions},
    {2109, DisplayTypeOptions},
    {2110, KeypadOptions},
    {2112, ChSelectorOptions},
    {2113, OptionBoardOptions},
    {2114, DisplayDigitOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kEdit = BindingKind::Edit;
constexpr BindingEntry kBindings[] = {
    {CHardwarePage2Dlg::kMaxGroup, kEdit, GetRadioInfoMaxGroup, SetRadioInfoMaxGroup},
    {2302, kEdit, GetRadioInfoMaxCh, SetRadioInfoMaxCh},
    {2303, kEdit, GetRadioInfoTxPowerType, SetRadioInfoTxPowerType},
    {CHardwarePage2Dlg::kProductName, kCombo, GetProductName, SetProductName},
    {2102, kCombo, GetRadioInfoSafetyType, SetSafetyTypeUnlessOther},
    {2104, kCombo, GetRadioInfoBandType, SetRadioInfoBandType},
    {2105, kCombo, GetRadioInfoFrequencyType, SetRadioInfoFrequencyType},
    {2109, kCombo, GetRadioInfoDisplayType, SetRadioInfoDisplayType},
    {2110, kCombo, GetRadioInfoKeypad, SetRadioInfoKeypad},
    {2112, kCombo, GetRadioInfoChSelector, SetRadioInfoChSelector},
    {2113, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {2114, kCombo, GetRadioInfoDisplayDigit, SetRadioInfoDisplayDigit},
};

constexpr HEditFormat kEditFormats[] = {
    {CHardwarePage2Dlg::kMaxGroup, 2, 1.0, 32.0, 1},
    {2302, 4, 8.0, 1024.0, 1},
    {2303, 3, 0.0, 255.0, 1},
};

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

constexpr RestrictionEntry kRestriction[] = {
    {2001, 0, kProductName.codes},   {2101, 1, kProductName.codes},   {2002, 0, kSafetyType.codes},
    {2102, 1, kSafetyType.codes},    {2003, 0, kOperationMode.codes}, {2103, 1, kOperationMode.codes},
    {2004, 0, kBandType.codes},      {2104, 1, kBandType.codes},      {2005, 0, kFrequencyType.codes},
    {2105, 1, kFrequencyType.codes}, {2007, 0, kMaxGroup.codes},      {2301, 1, kMaxGroup.codes},
    {2008, 0, kMaxCh.codes},         {2302, 1, kMaxCh.codes},         {2009, 0, kDisplayType.codes},
    {2109, 1, kDisplayType.codes},   {2014, 0, kDisplayDigit.codes},  {2114, 1, kDisplayDigit.codes},
    {2010, 0, kKeypad.codes},        {2110, 1, kKeypad.codes},        {2012, 0, kChSelector.codes},
    {2112, 1, kChSelector.codes},    {2011, 0, kTxPowerType.codes},   {2303, 1, kTxPowerType.codes},
    {3103, 0, kTxPowerType.codes},   {2013, 0, kOptionBoard.codes},   {2113, 1, kOptionBoard.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

CHardwarePage2Dlg::CHardwarePage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {}

// The combos are filled as the page shows the image (InitPage).
BOOL CHardwarePage2Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FormatEdits();
    InitDialogControls(this, 0, static_cast<int>(IDD));
    return TRUE;
}

void CHardwarePage2Dlg::InitPage() {
    FillCombos();
    SettingsPage::InitPage();
}

// The radio keeps a copy of Max Group, 32 when the stored one is out of
// range; an erased Max Group leaves the copy as it is.
void CHardwarePage2Dlg::StoreToImage() {
    SettingsPage::StoreToImage();
    if (IsErasedFieldValue(GetRadioInfoMaxGroup, m_image))
        return;
    const std::uint32_t groups = GetRadioInfoMaxGroup(m_image);
    SetRadioInfoMaxGroupCopy(m_image, groups >= 1 && groups <= kMaxGroups ? groups : kMaxGroups);
}
