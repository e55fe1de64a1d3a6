#include "serial/ui/SelectiveItemTree.h"

#include <array>

namespace {

constexpr int G = kTopGroupLevel;
constexpr int S = kSubGroupLevel;
constexpr int L = kLeafLevel;

// clang-format off
constexpr std::array<SelectiveItemRow, 43> kTree = {{
    {2201, 0, G, "Main Programming &Screen"},
    {2202, 1, L, "&CH List"},
    {2203, 2, L, "&Group List"},
    {2204, 3, G, "&Common"},
    {2205, 4, L, "&Power Saving"},
    {2206, 5, L, "&Front Panel"},
    {2207, 6, L, "&Key Function"},
    {2208, 7, L, "&Emergency"},
    {2209, 8, L, "Pass&word"},
    {2210, 9, L, "Di&rect CH"},
    {2211, 10, L, "Mobile &D-SUB 15"},
    {2212, 11, L, "M&iscellaneous"},
    {2213, 12, L, "CH &Announcement"},
    {2242, 41, L, "Set Mode"},
    {2214, 13, G, "&Digital"},
    {2215, 14, L, "&Digital Common"},
    {2216, 15, L, "&Contact List/RX Group List"},
    {2217, 16, L, "&Text Message"},
    {2218, 17, G, "&Signaling"},
    {2219, 18, S, "&DTMF"},
    {2220, 19, L, "DTMF D&ialing"},
    {2221, 20, L, "DTMF &ANI"},
    {2222, 21, L, "DTMF &Page"},
    {2223, 22, S, "2-&Tone"},
    {2224, 23, L, "2-Tone &Setting"},
    {2225, 24, L, "2-Tone &System"},
    {2226, 25, S, "5-T&one"},
    {2227, 26, L, "5-Tone Co&mmon"},
    {2228, 27, L, "5-Tone Ta&ble"},
    {2229, 28, L, "5-Tone Syst&em"},
    {2230, 29, L, "5-Tone Stat&us"},
    {2231, 30, S, "&SDL1200"},
    {2232, 31, L, "SDL1200 C&ommon"},
    {2233, 32, L, "SDL1200 S&ystem"},
    {2234, 33, L, "SDL1200 Ca&ll"},
    {2241, 40, S, "Telvex"},
    {2241, 42, L, "Telvex"},
    {2235, 34, G, "Ch&annel"},
    {2236, 35, L, "Scan S&etting"},
    {2237, 36, L, "G&roup Allocation"},
    {2240, 39, L, "Search Setting"},
    {2238, 37, G, "&Display Language"},
    {2239, 38, L, "&Tag"},
}};
// clang-format on

} // namespace

std::span<const SelectiveItemRow> SelectiveItemTree() {
    return kTree;
}

int FindSelectiveItemRow(int control) {
    for (std::size_t row = 0; row < kTree.size(); ++row) {
        if (kTree[row].control == control)
            return static_cast<int>(row);
    }
    return -1;
}
