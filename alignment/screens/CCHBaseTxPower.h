#pragma once
// The alignment of the transmitter's output power, high and low, at the 17
// alignment points (template 240). A point's value is the 10-bit power
// setting that goes straight into the low bits of the radio's power
// register while the transmitter is keyed; there is no test tone. OK stores
// the values and writes the alignment points' data into the radio's RAM.
#include "alignment/commands/AlignmentScreenRun.h"
#include "alignment/screens/HPointAlignmentDlg.h"
#include "platform/win/windows/DynamicClass.h"
#include "resources/ResourceIds.h"

#include <cstdint>

class CCHBaseTxPower : public HPointAlignmentDlg {
    HS_DECLARE_DYNAMIC(CCHBaseTxPower)

public:
    enum { IDD = IDD_CH_BASE_TX_POWER };
    enum Kind { kHighPower = 0, kLowPower = 2 };

    // The steps of SendPointCommands, run in this order.
    enum Step : unsigned {
        kSelectChannel = 1,
        kReceive = 2,
        kTransmit = 4,
        kReadPowerRegister = 8,
        kWritePower = 16,
        kWriteAlignmentData = 32,
        kApplyAlignmentData = 64,
    };

    CCHBaseTxPower(RadioDataImage* image, int kind, CWnd* parent = nullptr);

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

private:
    // The register's bits above the power setting, from its last reading.
    std::uint16_t m_upperBits = 0;
};

// The menu's opener of the screen.
INT_PTR OpenTxPowerScreen(AlignmentScreenRun& run);
