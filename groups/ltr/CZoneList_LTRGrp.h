#pragma once
// The LTR group list (template 174): the 32 positions of the current LTR
// group, each naming an LTR group row, with the row's tag, the group's
// Revert position (one at most) and each position's scan mark ("-" when the
// position is left out of scanning).
#include "groups/ltr/LtrZoneList.h"

constexpr UINT kLtrGroupListTemplate = 174;
constexpr int kLtrGroupTagColumn = 2;
constexpr int kLtrGroupRevertColumn = 3;
constexpr int kLtrGroupScanColumn = 4;

class CZoneList_LTRGrp : public LtrZoneList {
public:
    explicit CZoneList_LTRGrp(RadioDataImage* image);

    // 2 (the tag rule) for TAG; for SC 1 on radio variant 0 and 255 on
    // variant 4. No code hides a column of this list.
    int GetColumnRestriction(int column) override;

protected:
    std::string CellText(int column, int position, std::uint32_t member) override;
    void ToggleCheck(long gridRow, int column) override;
    void AfterMemberStored() override;
};
