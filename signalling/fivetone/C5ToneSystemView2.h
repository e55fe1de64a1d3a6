#pragma once
// The encode list of the 5-Tone System screen: the 32 5-tone encode entries
// with their hexadecimal codes, names, mute mode and flags. Its rows are
// dragged onto the system list's call and ID codes.
#include "resources/ResourceIds.h"
#include "signalling/ToneListView.h"
#include "signalling/fivetone/FiveToneListCells.h"

class C5ToneSystemView2 : public ToneListView {
    HS_DECLARE_DYNCREATE(C5ToneSystemView2)

public:
    enum { IDD = IDD_5_TONE_SYSTEM_VIEW2 };
    static constexpr int kGridId = IDC_GRID2;
    static constexpr int kFixedRows = 3;
    static constexpr int kDataRows = 32;
    static constexpr int kColumns = 18;
    static constexpr long kCodeColumn = kFiveToneCodeColumn;
    static constexpr long kTagColumn = kFiveToneTagColumn;
    static constexpr long kMuteModeColumn = 3;
    static constexpr long kFirstInputDigitColumn = 10;
    // Entry n's name lives in custom tag 1098 + n unless it points elsewhere.
    static constexpr int kFirstDefaultTag = 1098;

    // The floating screen makes the view without an image; it takes the
    // screen's at its initial update. Print and Auto Grid Width give one.
    C5ToneSystemView2();
    explicit C5ToneSystemView2(RadioDataImage* image);

    std::string& HtmlCache() override;
    bool HtmlCacheValid() override;

protected:
    int GetColumnValue(int record, long column) override;
    void SetColumnValue(int record, long column, int value) override;
    std::string FormatCellText(long gridRow, long column) override;
    bool IsShownByColumnRule(long column) override;
    bool StoresOnNextOption(long column) const override { return column == kMuteModeColumn; }
    void StoreText(int record, long column, const std::string& text) override;
    void FilterEditKey(long column, short* key) override;
    bool IsDragSource() const override { return true; }
    void StartDrag() override;
    void EndDrag() override;

private:
    // The entry's tag number, the default slot written first where none is.
    int TagNumber(int record);
};
