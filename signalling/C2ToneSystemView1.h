#pragma once
// The system list of the 2-Tone System screen: one row per 2-tone system
// (eight shown) with its call code, mute, reset and switch settings, its
// decode members and its tone periods. Encode rows dropped on the call code
// fill the call codes of successive systems; decode rows dropped on a
// system make them its decode members.
#include "resources/ResourceIds.h"
#include "signalling/ToneSystemListView.h"

class C2ToneSystemView1 : public ToneSystemListView {
    HS_DECLARE_DYNCREATE(C2ToneSystemView1)

public:
    enum { IDD = IDD_2_TONE_SYSTEM_VIEW1 };
    static constexpr int kGridId = IDC_GRID;
    static constexpr int kFixedRows = 3;
    static constexpr int kDataRows = 8;
    static constexpr int kColumns = 30;
    static constexpr long kCallCodeColumn = 1;
    static constexpr long kAutoResetTimeColumn = 5;
    static constexpr long kMoniSwColumn = 6;
    static constexpr long kChSwColumn = 7;
    static constexpr long kCdCompColumn = 9;
    static constexpr long kSprImpColumn = 10;
    static constexpr long kFirstDecodeColumn = 11;
    static constexpr long kFirstPeriodColumn = 27;
    static constexpr long kLastPeriodColumn = 29;

    // The floating screen makes the view without an image; it takes the
    // screen's at its initial update. Print and Auto Grid Width give one.
    C2ToneSystemView1();
    explicit C2ToneSystemView1(RadioDataImage* image);

protected:
    bool IsRecordErased(int record) override;
    bool IsValueErased(int record, long column) override;
    int GetColumnValue(int record, long column) override;
    void SetColumnValue(int record, long column, int value) override;
    std::string FormatCellText(long gridRow, long column) override;
    bool StoresOnNextOption(long column) const override;
    bool IsNumericColumn(long column) const override;
    std::string NumericEditText(int record, long column) override;
    void StoreNumericText(int record, long column, const std::string& text) override;
    int RunPopup(long gridRow, long column) override;
    void StartDrag() override;
    void EndDrag() override;
    DraggedRows Dragged() const override;
    bool TakesEncodeRows(long column) const override { return column == kCallCodeColumn; }
    void DropEncodeEntry(long gridRow, long column, int number) override;
    void DropDecodeMember(long gridRow, long column) override;

private:
    int ShowAutoResetPopup(long gridRow);
};

// A tone period in 50 ms steps as the list shows it ("------" for 0, else
// "1.50 sec" with the unit of the period table) and as its editor starts
// ("1.50").
std::string FormatTonePeriodCell(int value);
std::string FormatTonePeriodEdit(int value);
// The steps of a typed period: "," is a decimal point as "." is, the
// leading number is read whatever the user's locale, times 20, truncated
// and kept within 0-255 (a text without a number gives 0).
int ParseTonePeriodText(const std::string& text);
