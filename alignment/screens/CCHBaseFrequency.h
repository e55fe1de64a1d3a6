#pragma once
// The alignment of the radio's reference frequency (template 235): one
// signed 16-bit value of the DSP settings, moved while the radio transmits
// on an alignment channel until a frequency counter reads the carrier
// exact. The scroll bar runs the other way round (its position is the
// value's bitwise complement), and its page step is the step count the
// alignment menu keeps between openings.
#include "alignment/commands/AlignmentScreenRun.h"
#include "alignment/screens/HRowAlignmentDlg.h"
#include "ui/edits/HEditBase.h"

class CCHBaseFrequency : public HRowAlignmentDlg {
    HS_DECLARE_DYNAMIC(CCHBaseFrequency)

public:
    // AlignmentPoint 20.
    static constexpr int kRecordIndex = 19;

    // The steps of SendFrequencySteps, run in this order.
    enum Step : unsigned {
        kReceive = 2,
        kTransmit = 4,
        kSendLiveValue = 8,
        kWriteAlignmentData = 16,
        kApplyAlignmentData = 32,
    };

    explicit CCHBaseFrequency(RadioDataImage* image, CWnd* parent = nullptr);

    void SetPageStep(int step) { m_pageStep = step; }
    int GetPageStep() const { return m_pageStep; }
    // The value on the screen.
    int GetValue() const { return m_value; }

    // Runs the chosen steps, each only while the earlier ones succeeded; a
    // failure shows "Cmd Request Error!". False after a failure.
    bool SendFrequencySteps(unsigned steps);

protected:
    void InitScreenControls() override;
    void OnBarMoved(int position) override;
    int PageStep() const override { return m_pageStep; }
    void OnUpDownMoved(int position) override;
    void ApplyValueEdit() override;
    void KeyCommands() override;
    void UnkeyCommands() override;
    void FinishCommands() override;
    std::string StateText(bool transmitting) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void ShowFrequencyValue(int value);
    void ApplyStepEdit();
    void OnStepEditKillFocus();

    HEditBase m_valueEdit;
    HEditBase m_stepEdit;
    int m_pageStep = 16;
    int m_value = 0;
};

// The menu's opener of the screen: the menu's page step in, and back out
// whatever the result.
INT_PTR OpenFrequencyScreen(AlignmentScreenRun& run);
