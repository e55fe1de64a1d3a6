/*
 * Adapts the shared key function dialog to mobile radios, with their front keys and microphone
 * keys. The tables describe the slots and their visibility, and the overrides direct the base
 * class to the mobile key bytes and the right block of choices. Loading, selection changes and
 * storing are left to KeyFunctionDialog, which reaches the image through GetKeyByte and
 * SetKeyByte. As in the portable dialog, one slot object serves the whole class and carries the
 * current assignments.
 */
#include "settings/keyfunction/CKeyFunctionDlgM.h"

#include "data/fields/settings/CommonFields.h"
#include "resources/ResourceIds.h"
#include "settings/keyfunction/KeyFunctionTables.h"
#include "share/language/Translation.h"

namespace {

constexpr int kRadioKeys = 0; // Up, Down, P1-P4
constexpr int kMicKeys = 1;   // MIC A-D, MIC *, MIC #

// Press slots 0-11, then the hold slots of the same keys.
constexpr KeySlot kSlots[] = {
    {IDC_KEY_FUNCTION_M_UP_PRESS, 0, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_DOWN_PRESS, 1, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_P1_PRESS, 2, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_P2_PRESS, 3, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_P3_PRESS, 4, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_P4_PRESS, 5, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_MIC_A_PRESS, 10, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_MIC_B_PRESS, 11, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_MIC_C_PRESS, 12, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_MIC_D_PRESS, 13, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_MIC_STAR_PRESS, 14, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_MIC_HASH_PRESS, 15, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_UP_HOLD, 16, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_DOWN_HOLD, 17, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_P1_HOLD, 18, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_P2_HOLD, 19, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_P3_HOLD, 20, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_P4_HOLD, 21, kRadioKeys, true},
    {IDC_KEY_FUNCTION_M_MIC_A_HOLD, 26, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_MIC_B_HOLD, 27, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_MIC_C_HOLD, 28, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_MIC_D_HOLD, 29, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_MIC_STAR_HOLD, 30, kMicKeys, false},
    {IDC_KEY_FUNCTION_M_MIC_HASH_HOLD, 31, kMicKeys, false},
};
// Shorter than the portable list, which also names function 9.
constexpr int kWithoutDisplayKeys[] = {38}; // PRI-1
// The 12 must equal the number of press rows in kSlots, with the hold rows following in the same
// key order. MIC A is slot 6 for press and slot 18 for hold, while its bytes are at offsets 10 and
// 26. No key uses offsets 6 to 9 or 22 to 25, which is why each row states its offset instead of
// deriving it from the slot number.
constexpr KeyFunctionLayout kLayout{
    CKeyFunctionDlgM::IDD, kMobileKeyBlockRows, 12, kSlots, kWithoutDisplayKeys, true};

// Every key shows on every mobile radio; one array per key for the print.
constexpr VariantCodes kUp = CodesByVariant(0, 0, 0, 0, 0);
// The arrays are equal in value but must stay separate: the print tells the keys apart by their
// array, and a shared one would merge their rows.
constexpr VariantCodes kDown = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kP1 = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kP2 = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kP3 = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kP4 = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kMicA = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kMicB = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kMicC = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kMicD = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kMicStar = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kMicHash = CodesByVariant(0, 0, 0, 0, 0);

// Three rows for each key, a label with 0 and two combos with 1, all pointing at that key's array.
// Keep kRestrictionEndId last, as the search in IsSlotPrintable runs until it meets that row.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_KEY_FUNCTION_M_UP_LABEL, 0, kUp.codes},
    {IDC_KEY_FUNCTION_M_UP_PRESS, 1, kUp.codes},
    {IDC_KEY_FUNCTION_M_UP_HOLD, 1, kUp.codes},
    {IDC_KEY_FUNCTION_M_DOWN_LABEL, 0, kDown.codes},
    {IDC_KEY_FUNCTION_M_DOWN_PRESS, 1, kDown.codes},
    {IDC_KEY_FUNCTION_M_DOWN_HOLD, 1, kDown.codes},
    {IDC_KEY_FUNCTION_M_P1_LABEL, 0, kP1.codes},
    {IDC_KEY_FUNCTION_M_P1_PRESS, 1, kP1.codes},
    {IDC_KEY_FUNCTION_M_P1_HOLD, 1, kP1.codes},
    {IDC_KEY_FUNCTION_M_P2_LABEL, 0, kP2.codes},
    {IDC_KEY_FUNCTION_M_P2_PRESS, 1, kP2.codes},
    {IDC_KEY_FUNCTION_M_P2_HOLD, 1, kP2.codes},
    {IDC_KEY_FUNCTION_M_P3_LABEL, 0, kP3.codes},
    {IDC_KEY_FUNCTION_M_P3_PRESS, 1, kP3.codes},
    {IDC_KEY_FUNCTION_M_P3_HOLD, 1, kP3.codes},
    {IDC_KEY_FUNCTION_M_P4_LABEL, 0, kP4.codes},
    {IDC_KEY_FUNCTION_M_P4_PRESS, 1, kP4.codes},
    {IDC_KEY_FUNCTION_M_P4_HOLD, 1, kP4.codes},
    {IDC_KEY_FUNCTION_M_MIC_A_LABEL, 0, kMicA.codes},
    {IDC_KEY_FUNCTION_M_MIC_A_PRESS, 1, kMicA.codes},
    {IDC_KEY_FUNCTION_M_MIC_A_HOLD, 1, kMicA.codes},
    {IDC_KEY_FUNCTION_M_MIC_B_LABEL, 0, kMicB.codes},
    {IDC_KEY_FUNCTION_M_MIC_B_PRESS, 1, kMicB.codes},
    {IDC_KEY_FUNCTION_M_MIC_B_HOLD, 1, kMicB.codes},
    {IDC_KEY_FUNCTION_M_MIC_C_LABEL, 0, kMicC.codes},
    {IDC_KEY_FUNCTION_M_MIC_C_PRESS, 1, kMicC.codes},
    {IDC_KEY_FUNCTION_M_MIC_C_HOLD, 1, kMicC.codes},
    {IDC_KEY_FUNCTION_M_MIC_D_LABEL, 0, kMicD.codes},
    {IDC_KEY_FUNCTION_M_MIC_D_PRESS, 1, kMicD.codes},
    {IDC_KEY_FUNCTION_M_MIC_D_HOLD, 1, kMicD.codes},
    {IDC_KEY_FUNCTION_M_MIC_STAR_LABEL, 0, kMicStar.codes},
    {IDC_KEY_FUNCTION_M_MIC_STAR_PRESS, 1, kMicStar.codes},
    {IDC_KEY_FUNCTION_M_MIC_STAR_HOLD, 1, kMicStar.codes},
    {IDC_KEY_FUNCTION_M_MIC_HASH_LABEL, 0, kMicHash.codes},
    {IDC_KEY_FUNCTION_M_MIC_HASH_PRESS, 1, kMicHash.codes},
    {IDC_KEY_FUNCTION_M_MIC_HASH_HOLD, 1, kMicHash.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

// Created on first use and shared by all dialogs of this class. It is separate from the portable
// object, so the two classes do not disturb each other's assignments.
KeyFunctionSlots& CKeyFunctionDlgM::ClassSlots() {
    static KeyFunctionSlots keySlots(kLayout, KeyFunctionTableM(), KeyFunctionVariantTableM());
    return keySlots;
}

// Passes the slot object by reference to the base, which keeps working on it; being a static
// object, it outlives the dialog.
CKeyFunctionDlgM::CKeyFunctionDlgM(RadioDataImage* image, CWnd* parent)
    : KeyFunctionDialog(IDD, parent, image, kRestriction, ClassSlots()) {}

// Two blocks are enough here, since the keypad plays no part: display types 2, 5 and 6 give block
// 1, all others block 0.
int CKeyFunctionDlgM::VariantBlock() {
    return HasDisplayKeys() ? 1 : 0;
}

// Looked up as a common word, so the caption suffix follows the language, unlike the fixed word of
// the portable dialog.
std::string CKeyFunctionDlgM::ExpertWord() {
    return GetCommonWordText("Expert");
}

// Has to name the field the two accessors below use, because the base decides from it whether a
// key's byte is loaded at all.
const DirectField& CKeyFunctionDlgM::KeyBytes() {
    return kField_MobileKeyFunction;
}

// The offset comes from the KeySlot row and runs from 0 to 31 with gaps; it is not a slot index.
std::uint32_t CKeyFunctionDlgM::GetKeyByte(int offset) {
    return GetMobileKeyFunction(m_image, offset);
}

// The base passes a code that fits a byte, having already turned larger ones into 0.
void CKeyFunctionDlgM::SetKeyByte(int offset, std::uint32_t function) {
    SetMobileKeyFunction(m_image, offset, function);
}
