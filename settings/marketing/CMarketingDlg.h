#pragma once
// Common > Marketing (dialog 369): the radio's identity and programming
// history - model code, serial number, firmware versions, update data
// version and the date and program version of the last programming. At the
// service level nothing can be edited; OK still checks the serial number
// and writes the serial number, the last-programmed version and the
// firmware versions back from their texts, which normalises what the texts
// cannot represent (an erased serial area, a firmware byte that is no BCD).
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "ui/edits/HEditDouble.h"
#include "ui/edits/HEditSrialNumber.h"

#include <array>
#include <cstdint>

class CMarketingDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_MARKETING;
    static constexpr int kSerialPrefix = 2312;
    static constexpr int kSerialCode = 2301;
    static constexpr int kSerialWriteCheck = 2201;
    static constexpr int kMarketing = 2320;
    static constexpr int kBootVersion = 2315;
    static constexpr int kCpuVersion = 2316;
    static constexpr int kDspVersion = 2317;
    static constexpr int kFirstCustomCode = 2302;
    static constexpr int kCustomCodeEdits = 8;
    static constexpr int kCustomCodeButton = 2401;
    static constexpr int kUpdateDataVersion = 2321;
    static constexpr int kProgrammedDate = 2310;
    static constexpr int kProgrammedVersion = 2311;
    static constexpr int kModelCode = 2314;
    static constexpr int kLowerSeparator = 1281;
    // One value 0-15 per hexadecimal digit of the custom type code edits.
    using CustomCodes = std::array<std::uint8_t, 64>;

    explicit CMarketingDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void OnOK() override;
    void StoreToImage() override;

    // The custom type code edits as 64 values, and back.
    CustomCodes ReadCustomCodes();
    void WriteCustomCodes(const CustomCodes& codes);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void LoadFromImage() override;
    void OnLoaded() override;

private:
    void OnSerialWriteCheck();
    void OnCustomCodeEdit();

    HEditSrialNumber m_serialCode;
    HEditDouble m_programmedVersion;
    std::uint8_t m_serialWrite = 0;
};
