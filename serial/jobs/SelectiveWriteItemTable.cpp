/*
 * Ties each selectable item number to the data types it touches and to the function that merges
 * its fields. The same rows answer two questions for the write job: which types go into its read
 * and write plans, and which copiers then run over the radio image. An item therefore needs both a
 * type range and a copier that agree, or fields would be merged into types that are not
 * transferred. The selection checks at the end work on item numbers and on these ranges.
 */
#include "serial/jobs/SelectiveWriteItemTable.h"

#include "data/groups/ZoneQueries.h"
#include "serial/plans/TransferResultTable.h"

#include <array>

namespace {

using R = DataIdRange;

// Data types of each item.
constexpr R kChannelList[] = {{25, 26}, {33, 64}, {110, 126}};
constexpr R kGroupList[] = {{27, 28}, {110, 110}};
constexpr R kPowerSaving[] = {{8, 8}, {15, 15}, {108, 108}};
constexpr R kFrontPanel[] = {{7, 8}, {14, 15}, {20, 21}};
constexpr R kKeyFunction[] = {{17, 18}};
constexpr R kEmergency[] = {{23, 23}, {65, 65}, {102, 102}, {139, 140}};
constexpr R kPassword[] = {{24, 24}};
constexpr R kDirectChannel[] = {{19, 19}};
constexpr R kMobileDsub[] = {{14, 14}, {22, 22}};
constexpr R kMiscellaneous[] = {{8, 8}, {14, 14}, {16, 16}, {31, 31}};
// Type 14 is also covered by items 5, 10 and 11. Sharing is harmless to the plans, since coverage
// is a yes or no per type, but each copier must leave the other items' fields alone.
constexpr R kAnnouncement[] = {{14, 14}};
constexpr R kDigitalCommon[] = {{7, 7}, {101, 101}, {140, 141}};
constexpr R kContactList[] = {{32, 32}, {100, 100}, {130, 138}};
constexpr R kTextMessage[] = {{173, 185}};
constexpr R kDtmfDialing[] = {{65, 65}, {126, 126}};
constexpr R kDtmfAni[] = {{66, 66}};
constexpr R kDtmfPage[] = {{67, 67}};
constexpr R kTwoToneSetting[] = {{68, 69}};
constexpr R kTwoToneSystem[] = {{9, 9}, {70, 72}, {126, 127}};
constexpr R kFiveToneCommon[] = {{7, 7}, {73, 74}};
constexpr R kFiveToneTable[] = {{74, 74}};
constexpr R kFiveToneSystem[] = {{10, 11}, {75, 77}, {127, 128}};
constexpr R kFiveToneStatus[] = {{138, 139}, {187, 187}};
constexpr R kSdl1200[] = {{78, 78}};
constexpr R kSdl1200Call[] = {{79, 79}, {128, 130}};
constexpr R kScanSetting[] = {{29, 30}};
// Uses the same copier as the group list but also covers type 25, so selecting item 36 brings that
// type into the plans where item 2 alone does not.
constexpr R kGroupAllocation[] = {{25, 25}, {27, 28}, {110, 110}};
constexpr R kSearchSetting[] = {{29, 29}};

const std::array<SelectiveWriteItem, 31> kTable = {{
    {1, kChannelList, CopyChannelListItem},
    {2, kGroupList, CopyGroupListItem},
    {4, kPowerSaving, CopyPowerSavingItem},
    {5, kFrontPanel, CopyFrontPanelItem},
    {6, kKeyFunction, CopyKeyFunctionItem},
    {7, kEmergency, CopyEmergencyItem},
    {8, kPassword, CopyPasswordItem},
    {9, kDirectChannel, CopyDirectChannelItem},
    {10, kMobileDsub, CopyMobileDsubItem},
    {11, kMiscellaneous, CopyMiscellaneousItem},
    {12, kAnnouncement, CopyAnnouncementItem},
    {14, kDigitalCommon, CopyDigitalCommonItem},
    {15, kContactList, CopyContactListItem},
    {16, kTextMessage, CopyTextMessageItem},
    {19, kDtmfDialing, CopyDtmfDialingItem},
    {20, kDtmfAni, CopyDtmfAniItem},
    {21, kDtmfPage, CopyDtmfPageItem},
    {23, kTwoToneSetting, CopyTwoToneSettingItem},
    {24, kTwoToneSystem, CopyTwoToneSystemItem},
    {26, kFiveToneCommon, CopyFiveToneCommonItem},
    {27, kFiveToneTable, CopyFiveToneTableItem},
    {28, kFiveToneSystem, CopyFiveToneSystemItem},
    {29, kFiveToneStatus, CopyFiveToneStatusItem},
    {31, kSdl1200, CopySdl1200CommonItem},
    {32, kSdl1200, CopySdl1200SystemItem},
    {33, kSdl1200Call, CopySdl1200CallItem},
    {35, kScanSetting, CopyScanSettingItem},
    {36, kGroupAllocation, CopyGroupListItem},
    {39, kSearchSetting, CopySearchSettingItem},
    {40, kSdl1200, CopyTelvexItem},
    {-1, {}, nullptr},
}};

bool AnySelected(const SelectDownloadParameter& selection, std::initializer_list<int> items) {
    for (int item : items) {
        if (selection.IsSelected(item))
            return true;
    }
    return false;
}

} // namespace

int SelectiveWriteItem::Covers(std::uint16_t id) const {
    for (const DataIdRange& range : covers) {
        // Both ends are inclusive, so {8, 8} is a single type. The end row has no ranges and gives
        // 0.
        if (id >= range.first && id <= range.last)
            return 1;
    }
    return 0;
}

std::span<const SelectiveWriteItem> SelectiveWriteItemTable() {
    // The span includes the end row, whose copier is null: a caller must stop at item -1 before
    // calling it.
    return kTable;
}

bool SelectionCoversDataId(const SelectDownloadParameter& selection, std::uint16_t id) {
    for (const SelectiveWriteItem& row : kTable) {
        if (row.item >= 0 && selection.IsSelected(row.item) && row.Covers(id))
            return true;
    }
    return false;
}

bool IsChannelItemSelected(const SelectDownloadParameter& selection) {
    return AnySelected(selection, {1, 2, 36});
}

bool IsMaxGroupItemSelected(const SelectDownloadParameter& selection) {
    return AnySelected(selection, {2, 9, 36});
}

bool CheckSelectedChannels(const SelectDownloadParameter& selection, const RadioDataImage* image) {
    constexpr std::uint16_t kChannelListId = 27;
    // Only items 2 and 36 cover type 27, so any other selection passes without the image being
    // examined. The blocks are confirmed present before the channel question is asked.
    if (!SelectionCoversDataId(selection, kChannelListId) || !HoldsProgrammedChannelBlocks(image) ||
        HasProgrammedChannel(image))
        return true;
    ShowResultMessage(kResultNoSetChannel);
    return false;
}

void ApplySelectedCopiers(const SelectDownloadParameter& selection, RadioDataImage* radio,
                          RadioDataImage* data) {
    // Rows run in table order, so where two copiers set the same field the later row wins. With
    // items 2 and 36 both selected, the group copier runs twice.
    for (const SelectiveWriteItem& row : kTable) {
        if (row.item >= 0 && selection.IsSelected(row.item))
            row.copier(radio, data);
    }
}
