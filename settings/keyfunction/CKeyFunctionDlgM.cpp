#include "settings/keyfunction/CKeyFunctionDlgM.h"

#include "data/fields/settings/CommonFields.h"
#include "settings/keyfunction/KeyFunctionTables.h"
#include "share/language/Translation.h"

namespace {

constexpr int kRadioKeys = 0; // Up, Down, P1-P4
constexpr int kMicKeys = 1;   // MIC A-D, MIC *, MIC #

// Press slots 0-11, then the hold slots of the same keys.
constexpr KeySlot kSlots[] = {
    {2101, 0, kRadioKeys, true},  {2102, 1, kRadioKeys, true},  {2103, 2, kRadioKeys, true},
    {2104, 3, kRadioKeys, true},  {2105, 4, kRadioKeys, true},  {2106, 5, kRadioKeys, true},
    {2107, 10, kMicKeys, false},  {2108, 11, kMicKeys, false},  {2109, 12, kMicKeys, false},
    {2110, 13, kMicKeys, false},  {2111, 14, kMicKeys, false},  {2112, 15, kMicKeys, false},
    {2117, 16, kRadioKeys, true}, {2118, 17, kRadioKeys, true}, {2119, 18, kRadioKeys, true},
    {2120, 19, kRadioKeys, true}, {2121, 20, kRadioKeys, true}, {2122, 21, kRadioKeys, true},
    {2123, 26, kMicKeys, false},  {2124, 27, kMicKeys, false},  {2125, 28, kMicKeys, false},
    {2126, 29, kMicKeys, false},  {2127, 30, kMicKeys, false},  {2128, 31, kMicKeys, false},
};
constexpr int kWithoutDisplayKeys[] = {38}; // PRI-1
constexpr KeyFunctionLayout kLayout{
    CKeyFunctionDlgM::IDD, kMobileKeyBlockRows, 12, kSlots, kWithoutDisplayKeys, true};

// Every key shows on every mobile radio; one array per key for the print.
constexpr VariantCodes kUp = CodesByVariant(0, 0, 0, 0, 0);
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

constexpr RestrictionEntry kRestriction[] = {
    {2001, 0, kUp.codes},
    {2101, 1, kUp.codes},
    {2117, 1, kUp.codes},
    {2002, 0, kDown.codes},
    {2102, 1, kDown.codes},
    {2118, 1, kDown.codes},
    {2003, 0, kP1.codes},
    {2103, 1, kP1.codes},
    {2119, 1, kP1.codes},
    {2004, 0, kP2.codes},
    {2104, 1, kP2.codes},
    {2120, 1, kP2.codes},
    {2005, 0, kP3.codes},
    {2105, 1, kP3.codes},
    {2121, 1, kP3.codes},
    {2006, 0, kP4.codes},
    {2106, 1, kP4.codes},
    {2122, 1, kP4.codes},
    {2007, 0, kMicA.codes},
    {2107, 1, kMicA.codes},
    {2123, 1, kMicA.codes},
    {2008, 0, kMicB.codes},
    {2108, 1, kMicB.codes},
    {2124, 1, kMicB.codes},
    {2009, 0, kMicC.codes},
    {2109, 1, kMicC.codes},
    {2125, 1, kMicC.codes},
    {2010, 0, kMicD.codes},
    {2110, 1, kMicD.codes},
    {2126, 1, kMicD.codes},
    {2011, 0, kMicStar.codes},
    {2111, 1, kMicStar.codes},
    {2127, 1, kMicStar.codes},
    {2012, 0, kMicHash.codes},
    {2112, 1, kMicHash.codes},
    {2128, 1, kMicHash.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

KeyFunctionSlots& CKeyFunctionDlgM::ClassSlots() {
    static KeyFunctionSlots keySlots(kLayout, KeyFunctionTableM(), KeyFunctionVariantTableM());
    return keySlots;
}

CKeyFunctionDlgM::CKeyFunctionDlgM(RadioDataImage* image, CWnd* parent)
    : KeyFunctionDialog(IDD, parent, image, kRestriction, ClassSlots()) {}

int CKeyFunctionDlgM::VariantBlock() {
    return HasDisplayKeys() ? 1 : 0;
}

std::string CKeyFunctionDlgM::ExpertWord() {
    return GetCommonWordText("Expert");
}

std::uint32_t CKeyFunctionDlgM::GetKeyByte(int offset) {
    return GetMobileKeyFunction(m_image, offset);
}

void CKeyFunctionDlgM::SetKeyByte(int offset, std::uint32_t function) {
    SetMobileKeyFunction(m_image, offset, function);
}
