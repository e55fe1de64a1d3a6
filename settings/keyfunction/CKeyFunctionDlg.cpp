#include "settings/keyfunction/CKeyFunctionDlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "settings/keyfunction/KeyFunctionTables.h"
#include "ui/related/RelatedItemsPane.h"

namespace {

constexpr int kVoxAntiTrip = 22;
constexpr int kRadioKeys = 0;
constexpr int kMicKeys = 1; // EXT MIC and EXT MIC 2

// Press slots 0-10, then the hold slots of the same keys.
constexpr KeySlot kSlots[] = {
    {2101, 0, kRadioKeys, false},  {2102, 2, kRadioKeys, false},  {2103, 3, kRadioKeys, false},
    {2104, 4, kMicKeys, false},    {2105, 5, kMicKeys, false},    {2108, 10, kRadioKeys, false},
    {2109, 11, kRadioKeys, false}, {2110, 12, kRadioKeys, false}, {2111, 13, kRadioKeys, false},
    {2112, 14, kRadioKeys, false}, {2113, 15, kRadioKeys, false}, {2117, 16, kRadioKeys, false},
    {2118, 18, kRadioKeys, false}, {2119, 19, kRadioKeys, false}, {2120, 20, kMicKeys, false},
    {2121, 21, kMicKeys, false},   {2124, 26, kRadioKeys, false}, {2125, 27, kRadioKeys, false},
    {2126, 28, kRadioKeys, false}, {2127, 29, kRadioKeys, false}, {2128, 30, kRadioKeys, false},
    {2129, 31, kRadioKeys, false},
};
constexpr int kWithoutDisplayKeys[] = {38, 9}; // PRI-1, SQL Set
constexpr KeyFunctionLayout kLayout{
    CKeyFunctionDlg::IDD, kPortableKeyBlockRows, 11, kSlots, kWithoutDisplayKeys, false};

// One array per key (name, press and hold share it), so the print gives
// each key its row. Top SEL, the EXT MIC keys and the template's two
// Option rows, which belong to no key, are never shown.
constexpr VariantCodes kTopSel = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kSide1 = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kSide2 = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kExtMic = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kExtMic2 = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kOption1 = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kOption2 = CodesByVariant(3, 3, 3, 3, 3);
// The keypad keys: A to D with either keypad, * and # with the 16-key one.
constexpr VariantCodes kKeyA = CodesByVariant(3, 0, 0, 3, 3);
constexpr VariantCodes kKeyB = CodesByVariant(3, 0, 0, 3, 3);
constexpr VariantCodes kKeyC = CodesByVariant(3, 0, 0, 3, 3);
constexpr VariantCodes kKeyD = CodesByVariant(3, 0, 0, 3, 3);
constexpr VariantCodes kKeyStar = CodesByVariant(3, 3, 0, 3, 3);
constexpr VariantCodes kKeyHash = CodesByVariant(3, 3, 0, 3, 3);

constexpr RestrictionEntry kRestriction[] = {
    {2001, 0, kTopSel.codes},        {2101, 1, kTopSel.codes},  {2117, 1, kTopSel.codes},
    {2002, 0, kSide1.codes},         {2102, 1, kSide1.codes},   {2118, 1, kSide1.codes},
    {2003, 0, kSide2.codes},         {2103, 1, kSide2.codes},   {2119, 1, kSide2.codes},
    {2004, 0, kExtMic.codes},        {2104, 1, kExtMic.codes},  {2120, 1, kExtMic.codes},
    {2005, 0, kExtMic2.codes},       {2105, 1, kExtMic2.codes}, {2121, 1, kExtMic2.codes},
    {2006, 0, kOption1.codes},       {2106, 1, kOption1.codes}, {2122, 1, kOption1.codes},
    {2007, 0, kOption2.codes},       {2107, 1, kOption2.codes}, {2123, 1, kOption2.codes},
    {2008, 0, kKeyA.codes},          {2108, 1, kKeyA.codes},    {2124, 1, kKeyA.codes},
    {2009, 0, kKeyB.codes},          {2109, 1, kKeyB.codes},    {2125, 1, kKeyB.codes},
    {2010, 0, kKeyC.codes},          {2110, 1, kKeyC.codes},    {2126, 1, kKeyC.codes},
    {2011, 0, kKeyD.codes},          {2111, 1, kKeyD.codes},    {2127, 1, kKeyD.codes},
    {2012, 0, kKeyStar.codes},       {2112, 1, kKeyStar.codes}, {2128, 1, kKeyStar.codes},
    {2013, 0, kKeyHash.codes},       {2113, 1, kKeyHash.codes}, {2129, 1, kKeyHash.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

KeyFunctionSlots& CKeyFunctionDlg::ClassSlots() {
    static KeyFunctionSlots keySlots(kLayout, KeyFunctionTable(), KeyFunctionVariantTable());
    return keySlots;
}

CKeyFunctionDlg::CKeyFunctionDlg(RadioDataImage* image, CWnd* parent)
    : KeyFunctionDialog(IDD, parent, image, kRestriction, ClassSlots()) {}

// A display radio lists by its keypad: the 4-key one block 1, the 16-key
// one block 2; any other radio block 0.
int CKeyFunctionDlg::VariantBlock() {
    if (!HasDisplayKeys())
        return 0;
    const std::uint32_t keypad = GetRadioInfoKeypad(m_image);
    return keypad == 1 || keypad == 2 ? static_cast<int>(keypad) : 0;
}

std::string CKeyFunctionDlg::ExpertWord() {
    return "Expert";
}

std::uint32_t CKeyFunctionDlg::GetKeyByte(int offset) {
    return GetPortableKeyFunction(m_image, offset);
}

void CKeyFunctionDlg::SetKeyByte(int offset, std::uint32_t function) {
    SetPortableKeyFunction(m_image, offset, function);
}

void CKeyFunctionDlg::TellRelatedFunction(int function) {
    if (RelatedItemsPane* pane = Related().Table())
        pane->SetCurrentCode(function);
}

void CKeyFunctionDlg::StoreToImage() {
    KeyFunctionDialog::StoreToImage();
    for (int slot = 0; slot < Slots().SlotCount(); ++slot)
        if (Slots().Assignment(slot).key == kVoxAntiTrip)
            SetBackupVoxAntiTrip(m_image, 0);
}
