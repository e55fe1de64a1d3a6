#pragma once
// The encode list of the 2-Tone System screen: the first eight 2-tone
// encode entries with their names, two tones and SEL mark. Its rows are
// dragged onto the system list's call codes.
#include "signalling/ToneListView.h"

class C2ToneSystemView2 : public ToneListView {
    HS_DECLARE_DYNCREATE(C2ToneSystemView2)

public:
    enum { IDD = 168 };
    static constexpr int kGridId = 1014;
    static constexpr int kFixedRows = 3;
    static constexpr int kDataRows = 8;
    static constexpr int kColumns = 5;
    static constexpr long kTagColumn = 1;
    static constexpr long kFirstToneColumn = 2;
    static constexpr long kSecondToneColumn = 3;
    static constexpr long kSelColumn = 4;
    // Entry n's name lives in custom tag 1066 + n unless it points elsewhere.
    static constexpr int kFirstDefaultTag = 1066;

    // The floating screen makes the view without an image; it takes the
    // screen's at its initial update. Print and Auto Grid Width give one.
    C2ToneSystemView2();
    explicit C2ToneSystemView2(RadioDataImage* image);

    std::string& HtmlCache() override;
    bool HtmlCacheValid() override;

protected:
    int GetColumnValue(int record, long column) override;
    void SetColumnValue(int record, long column, int value) override;
    std::string FormatCellText(long gridRow, long column) override;
    bool IsShownByColumnRule(long column) override;
    void StoreText(int record, long column, const std::string& text) override;
    bool FindCellKey(long gridRow, long column, const std::string& text, int* key) override;
    int RunPopup(long gridRow, long column) override;
    void FilterEditKey(long column, short* key) override;
    bool IsDragSource() const override { return true; }
    void StartDrag() override;
    void EndDrag() override;

private:
    // The entry's tag number, the default slot written first where none is.
    int TagNumber(int record);
};

// The code popup of a tone cell (kind: the popup's title) on a scratch copy
// of the list's image, taken back on OK; the list keeps its own tag buffer.
// true on OK.
bool RunTwoToneCodePopup(CWnd* parent, RadioDataImage* image, int record, int kind);
