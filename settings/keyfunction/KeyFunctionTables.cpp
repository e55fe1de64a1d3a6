/*
 * Builds the four option tables behind the Key Function lists from compact code lists.
 * kNamedFunctions gives the names and the display order; MakeMasterTable fills the gaps between
 * its codes with reserved rows, and MakeVariantTable lays out each block's codes in a fixed number
 * of rows, taking the labels from NameOf. Each table is built at the first call of its accessor
 * and then shared by all callers. The master tables can be written to, so a translation made in
 * one stays there, while the variant tables are const.
 */
#include "settings/keyfunction/KeyFunctionTables.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace {

struct NamedFunction {
    int code;
    const char* label;
};

// Every named function in display order: the first 26 rows regroup the
// codes 0-25, the rest follow their codes.
constexpr NamedFunction kNamedFunctions[] = {
    {0, "None"},
    {1, "Monitor"},
    {2, "Monitor(Moment)"},
    {3, "Lamp"},
    {4, "Low Power"},
    {5, "Privacy"},
    {23, "Privacy Set"},
    {6, "SET"},
    {8, "SQL OFF"},
    {7, "SQL OFF(Moment)"},
    {9, "SQL Set"},
    {10, "Beep OFF"},
    {15, "AF Min Volume"},
    {21, "CH Announcement"},
    {11, "Whisper"},
    {12, "VOX"},
    {13, "VOX Set"},
    {22, "VOX Anti-Trip"},
    {14, "Clear Voice"},
    {16, "Noise Blanker"},
    {17, "Horn Alert"},
    {18, "PA"},
    {19, "EXT ACC 1"},
    {20, "EXT ACC 2"},
    {24, "Emergency"},
    {25, "Lone Worker"},
    {32, "Group Up"},
    {33, "Group Down"},
    {34, "CH Up"},
    {35, "CH Down"},
    {36, "Speed CH Up"},
    {37, "Speed CH Down"},
    {38, "PRI-1"},
    {39, "PRI-2"},
    {40, "PRI-2 Set"},
    {41, "PRI-2 Disable"},
    {42, "Direct CH 1"},
    {43, "Direct CH 2"},
    {44, "Direct CH 3"},
    {45, "Direct CH 4"},
    {46, "Direct CH Entry"},
    {47, "CH Edit"},
    {48, "Scan"},
    {49, "Group Scan"},
    {50, "Dual Watch"},
    {51, "Follow Me Scan"},
    {53, "Scan Set"},
    {54, "Group Scan Set"},
    {55, "TA Scan"},
    {56, "Talk Around"},
    {58, "Search"},
    {64, "Reset"},
    {65, "Call 1"},
    {66, "Call 2"},
    {67, "Call 3"},
    {68, "Call 4"},
    {69, "Call 5"},
    {70, "Code Up"},
    {71, "Code Down"},
    {72, "Code Set"},
    {73, "Speed Dial"},
    {74, "DTMF Code Set"},
    {75, "Call"},
    {76, "Selectable Tone"},
    {77, "Status Set"},
    {78, "Status Up"},
    {79, "Status Down"},
    {80, "Status Check"},
    {81, "Duty"},
    {82, "ID Check"},
    {83, "PRXS Login"},
    {84, "Text Message"},
    {85, "Remote Halt TX"},
    {96, "Option SW 1"},
    {97, "Option SW 2"},
    {98, "REC/PLAY"},
    {99, "REC"},
    {100, "PLAY"},
    {101, "TX Save Disable"},
    {102, "Lock"},
    {112, "CB Scan Mode Select"},
    {113, "CB CTCSS/DCS Set"},
    {128, "BER Measurement 1"},
    {129, "BER Measurement 2"},
    {130, "Data Packet(PN9)"},
    {133, "Tx Type Change"},
    {134, "Tx Type PN9-M5 ON/OFF"},
    {135, "Tx Type PN9-M7 ON/OFF"},
    {136, "Tx Type Std T-1031 ON/OFF"},
    {137, "Tx Type Std-Silent-Tone ON/OFF"},
    {138, "Tx Type Std-5% Pattern ON/OFF"},
    {139, "Tx Type Std-C1 Pattern ON/OFF"},
};
// Only the count is checked: 92 names and 48 reserved codes make 140. A code listed twice in place
// of another would still pass.
static_assert(std::size(kNamedFunctions) == kKeyFunctionCodes - kReservedKeyFunctions);

constexpr const char* kReserved = "!!RESERVED!!";
// The codes up to 25 are all named and regrouped; the unnamed codes above
// take their places in code order.
constexpr int kRegroupedCodes = 26;

// The portable key set's blocks: no display keys, the 4-key and the
// 16-key keypad.
constexpr int kPortableBlock0[] = {0,  1,   2,   4,   5,   8,   7,   10,  11,  12,  22,  24,  25, 38,
                                   40, 41,  48,  50,  51,  53,  55,  56,  64,  65,  66,  67,  73, 75,
                                   81, 101, 102, 128, 129, 130, 133, 134, 135, 136, 137, 138, 139};
constexpr int kPortableBlock1[] = {0,  1,  2,   3,   4,   5,   23,  6,   8,   7,   9,   10,  15,  21, 11, 12,
                                   13, 22, 24,  25,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41, 42, 43,
                                   44, 45, 46,  48,  49,  50,  51,  53,  54,  55,  56,  58,  64,  65, 66, 67,
                                   68, 69, 70,  71,  72,  73,  75,  77,  78,  79,  80,  81,  82,  83, 84, 85,
                                   96, 97, 101, 102, 128, 129, 130, 133, 134, 135, 136, 137, 138, 139};
// The same list as kPortableBlock1 with 74, DTMF Code Set, added.
constexpr int kPortableBlock2[] = {0,  1,  2,  3,   4,   5,   23,  6,   8,   7,   9,   10,  15,  21,  11, 12,
                                   13, 22, 24, 25,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42, 43,
                                   44, 45, 46, 48,  49,  50,  51,  53,  54,  55,  56,  58,  64,  65,  66, 67,
                                   68, 69, 70, 71,  72,  73,  74,  75,  77,  78,  79,  80,  81,  82,  83, 84,
                                   85, 96, 97, 101, 102, 128, 129, 130, 133, 134, 135, 136, 137, 138, 139};
// The mobile key set's blocks: without and with a dot-matrix or 13-segment display.
constexpr int kMobileBlock0[] = {0,  1,   2,   3,   4,   5,   8,   7,   10,  15,  21,  11,  12, 22, 17, 18,
                                 19, 20,  24,  25,  34,  35,  38,  39,  40,  41,  42,  43,  44, 45, 48, 50,
                                 51, 53,  55,  56,  58,  64,  65,  66,  67,  68,  69,  73,  75, 81, 85, 96,
                                 97, 101, 102, 128, 129, 130, 133, 134, 135, 136, 137, 138, 139};
constexpr int kMobileBlock1[] = {
    0,  1,  2,  3,  4,  5,  23, 6,  8,   7,   9,   10,  15,  21,  11,  12,  13,  22,  17,  18, 19,
    20, 24, 25, 32, 33, 34, 35, 36, 37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  48,  49, 50,
    51, 53, 54, 55, 56, 58, 64, 65, 66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  77,  78, 79,
    80, 81, 82, 83, 84, 85, 96, 97, 101, 102, 128, 129, 130, 133, 134, 135, 136, 137, 138, 139};
// The largest blocks just fit: 79 functions and an end row fill the 80 portable rows, 83 and an
// end row the 84 mobile rows. One more function in either needs a larger block size, or
// MakeVariantTable cuts off the end row.
static_assert(std::size(kPortableBlock0) == 41 && std::size(kPortableBlock1) == 78 &&
              std::size(kPortableBlock2) == 79 && std::size(kMobileBlock0) == 61 &&
              std::size(kMobileBlock1) == 83);

// One block: its functions, then its end row and extraEndRows more, then
// unwritten rows up to the block size.
struct VariantBlock {
    std::span<const int> functions;
    // Counted beyond the one end row each block gets, so 0 still ends the list.
    int extraEndRows;
};
// kPortableBlock0 takes 41 function rows and 18 end rows, which leaves 21 unwritten rows of its
// 80.
constexpr VariantBlock kPortableBlocks[] = {
    {kPortableBlock0, 17}, {kPortableBlock1, 0}, {kPortableBlock2, 0}};
constexpr VariantBlock kMobileBlocks[] = {{kMobileBlock0, 0}, {kMobileBlock1, 0}};

OptionTable MakeMasterTable() {
    OptionTable table;
    int nextUnnamed = kRegroupedCodes;
    for (const NamedFunction& function : kNamedFunctions) {
        // Fills the gap before a named code: at 32, with nextUnnamed at 26, the codes 26 to 31
        // become reserved rows. This relies on rising codes from 26 on; a lower code after a
        // higher one would already stand in the table as reserved and appear twice.
        for (; function.code >= kRegroupedCodes && nextUnnamed < function.code; ++nextUnnamed)
            table.push_back({nextUnnamed, kReserved, ""});
        // The regrouped codes leave nextUnnamed alone, since they come out of code order and the
        // first gap must still start at 26.
        if (function.code >= kRegroupedCodes)
            nextUnnamed = function.code + 1;
        table.push_back({function.code, function.label, ""});
    }
    // Covers codes after the last named one. With 139 named last, nextUnnamed is already 140 and
    // nothing is added.
    for (; nextUnnamed < kKeyFunctionCodes; ++nextUnnamed)
        table.push_back({nextUnnamed, kReserved, ""});
    table.push_back({kOptionEnd, "", ""});
    return table;
}

// A code without a name gives the reserved label, not null, so the result can go straight into a
// row.
const char* NameOf(int code) {
    const auto* found = std::find_if(std::begin(kNamedFunctions), std::end(kNamedFunctions),
                                     [code](const NamedFunction& function) { return function.code == code; });
    return found == std::end(kNamedFunctions) ? kReserved : found->label;
}

OptionTable MakeVariantTable(std::span<const VariantBlock> blocks, int blockRows) {
    OptionTable table;
    for (const VariantBlock& block : blocks) {
        const std::size_t start = table.size();
        for (int code : block.functions)
            table.push_back({code, NameOf(code), ""});
        for (int row = 0; row <= block.extraEndRows; ++row)
            table.push_back({kOptionEnd, "", ""});
        // Pads the block to its full size so that the next one starts at a multiple of blockRows.
        // The padding has key 0, the same as "None", so a reader has to stop at the end row. A
        // block longer than blockRows would be cut here.
        table.resize(start + static_cast<std::size_t>(blockRows), OptionItem{0, "", ""});
    }
    return table;
}

} // namespace

// Separate from KeyFunctionTableM although the rows start out equal, because translating writes to
// the labels and each dialog does so under its own screen.
OptionTable& KeyFunctionTable() {
    static OptionTable table = MakeMasterTable();
    return table;
}

OptionTable& KeyFunctionTableM() {
    static OptionTable table = MakeMasterTable();
    return table;
}

// A caller that needs other labels copies the table first, as KeyFunctionSlots does for its work
// table.
const OptionTable& KeyFunctionVariantTable() {
    static const OptionTable table = MakeVariantTable(kPortableBlocks, kPortableKeyBlockRows);
    return table;
}

const OptionTable& KeyFunctionVariantTableM() {
    static const OptionTable table = MakeVariantTable(kMobileBlocks, kMobileKeyBlockRows);
    return table;
}
