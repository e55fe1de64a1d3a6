#pragma once
// One row of a screen's restriction table: for one control, what each of the
// five radio variants does with it on the screen and in the print. Tables are
// static arrays ended by the row whose controlId is -1. A setting's label row
// and its value rows share one codes array (the same array, not an equal
// one): the print groups rows into one table row by that identity.
#include <cstdint>

struct RestrictionEntry {
    int controlId;
    // 1 for a control that holds a value (combo box, edit, check box), 0 for
    // the static label that names the setting.
    int isInput;
    // Three codes for each variant; the code of variant v is at v * 3. The
    // second and third code of each triple are not read.
    const std::uint8_t* codes;
};

constexpr int kRestrictionEndId = -1;
constexpr int kRestrictionVariants = 5;
constexpr int kRestrictionCodeStride = 3;

// The codes array of a setting whose code depends on the variant only:
//   constexpr VariantCodes kAutoPowerOff = CodesByVariant(0, 0, 0, 3, 3);
//   {2002, 0, kAutoPowerOff.codes}, {2102, 1, kAutoPowerOff.codes},
struct VariantCodes {
    std::uint8_t codes[kRestrictionVariants * kRestrictionCodeStride];
};
constexpr VariantCodes CodesByVariant(std::uint8_t v0, std::uint8_t v1, std::uint8_t v2, std::uint8_t v3,
                                      std::uint8_t v4) {
    return {{v0, v0, v0, v1, v1, v1, v2, v2, v2, v3, v3, v3, v4, v4, v4}};
}

// The codes.
constexpr int kRestrictLeave = 0;              // unchanged, printed
constexpr int kRestrictDisable = 1;            // disabled, printed
constexpr int kRestrictRule = 2;               // the screen's RestrictRule, printed
constexpr int kRestrictHide = 3;               // hidden and disabled, not printed
constexpr int kRestrictHideAlso = 4;           // as 3
constexpr int kRestrictVisibleRule = 5;        // the screen's VisibleRule decides
constexpr int kRestrictClear = 6;              // cleared and disabled, not printed
constexpr int kRestrictVisibleRuleDisable = 7; // VisibleRule, then disabled
// Codes 8 and above leave the control alone and keep it out of the print.
