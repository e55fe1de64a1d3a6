#pragma once
// The LTR RF group list (template 175): the 20 positions of the current LTR
// RF group, each naming an LTR RF channel, with the channel's frequencies
// and the group's Home position. A group that holds a member always has a
// Home position on a member: typing into an empty group puts it there, the
// user moves it with a toggle, and taking members out moves it along.
#include "groups/ltr/LtrZoneList.h"

constexpr UINT kLtrRfListTemplate = 175;
constexpr int kLtrRfRxColumn = 2;
constexpr int kLtrRfTxColumn = 3;
constexpr int kLtrRfHomeColumn = 4;

class CZoneList_LTRRF : public LtrZoneList {
public:
    explicit CZoneList_LTRRF(RadioDataImage* image);

    void ResetHomePosition(int group) override;

protected:
    std::string CellText(int column, int position, std::uint32_t member) override;
    void ToggleCheck(long gridRow, int column) override;
    bool RefusesMember(std::uint32_t member) const override;
    void AfterMemberStored() override;
    void AfterListEdit(long gridRow) override;
    void BeforeInsertAt(long gridRow) override;
    void BeforeDeleteAt(long gridRow) override;
    void MemberMovedUp(long gridRow) override;
    void AfterInsertChannels() override;
    bool TakesChannelGridDrop() const override { return true; }

private:
    int Home() const;
    void SetHome(int position);
};
