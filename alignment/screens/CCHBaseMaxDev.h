#pragma once
// The alignment of the transmitter's maximum deviation (wide and narrow)
// and of its symbol deviation, at the 17 alignment points (template 237).
// The radio transmits a test tone (the "Freq" edit, in Hz) while a point's
// value is moved; OK stores the values into the image copy and writes the
// alignment data into the radio's RAM, which puts it to use.
#include "alignment/commands/AlignmentScreenRun.h"
#include "alignment/screens/HPointAlignmentDlg.h"
#include "platform/win/windows/DynamicClass.h"
#include "resources/ResourceIds.h"

class CCHBaseMaxDev : public HPointAlignmentDlg {
    HS_DECLARE_DYNAMIC(CCHBaseMaxDev)

public:
    enum { IDD = IDD_CH_BASE_MAX_DEV };
    enum Kind { kMaxDevWide = 0, kMaxDevNarrow = 1, kSymbolDev = 2 };
    static constexpr int kToneFrequencyEdit = IDC_CH_BASE_MAX_DEV_TONE_FREQUENCY;
    static constexpr int kTargetDeviationText = IDC_CH_BASE_MAX_DEV_TARGET_DEVIATION;

    // The steps of SendPointCommands, run in this order.
    enum Step : unsigned {
        kStopModulation = 1,
        kSelectChannel = 2,
        kReceive = 4,
        kTransmit = 8,
        kStartModulation = 16,
        kSendLiveValue = 32,
        kWriteAlignmentData = 64,
        kApplyAlignmentData = 128,
    };

    CCHBaseMaxDev(RadioDataImage* image, int kind, CWnd* parent = nullptr);

    // Runs the chosen steps for the point, each only while the earlier ones
    // succeeded; a failure shows "Cmd Request Error!". False after a failure.
    bool SendPointCommands(int point, unsigned steps);

protected:
    int StoredValue(int point) const override;
    void InitScreenControls() override;
    void SelectPointCommands(int point) override;
    void KeyCommands(int point) override;
    void UnkeyCommands(int point) override;
    void LiveValueCommands(int point) override;
    void FinishCommands() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    // The tone in tenths of a hertz, its pattern and the radio's mode for it.
    struct ModulationParams {
        std::uint16_t value;
        std::uint8_t pattern;
        std::uint8_t kindMode;
    };
    ModulationParams GetModulationParams() const;
    void OnToneFrequencyKillFocus();
    void ApplyToneFrequency();

    HEditBase m_toneFrequency;
};

// The menu's opener of the screen.
INT_PTR OpenMaxDevScreen(AlignmentScreenRun& run);
