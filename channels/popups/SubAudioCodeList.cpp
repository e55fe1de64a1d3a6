#include "channels/popups/SubAudioCodeList.h"

#include "channels/options/SubAudioCodeTables.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CListBox.h"

#include <algorithm>

namespace {

constexpr int kToneColumnWidth = 90;
constexpr int kDcsColumnWidth = 45;

// The list scrolls sideways a column at a time: its columns share its whole
// width, at least the width given each, so that no column shows cut at its
// right edge.
void SetFittingColumnWidth(CListBox* list, int width) {
    CRect client;
    list->GetClientRect(&client);
    const int columns = std::max(1, client.Width() / width);
    list->SetColumnWidth(std::max(width, client.Width() / columns));
}

// Appends every code up to the 0 that ends the table, selecting the code's
// row or else the first.
template <class Format>
void FillCodes(CListBox* list, const std::uint16_t* codes, std::uint32_t code, Format text) {
    int selected = 0;
    for (int i = 0; codes[i] != 0; ++i) {
        const int item = list->InsertString(-1, text(codes[i]));
        list->SetItemData(item, codes[i]);
        if (codes[i] == code && selected == 0)
            selected = item;
    }
    list->SetCurSel(selected);
}

std::uint32_t Chosen(const CListBox* list, std::uint32_t lowest, std::uint32_t highest) {
    const int selected = list->GetCurSel();
    const long long chosen = selected < 0 ? -1 : static_cast<long long>(list->GetItemData(selected));
    return static_cast<std::uint32_t>(std::clamp<long long>(chosen, lowest, highest));
}

} // namespace

void FillCtcssToneList(CListBox* list, std::uint32_t code) {
    SetFittingColumnWidth(list, kToneColumnWidth);
    FillCodes(list, CtcssToneTable, std::clamp(code, kLowestCtcssTone, kHighestCtcssTone),
              [](std::uint16_t tone) { return FormatString("%4.1f", tone / 10.0); });
}

void FillDcsCodeList(CListBox* list, std::uint32_t code) {
    SetFittingColumnWidth(list, kDcsColumnWidth);
    FillCodes(list, DcsCodeTable, std::min(code, kHighestDcsCode),
              [](std::uint16_t dcs) { return FormatString("%03o", static_cast<unsigned>(dcs)); });
}

std::uint32_t ChosenCtcssTone(const CListBox* list) {
    return Chosen(list, kLowestCtcssTone, kHighestCtcssTone);
}

std::uint32_t ChosenDcsCode(const CListBox* list) {
    return Chosen(list, 0, kHighestDcsCode);
}
