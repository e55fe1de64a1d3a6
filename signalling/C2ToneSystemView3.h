#pragma once
// The decode list of the 2-Tone System screen: the first eight 2-tone
// decode entries with their names, two tones, call display, AF mute, decode
// LED and alert, and a Play cell that previews the alert beep. Its rows are
// dragged onto the system list's decode members.
#include "resources/ResourceIds.h"
#include "signalling/ToneDecodeListView.h"
#include "signalling/TwoToneListView.h"

class C2ToneSystemView3 : public ToneDecodeListView<TwoToneListView> {
    HS_DECLARE_DYNCREATE(C2ToneSystemView3)

public:
    enum { IDD = IDD_2_TONE_SYSTEM_VIEW3 };
    static constexpr int kGridId = IDC_GRID3;
    static constexpr int kColumns = 12;
    static constexpr long kCallDisplayColumn = 4;
    static constexpr long kAfMuteColumn = 5;
    static constexpr long kLedModeColumn = 6;
    static constexpr long kLedColorColumn = 7;
    static constexpr long kAlertModeColumn = 8;
    static constexpr long kAlertRepeatColumn = 9;
    static constexpr long kAlertBeepColumn = 10;
    static constexpr long kPlayColumn = 11;
    // Entry n names itself in custom tag 1082 + n unless it points elsewhere.
    static constexpr int kFirstDefaultTag = 1082;

    // The floating screen makes the view without an image; it takes the
    // screen's at its initial update. Print and Auto Grid Width give one.
    C2ToneSystemView3();
    explicit C2ToneSystemView3(RadioDataImage* image);

protected:
    int GetColumnValue(int record, long column) override;
    void SetColumnValue(int record, long column, int value) override;
    int StoredValue(int record, long column) override;
    void SetStoredValue(int record, long column, int value) override;
    std::string FormatCellText(long gridRow, long column) override;
    int SelectNextOption(long gridRow, long column, bool linked) override;

private:
    std::string LedModeText(long gridRow);
};
