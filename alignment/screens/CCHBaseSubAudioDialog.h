#pragma once
// The alignment of the deviation of the signalling tones: CTCSS and DCS
// (wide and narrow), DTMF and MSK (template 235 with its tone controls).
// The value is a level from -20.00 to +20.00 dB in steps of 0.05 dB, kept
// as a 16-bit word of the DSP settings; the tone edit says what the radio
// transmits while the level is moved.
#include "alignment/commands/AlignmentScreenRun.h"
#include "alignment/screens/HRowAlignmentDlg.h"
#include "ui/edits/HEditDouble.h"

#include <cstdint>
#include <string>

class CCHBaseSubAudioDialog : public HRowAlignmentDlg {
    HS_DECLARE_DYNAMIC(CCHBaseSubAudioDialog)

public:
    enum Kind { kCtcssWide = 0, kCtcssNarrow = 1, kDcsWide = 2, kDcsNarrow = 3, kDtmf = 4, kMsk = 5 };

    // The steps of SendPointCommands, run in this order.
    enum Step : unsigned {
        kStopModulation = 1,
        kReceive = 2,
        kTransmit = 4,
        kStartModulation = 8,
        kSendLiveValue = 16,
        kWriteAlignmentData = 32,
        kApplyAlignmentData = 64,
    };

    // The level in hundredths of a decibel, -2000 to 2000, and its word.
    static std::uint16_t LevelToWord(int level);
    static int WordToLevel(std::uint16_t word);
    // "%.2f" dB with the third decimal cut off, not rounded.
    static std::string FormatDbLevel(int level);

    // recordIndex is the alignment channel record the menu set the radio to.
    CCHBaseSubAudioDialog(int recordIndex, RadioDataImage* image, int kind, CWnd* parent = nullptr);

    // The level on the screen.
    int GetLevel() const;

    // Runs the chosen steps, each only while the earlier ones succeeded; a
    // failure shows "Cmd Request Error!". False after a failure.
    bool SendPointCommands(unsigned steps);

protected:
    void InitScreenControls() override;
    void OnBarMoved(int position) override;
    int PageStep() const override;
    void OnUpDownMoved(int position) override;
    void ApplyValueEdit() override;
    void KeyCommands() override;
    void UnkeyCommands() override;
    void FinishCommands() override;
    std::string StateText(bool transmitting) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    // The tone, its pattern and the radio's mode for it.
    struct ModulationParams {
        std::uint16_t value;
        std::uint8_t pattern;
        std::uint8_t kindMode;
    };
    ModulationParams GetToneModulationParams() const;
    void SetSubAudioLevel(int level);
    void ApplyToneEdit();
    void OnToneEditKillFocus();

    HEditDouble m_levelEdit;
    HEditDouble m_toneEdit;
    // The tone last applied: an emptied tone edit returns to it.
    std::string m_tone;
};

// The menu's opener of the screen, on the record of the point the menu set.
INT_PTR OpenSubAudioScreen(AlignmentScreenRun& run);
