/*
 * Supplies a constant table of check box rows and a search by control id. The nesting is not
 * stored as links but follows from row order and level, so moving a row or changing its level
 * changes the group it falls under. The item number is a key of its own and not the row index: Set
 * Mode is item 41 in row 13, and Digital, item 13, follows in row 14.
 */
#include "serial/ui/SelectiveItemTree.h"

#include "resources/ResourceIds.h"

#include <array>

namespace {

// A worked case of the levels: 2-Tone (level 1) covers the two level 2 rows after it and ends at
// 5-Tone, which is level 1 again.
constexpr int G = kTopGroupLevel;
constexpr int S = kSubGroupLevel;
constexpr int L = kLeafLevel;

// clang-format off
constexpr std::array<SelectiveItemRow, 43> kTree = {{
    {IDC_SELECT_DOWNLOAD_MAIN_PROGRAMMING_SCREEN, 0, G, "Main Programming &Screen"},
    {IDC_SELECT_DOWNLOAD_CH_LIST, 1, L, "&CH List"},
    {IDC_SELECT_DOWNLOAD_GROUP_LIST, 2, L, "&Group List"},
    {IDC_SELECT_DOWNLOAD_COMMON, 3, G, "&Common"},
    {IDC_SELECT_DOWNLOAD_POWER_SAVING, 4, L, "&Power Saving"},
    {IDC_SELECT_DOWNLOAD_FRONT_PANEL, 5, L, "&Front Panel"},
    {IDC_SELECT_DOWNLOAD_KEY_FUNCTION, 6, L, "&Key Function"},
    {IDC_SELECT_DOWNLOAD_EMERGENCY, 7, L, "&Emergency"},
    {IDC_SELECT_DOWNLOAD_PASSWORD, 8, L, "Pass&word"},
    {IDC_SELECT_DOWNLOAD_DIRECT_CH, 9, L, "Di&rect CH"},
    {IDC_SELECT_DOWNLOAD_MOBILE_D_SUB_15, 10, L, "Mobile &D-SUB 15"},
    {IDC_SELECT_DOWNLOAD_MISCELLANEOUS, 11, L, "M&iscellaneous"},
    {IDC_SELECT_DOWNLOAD_CH_ANNOUNCEMENT, 12, L, "CH &Announcement"},
    {IDC_SELECT_DOWNLOAD_SET_MODE, 41, L, "Set Mode"},
    {IDC_SELECT_DOWNLOAD_DIGITAL, 13, G, "&Digital"},
    {IDC_SELECT_DOWNLOAD_DIGITAL_COMMON, 14, L, "&Digital Common"},
    {IDC_SELECT_DOWNLOAD_CONTACT_LIST_RX_GROUP_LIST, 15, L, "&Contact List/RX Group List"},
    {IDC_SELECT_DOWNLOAD_TEXT_MESSAGE, 16, L, "&Text Message"},
    {IDC_SELECT_DOWNLOAD_SIGNALING, 17, G, "&Signaling"},
    {IDC_SELECT_DOWNLOAD_DTMF, 18, S, "&DTMF"},
    {IDC_SELECT_DOWNLOAD_DTMF_DIALING, 19, L, "DTMF D&ialing"},
    {IDC_SELECT_DOWNLOAD_DTMF_ANI, 20, L, "DTMF &ANI"},
    {IDC_SELECT_DOWNLOAD_DTMF_PAGE, 21, L, "DTMF &Page"},
    {IDC_SELECT_DOWNLOAD_2_TONE, 22, S, "2-&Tone"},
    {IDC_SELECT_DOWNLOAD_2_TONE_SETTING, 23, L, "2-Tone &Setting"},
    {IDC_SELECT_DOWNLOAD_2_TONE_SYSTEM, 24, L, "2-Tone &System"},
    {IDC_SELECT_DOWNLOAD_5_TONE, 25, S, "5-T&one"},
    {IDC_SELECT_DOWNLOAD_5_TONE_COMMON, 26, L, "5-Tone Co&mmon"},
    {IDC_SELECT_DOWNLOAD_5_TONE_TABLE, 27, L, "5-Tone Ta&ble"},
    {IDC_SELECT_DOWNLOAD_5_TONE_SYSTEM, 28, L, "5-Tone Syst&em"},
    {IDC_SELECT_DOWNLOAD_5_TONE_STATUS, 29, L, "5-Tone Stat&us"},
    {IDC_SELECT_DOWNLOAD_SDL1200, 30, S, "&SDL1200"},
    {IDC_SELECT_DOWNLOAD_SDL1200_COMMON, 31, L, "SDL1200 C&ommon"},
    {IDC_SELECT_DOWNLOAD_SDL1200_SYSTEM, 32, L, "SDL1200 S&ystem"},
    {IDC_SELECT_DOWNLOAD_SDL1200_CALL, 33, L, "SDL1200 Ca&ll"},
    {IDC_SELECT_DOWNLOAD_TELVEX, 40, S, "Telvex"},
    {IDC_SELECT_DOWNLOAD_TELVEX, 42, L, "Telvex"},
    {IDC_SELECT_DOWNLOAD_CHANNEL, 34, G, "Ch&annel"},
    {IDC_SELECT_DOWNLOAD_SCAN_SETTING, 35, L, "Scan S&etting"},
    {IDC_SELECT_DOWNLOAD_GROUP_ALLOCATION, 36, L, "G&roup Allocation"},
    {IDC_SELECT_DOWNLOAD_SEARCH_SETTING, 39, L, "Search Setting"},
    {IDC_SELECT_DOWNLOAD_DISPLAY_LANGUAGE, 37, G, "&Display Language"},
    {IDC_SELECT_DOWNLOAD_TAG, 38, L, "&Tag"},
}};
// clang-format on

} // namespace

// The span views static storage, so it stays valid for the whole run and the caller owns nothing.
std::span<const SelectiveItemRow> SelectiveItemTree() {
    return kTree;
}

// Searches from the top and stops at the first match. The Telvex control therefore gives row 35,
// its sub-group (item 40); its leaf, item 42, is the row after and is not reachable by this
// search.
int FindSelectiveItemRow(int control) {
    for (std::size_t row = 0; row < kTree.size(); ++row) {
        if (kTree[row].control == control)
            return static_cast<int>(row);
    }
    // Not a valid index, so a caller has to test for it before using the result on the span.
    return -1;
}
