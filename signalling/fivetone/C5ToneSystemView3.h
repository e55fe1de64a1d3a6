#pragma once
// The decode list of the 5-Tone System screen: 31 decode entries and the
// group entry, with hexadecimal codes, names, transpond replies, display,
// mute, scan and stun reactions, flags, decode LED, alert and accessory
// outputs, and a Play cell that previews the alert beep. Only entries 1-16
// and the group entry show; the others are kept, stored and copied. Its
// rows are dragged onto the system list's decode codes.
#include "resources/ResourceIds.h"
#include "signalling/ToneDecodeListView.h"
#include "signalling/fivetone/FiveToneListCells.h"

class C5ToneSystemView3 : public ToneDecodeListView<ToneListView> {
    HS_DECLARE_DYNCREATE(C5ToneSystemView3)

public:
    enum { IDD = IDD_5_TONE_SYSTEM_VIEW3 };
    static constexpr int kGridId = IDC_GRID3;
    static constexpr int kFixedRows = 3;
    static constexpr int kDataRows = 32;
    static constexpr int kColumns = 25;
    static constexpr int kShownEntries = 16;
    // The last record, shown as "Grp".
    static constexpr int kGroupEntry = 31;
    static constexpr long kCodeColumn = kFiveToneCodeColumn;
    static constexpr long kTagColumn = kFiveToneTagColumn;
    static constexpr long kTranspondTxLedColumn = 3;
    static constexpr long kTranspondCodeColumn = 4;
    static constexpr long kAutoTxColumn = 10;
    static constexpr long kEmgColumn = 12;
    static constexpr long kStReqColumn = 14;
    static constexpr long kLedModeColumn = 15;
    static constexpr long kLedColorColumn = 16;
    static constexpr long kAlertModeColumn = 17;
    static constexpr long kAlertRepeatColumn = 18;
    static constexpr long kAlertBeepColumn = 19;
    static constexpr long kPlayColumn = 20;
    // Entry n's name lives in custom tag 1130 + n, the group's in 1162,
    // unless the entry points elsewhere.
    static constexpr int kFirstDefaultTag = 1130;
    static constexpr int kGroupDefaultTag = 1162;

    // The floating screen makes the view without an image; it takes the
    // screen's at its initial update. Print and Auto Grid Width give one.
    C5ToneSystemView3();
    explicit C5ToneSystemView3(RadioDataImage* image);

    void OnInitialUpdate() override;
    bool IsPrintedColumn(CVSFlexGrid* grid, long column) override;

    // The Transpond Code chooser's title for the record: "... (No.n)".
    static std::string TranspondPopupTitle(int record);

protected:
    int GetColumnValue(int record, long column) override;
    void SetColumnValue(int record, long column, int value) override;
    int StoredValue(int record, long column) override { return Field(record, column); }
    void SetStoredValue(int record, long column, int value) override { SetField(record, column, value); }
    std::string FormatCellText(long gridRow, long column) override;
    bool IsShownByColumnRule(long column) override;
    void StoreText(int record, long column, const std::string& text) override;
    int SelectNextOption(long gridRow, long column, bool linked) override;
    bool IsCellLocked(long gridRow, long column) override;
    bool IsRowShown(long gridRow) override;
    int RunPopup(long gridRow, long column) override;
    void FilterEditKey(long column, short* key) override;
    bool IsDragSource() const override { return true; }
    void StartDrag() override;
    void EndDrag() override;

private:
    int TagNumber(int record);
    // A field of the record; the group entry's through its own accessors.
    int Field(int record, long column);
    void SetField(int record, long column, int value);
};
