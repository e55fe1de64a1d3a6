#pragma once
// The encode list of the 2-Tone System screen: the first eight 2-tone
// encode entries with their names, two tones and SEL mark. Its rows are
// dragged onto the system list's call codes.
#include "resources/ResourceIds.h"
#include "signalling/TwoToneListView.h"

class C2ToneSystemView2 : public TwoToneListView {
    HS_DECLARE_DYNCREATE(C2ToneSystemView2)

public:
    enum { IDD = IDD_2_TONE_SYSTEM_VIEW2 };
    static constexpr int kGridId = IDC_GRID2;
    static constexpr int kColumns = 5;
    static constexpr long kSelColumn = 4;
    // Entry n names itself in custom tag 1066 + n unless it points elsewhere.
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
};
