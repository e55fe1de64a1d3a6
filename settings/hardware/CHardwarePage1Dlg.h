#pragma once
// The "Hardware" page of the Hardware screen (351): frequency range, CH
// step, PCB version and the hardware values a technician reads. Frequencies
// are kept in tenths of a MHz and shown in MHz; a PCB version of 255 is a
// trial board and reads "Trial".
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"
#include "ui/edits/HEditFrequency.h"

#include <array>

class CHardwarePage1Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_HARDWARE_PAGE1;
    static constexpr int kChStep = IDC_HARDWARE_PAGE1_CH_STEP;
    static constexpr int kPcbVersion = IDC_HARDWARE_PAGE1_PCB_VERSION;
    static constexpr unsigned kTrialPcbVersion = 255;

    CHardwarePage1Dlg(SettingsScreen* container, RadioDataImage* image);

    BOOL OnInitDialog() override;

    // Refills the 0-255 table of SQL Hysteresis: keys 0 to 255 labelled
    // with their number; the base texts stay.
    static void BuildByteValueOptions();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void FillCombos() override;
    void LoadFromImage() override;
    void OnLoaded() override;
    const OptionItem* GetControlOptions(int controlId) override;

private:
    // The CH Step table the band-limit-free byte chooses.
    OptionItem* ChStepTable() const;

    // Min and Max Frequency, Ref Xtal, 1st IF Frequency.
    std::array<HEditFrequency, 4> m_frequencies;
};
