/*
 * Adapts the shared key function dialog to portable radios. The file supplies the table of key
 * slots, the codes that show or hide each key per variant, and the accessors for the portable key
 * bytes; KeyFunctionDialog does the loading, choosing and storing through these overrides. The
 * choices and current assignments live in one KeyFunctionSlots object shared by the whole class,
 * so they are not private to a dialog object. Storing adds one step of its own, for VOX Anti-Trip.
 */
#include "settings/keyfunction/CKeyFunctionDlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "resources/ResourceIds.h"
#include "settings/keyfunction/KeyFunctionTables.h"
#include "ui/related/RelatedItemsPane.h"

namespace {

// Function code that StoreToImage looks for among the assignments.
constexpr int kVoxAntiTrip = 22;
constexpr int kRadioKeys = 0;
constexpr int kMicKeys = 1; // EXT MIC and EXT MIC 2

// Press slots 0-10, then the hold slots of the same keys.
constexpr KeySlot kSlots[] = {
    {IDC_KEY_FUNCTION_TOP_SEL_PRESS, 0, kRadioKeys, false},
    {IDC_KEY_FUNCTION_SIDE1_PRESS, 2, kRadioKeys, false},
    {IDC_KEY_FUNCTION_SIDE2_PRESS, 3, kRadioKeys, false},
    {IDC_KEY_FUNCTION_EXT_MIC_PRESS, 4, kMicKeys, false},
    {IDC_KEY_FUNCTION_EXT_MIC_2_PRESS, 5, kMicKeys, false},
    {IDC_KEY_FUNCTION_A_PRESS, 10, kRadioKeys, false},
    {IDC_KEY_FUNCTION_B_PRESS, 11, kRadioKeys, false},
    {IDC_KEY_FUNCTION_C_PRESS, 12, kRadioKeys, false},
    {IDC_KEY_FUNCTION_D_PRESS, 13, kRadioKeys, false},
    {IDC_KEY_FUNCTION_STAR_PRESS, 14, kRadioKeys, false},
    {IDC_KEY_FUNCTION_HASH_PRESS, 15, kRadioKeys, false},
    {IDC_KEY_FUNCTION_TOP_SEL_HOLD, 16, kRadioKeys, false},
    {IDC_KEY_FUNCTION_SIDE1_HOLD, 18, kRadioKeys, false},
    {IDC_KEY_FUNCTION_SIDE2_HOLD, 19, kRadioKeys, false},
    {IDC_KEY_FUNCTION_EXT_MIC_HOLD, 20, kMicKeys, false},
    {IDC_KEY_FUNCTION_EXT_MIC_2_HOLD, 21, kMicKeys, false},
    {IDC_KEY_FUNCTION_A_HOLD, 26, kRadioKeys, false},
    {IDC_KEY_FUNCTION_B_HOLD, 27, kRadioKeys, false},
    {IDC_KEY_FUNCTION_C_HOLD, 28, kRadioKeys, false},
    {IDC_KEY_FUNCTION_D_HOLD, 29, kRadioKeys, false},
    {IDC_KEY_FUNCTION_STAR_HOLD, 30, kRadioKeys, false},
    {IDC_KEY_FUNCTION_HASH_HOLD, 31, kRadioKeys, false},
};
constexpr int kWithoutDisplayKeys[] = {38, 9}; // PRI-1, SQL Set
// The 11 is the number of press slots, so it must change with the rows of kSlots, and both halves
// must list the keys in the same order. Side1, for example, is slot 1 for press and slot 12 for
// hold. The byte offsets are separate from the slot numbers: a hold byte lies 16 after its press
// byte, here 18 after 2.
constexpr KeyFunctionLayout kLayout{
    CKeyFunctionDlg::IDD, kPortableKeyBlockRows, 11, kSlots, kWithoutDisplayKeys, false};

// One array per key (name, press and hold share it), so the print gives
// each key its row. Top SEL, the EXT MIC keys and the template's two
// Option rows, which belong to no key, are never shown.
constexpr VariantCodes kTopSel = CodesByVariant(3, 3, 3, 3, 3);
// Code 0 shows a key on a variant and code 3 hides it, so both side keys appear on all five.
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
// The second and third codes belong to the two keypad variants. The second stays 3 for * and #,
// because the smaller keypad lacks those keys.
constexpr VariantCodes kKeyStar = CodesByVariant(3, 3, 0, 3, 3);
constexpr VariantCodes kKeyHash = CodesByVariant(3, 3, 0, 3, 3);

// IsSlotPrintable searches this table by control id and takes the first match, so a press or hold
// combo without a row would count as printable on every variant. The end row stops that search.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_KEY_FUNCTION_TOP_SEL_LABEL, 0, kTopSel.codes},
    {IDC_KEY_FUNCTION_TOP_SEL_PRESS, 1, kTopSel.codes},
    {IDC_KEY_FUNCTION_TOP_SEL_HOLD, 1, kTopSel.codes},
    {IDC_KEY_FUNCTION_SIDE1_LABEL, 0, kSide1.codes},
    {IDC_KEY_FUNCTION_SIDE1_PRESS, 1, kSide1.codes},
    {IDC_KEY_FUNCTION_SIDE1_HOLD, 1, kSide1.codes},
    {IDC_KEY_FUNCTION_SIDE2_LABEL, 0, kSide2.codes},
    {IDC_KEY_FUNCTION_SIDE2_PRESS, 1, kSide2.codes},
    {IDC_KEY_FUNCTION_SIDE2_HOLD, 1, kSide2.codes},
    {IDC_KEY_FUNCTION_EXT_MIC_LABEL, 0, kExtMic.codes},
    {IDC_KEY_FUNCTION_EXT_MIC_PRESS, 1, kExtMic.codes},
    {IDC_KEY_FUNCTION_EXT_MIC_HOLD, 1, kExtMic.codes},
    {IDC_KEY_FUNCTION_EXT_MIC_2_LABEL, 0, kExtMic2.codes},
    {IDC_KEY_FUNCTION_EXT_MIC_2_PRESS, 1, kExtMic2.codes},
    {IDC_KEY_FUNCTION_EXT_MIC_2_HOLD, 1, kExtMic2.codes},
    {IDC_KEY_FUNCTION_OPTION1_LABEL, 0, kOption1.codes},
    {IDC_KEY_FUNCTION_OPTION1_PRESS, 1, kOption1.codes},
    {IDC_KEY_FUNCTION_OPTION1_HOLD, 1, kOption1.codes},
    {IDC_KEY_FUNCTION_OPTION2_LABEL, 0, kOption2.codes},
    {IDC_KEY_FUNCTION_OPTION2_PRESS, 1, kOption2.codes},
    {IDC_KEY_FUNCTION_OPTION2_HOLD, 1, kOption2.codes},
    {IDC_KEY_FUNCTION_A_LABEL, 0, kKeyA.codes},
    {IDC_KEY_FUNCTION_A_PRESS, 1, kKeyA.codes},
    {IDC_KEY_FUNCTION_A_HOLD, 1, kKeyA.codes},
    {IDC_KEY_FUNCTION_B_LABEL, 0, kKeyB.codes},
    {IDC_KEY_FUNCTION_B_PRESS, 1, kKeyB.codes},
    {IDC_KEY_FUNCTION_B_HOLD, 1, kKeyB.codes},
    {IDC_KEY_FUNCTION_C_LABEL, 0, kKeyC.codes},
    {IDC_KEY_FUNCTION_C_PRESS, 1, kKeyC.codes},
    {IDC_KEY_FUNCTION_C_HOLD, 1, kKeyC.codes},
    {IDC_KEY_FUNCTION_D_LABEL, 0, kKeyD.codes},
    {IDC_KEY_FUNCTION_D_PRESS, 1, kKeyD.codes},
    {IDC_KEY_FUNCTION_D_HOLD, 1, kKeyD.codes},
    {IDC_KEY_FUNCTION_STAR_LABEL, 0, kKeyStar.codes},
    {IDC_KEY_FUNCTION_STAR_PRESS, 1, kKeyStar.codes},
    {IDC_KEY_FUNCTION_STAR_HOLD, 1, kKeyStar.codes},
    {IDC_KEY_FUNCTION_HASH_LABEL, 0, kKeyHash.codes},
    {IDC_KEY_FUNCTION_HASH_PRESS, 1, kKeyHash.codes},
    {IDC_KEY_FUNCTION_HASH_HOLD, 1, kKeyHash.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

// Built on the first call and kept until the program ends. Every dialog of this class gets the
// same object, so opening another one overwrites the assignments of the first.
KeyFunctionSlots& CKeyFunctionDlg::ClassSlots() {
    static KeyFunctionSlots keySlots(kLayout, KeyFunctionTable(), KeyFunctionVariantTable());
    return keySlots;
}

// ClassSlots can be called here, before the base is constructed, because it is static and uses no
// member.
CKeyFunctionDlg::CKeyFunctionDlg(RadioDataImage* image, CWnd* parent)
    : KeyFunctionDialog(IDD, parent, image, kRestriction, ClassSlots()) {}

// A display radio lists by its keypad: the 4-key one block 1, the 16-key
// one block 2; any other radio block 0.
int CKeyFunctionDlg::VariantBlock() {
    // The display is tested first, so the keypad counts for nothing without one: display type 2
    // with keypad 2 gives block 2, but display type 1 with keypad 2 gives block 0. Keypad values
    // other than 1 and 2 also fall back to 0.
    if (!HasDisplayKeys())
        return 0;
    const std::uint32_t keypad = GetRadioInfoKeypad(m_image);
    return keypad == 1 || keypad == 2 ? static_cast<int>(keypad) : 0;
}

// Returned as a fixed word, without the translation the mobile dialog applies; the base puts it in
// brackets after the caption.
std::string CKeyFunctionDlg::ExpertWord() {
    return "Expert";
}

// LoadFromImage checks this field before it reads a key, so it must be the same field that
// GetKeyByte and SetKeyByte work on.
const DirectField& CKeyFunctionDlg::KeyBytes() {
    return kField_PortableKeyFunction;
}

// Takes the byte offset of a KeySlot, not the slot number; the hold of Side1 is slot 12 but offset
// 18.
std::uint32_t CKeyFunctionDlg::GetKeyByte(int offset) {
    return GetPortableKeyFunction(m_image, offset);
}

void CKeyFunctionDlg::SetKeyByte(int offset, std::uint32_t function) {
    SetPortableKeyFunction(m_image, offset, function);
}

void CKeyFunctionDlg::TellRelatedFunction(int function) {
    // The pane may be absent, in which case there is nothing to update.
    if (RelatedItemsPane* pane = Related().Table())
        pane->SetCurrentCode(function);
}

void CKeyFunctionDlg::StoreToImage() {
    // The bytes are written first, then the assignments are searched. Press and hold slots both
    // count, so code 22 on either one clears the backup setting; on several keys the same 0 is
    // written again. A slot marked kOptionEnd cannot match, even if its untouched byte holds 22.
    KeyFunctionDialog::StoreToImage();
    for (int slot = 0; slot < Slots().SlotCount(); ++slot)
        if (Slots().Assignment(slot).key == kVoxAntiTrip)
            SetBackupVoxAntiTrip(m_image, 0);
}
