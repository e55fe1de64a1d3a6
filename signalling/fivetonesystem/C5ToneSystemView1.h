#pragma once
// The system list of the 5-Tone System screen: one row per 5-tone system
// (sixteen shown) with its tone tables and codes, switches, timings and
// decode members. The expert columns (21-42) show only with the Advanced
// setup ("SetupType"/"FiveTone" 1), read when the list opens. Encode rows
// dropped on the Repeater Code, Call or ID fill the codes of successive
// systems; decode rows dropped on a system make them its decode members.
#include "resources/ResourceIds.h"
#include "signalling/ToneSystemListView.h"

class C5ToneSystemView1 : public ToneSystemListView {
    HS_DECLARE_DYNCREATE(C5ToneSystemView1)

public:
    enum { IDD = IDD_5_TONE_SYSTEM_VIEW1 };
    static constexpr int kGridId = IDC_GRID;
    static constexpr int kFixedRows = 3;
    static constexpr int kDataRows = 16;
    static constexpr int kColumns = 74;
    static constexpr long kRepeaterTableColumn = 1;
    static constexpr long kRepeaterCodeColumn = 2;
    static constexpr long kCallIdTableColumn = 3;
    static constexpr long kCallColumn = 4;
    static constexpr long kIdColumn = 5;
    static constexpr long kLitColumn = 9;
    static constexpr long kIdFlowColumn = 10;
    static constexpr long kCdCompColumn = 12;
    static constexpr long kSprImpColumn = 13;
    static constexpr long kStatusModeColumn = 16;
    static constexpr long kStatusGapColumn = 18;
    static constexpr long kAutoResetTimeColumn = 19;
    static constexpr long kFirstExpertColumn = 21;
    static constexpr long kPeriodicAniColumn = 31;
    static constexpr long kAniLockoutColumn = 32;
    static constexpr long kAutoTxTimeColumn = 35;
    static constexpr long kLeadInDelayColumn = 36;
    static constexpr long kLastExpertColumn = 42;
    static constexpr long kFirstDecodeColumn = 43;
    static constexpr long kLastDecodeColumn = 73;

    // The floating screen makes the view without an image; it takes the
    // screen's at its initial update. Print and Auto Grid Width give one.
    C5ToneSystemView1();
    explicit C5ToneSystemView1(RadioDataImage* image);

    void OnInitialUpdate() override;
    void LoadGrid() override;
    int SelectNextOption(long gridRow, long column, bool linked) override;

    // The print in three tables: the expert columns (only with the
    // Advanced setup), the standard columns, the decode members.
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;

    // Whether the expert columns show (read when the list opens).
    bool ShowsExpertColumns() const { return m_expert; }

protected:
    bool IsRecordErased(int record) override;
    bool IsValueErased(int record, long column) override;
    int GetColumnValue(int record, long column) override;
    void SetColumnValue(int record, long column, int value) override;
    std::string FormatCellText(long gridRow, long column) override;
    bool IsShownByColumnRule(long column) override;
    bool StoresOnNextOption(long column) const override;
    bool IsNumericColumn(long column) const override;
    std::string NumericEditText(int record, long column) override;
    void StoreNumericText(int record, long column, const std::string& text) override;
    void FilterEditKey(long column, short* key) override;
    int RunPopup(long gridRow, long column) override;
    bool FindCellKey(long gridRow, long column, const std::string& text, int* key) override;
    void SetEditList(long gridRow, long column) override;
    std::vector<long> RowPasteOrder() const override;
    bool PrintsTitleRow() const override { return true; }
    void StartDrag() override;
    void EndDrag() override;
    DraggedRows Dragged() const override;
    bool TakesEncodeRows(long column) const override;
    void DropEncodeEntry(long gridRow, long column, int number) override;
    void DropDecodeMember(long gridRow, long column) override;

private:
    // The table a cell's text is read from and stored through: the formats
    // without TP40 in the table columns, the system's own Periodic ANI
    // Time list, else the column's table.
    OptionTable CellOptions(int record, long column);
    // Repeater Code set (the Repeater Table applies); Call or ID set (the
    // Call/ID Code Table applies).
    bool IsRepeaterCodeSet(int record);
    bool IsCallOrIdSet(int record);
    bool IsTp40CallIdTable(int record);
    bool IsTp40CallIdTable2(int record);
    bool HasDisplayModel();
    // The print's columns of part 0 (expert), 1 (standard) or 2 (decode):
    // the shown columns of the grid that the part prints.
    void ShowPrintPart(int part);

    bool m_expert = false;
    std::vector<bool> m_shownColumns;
    int m_printSection = 0;
    int m_printPage = 0;
};

// The Periodic ANI Time list of a system whose ANI L/O Prd is `lockout`:
// each key 5i reads B + 5i seconds, B being the lockout rounded down to a
// multiple of 5; "------" stays.
OptionTable FiveTonePeriodicAniOptions(int lockout);
