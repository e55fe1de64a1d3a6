#pragma once
// The alignment menu (template 450): one button per alignment screen. A
// button sets the radio to the screen's first alignment channel, opens the
// screen on a private copy of the menu's image and takes the copy back when
// the screen ends with OK. OK of the menu writes the alignment data to the
// radio and ends the exchange; Cancel ends it without writing. The menu
// works on the session's image copy and legacy image and owns neither.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/windows/DynamicClass.h"
#include "resources/ResourceIds.h"

#include <string>

struct LegacyDataImage;
struct RadioDataImage;

class CCHBaselineADJ : public CDialog {
    HS_DECLARE_DYNAMIC(CCHBaselineADJ)

public:
    enum { IDD = IDD_CH_BASELINE_ADJ };
    static constexpr int kOtherItemsButton = IDC_CH_BASELINE_ADJ_OTHER_ITEMS;
    // The steps of PrepareAlignmentChannel.
    static constexpr unsigned kWriteChannel = 1;
    static constexpr unsigned kReceive = 2;

    // An empty title keeps the template's ("Alignment").
    CCHBaselineADJ(RadioDataImage* image, const std::string& title, CWnd* parent = nullptr);

    void SetLegacyImage(LegacyDataImage* legacy) { m_legacy = legacy; }
    // The frequency screen's page step, kept while the menu is open.
    double GetAlignmentScreenStep() const { return m_screenStep; }

    BOOL OnInitDialog() override;
    // Only for the OK button itself: after the question, the checksum of the
    // DSP settings, then job 9 (the alignment data written, the exchange
    // ended); the menu closes whatever the job's result.
    void OnOK() override;
    // After the question, job 10 (the exchange ended without writing).
    void OnCancel() override;

    // WriteChannel of the point's alignment channel (step kWriteChannel),
    // then RxRequest (kReceive); a failure shows "Cmd Request Error!".
    bool PrepareAlignmentChannel(int point, unsigned steps);

private:
    int ScreenId() const;
    void OnMenuButton(UINT id);
    bool AskToFinish();
    bool RunEndJob(int job);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();

    RadioDataImage* m_image;
    double m_screenStep = 16.0;
    LegacyDataImage* m_legacy = nullptr;
    std::string m_title;
};
