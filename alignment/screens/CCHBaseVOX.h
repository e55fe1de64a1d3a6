#pragma once
// An alignment value replaced by typing it (template 468): the current
// value, the new one in hexadecimal, and OK stores it and writes the DSP
// settings into the radio's RAM. Nothing is transmitted on this screen. The
// menu opens it for the sequential tone deviation (kind 4).
#include "alignment/commands/AlignmentScreenRun.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/windows/DynamicClass.h"
#include "resources/ResourceIds.h"
#include "ui/edits/HEditBase.h"

struct RadioDataImage;

class CCHBaseVOX : public CDialog {
    HS_DECLARE_DYNAMIC(CCHBaseVOX)

public:
    enum { IDD = IDD_CH_BASE_VOX };
    enum Kind { kSequentialTone = 4 };
    static constexpr int kCurrentValue = IDC_CH_BASE_VOX_CURRENT;
    static constexpr int kNewValue = IDC_CH_BASE_VOX_NEW;

    CCHBaseVOX(RadioDataImage* image, int kind, CWnd* parent = nullptr);

    int GetKind() const { return m_kind; }
    // The screen id of the class and kind: language texts and help.
    int GetScreenId() const;

    BOOL OnInitDialog() override;
    // Only for the OK button itself: the typed value into the image copy,
    // then the DSP settings into the radio's RAM; closes also when the
    // radio refused them.
    void OnOK() override;

    // DataRamWrite of the DSP settings, then AdjDataSetRequest; a failure
    // shows "Cmd Request Error!". False after a failure.
    bool WriteDspData();

private:
    void OnNewValueChange();
    void OnNewValueKillFocus();
    void EnableOk();
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();

    RadioDataImage* m_image;
    int m_kind;
    HEditBase m_newValue;
};

// The menu's opener of the screen.
INT_PTR OpenVoxScreen(AlignmentScreenRun& run);
